// Asks the player to confirm a step, with a title and a "yes" button; the
// owner's data object comes back with the confirmation.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "gui/popups/Popup.h"

namespace gui {

class ConfirmationPopup : public Popup {
public:
    static constexpr double HEIGHT_FACTOR = 0.8;
    static constexpr const char* CONFIRM_FACE = "btn_green_mid.png";
    static constexpr const char* CONFIRM_TEXT = "main131";
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    // As far in from the left edge as the close button is from the right: the
    // panel's frame is wide.
    static constexpr double CONFIRM_LEFT = 30;

    explicit ConfirmationPopup(core::iGuiModules* p_modules, const std::string& p_name = "ConfirmationPopup");
    ~ConfirmationPopup() override;

    void setTitleText(const std::string& p_text);
    // Any object; an empty object until set.
    void setData(const nlohmann::ordered_json& p_data);
    const nlohmann::ordered_json& data() const { return *m_data; }
    core::Button* confirmButton() const { return m_confirm; }

    // The confirm button's click, with the data; the popup stays shown.
    base::Signal<const nlohmann::ordered_json&> signalOnBtnConfirm;

protected:
    void _init() override;

private:
    void onConfirm();

    std::unique_ptr<nlohmann::ordered_json> m_data;
    core::Button* m_confirm = nullptr;
};

}  // namespace gui
