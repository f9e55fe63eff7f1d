// A message with a title and an optional OK button, over the resource bar:
// a lost connection, a level that cannot load, a required update. In store
// mode its button and its backdrop open the game's store page instead of
// asking to close.
#pragma once

#include <string>

#include "core/gui/components/Label.h"
#include "gui/popups/Popup.h"

namespace gui {

class InfoPopup : public Popup {
public:
    static constexpr double DEFAULT_FACTOR = 1.6;
    static constexpr int TEXT_WRAP = 250;
    static constexpr double TEXT_GAP = 10;
    static constexpr double TEXT_FONT_SIZE = 0.9;
    static constexpr const char* OK_FACE = "btn_green_small.png";
    // Not a text key: the same in every language.
    static constexpr const char* OK_TEXT = "OK";
    static constexpr double OK_BOTTOM = 45;
    static constexpr double CAPTION_FONT_SIZE = 1.1;

    explicit InfoPopup(core::iGuiModules* p_modules);

    // A factor of 0 is the default; the OK button shows when asked for or in
    // store mode.
    void showWithData(core::iDisplayObject* p_parent, const std::string& p_title, const std::string& p_text,
                      double p_heightFactor = 0, bool p_okButton = true, bool p_storeButton = false);
    // The store page in store mode, else the close request.
    void onBtnClose(core::Button* p_button = nullptr) override;

    bool storeMode() const { return m_storeMode; }
    core::Label* message() const { return m_message.get(); }
    core::Button* okButton() const { return m_ok; }

protected:
    void _init() override;
    void _destroy() override;

private:
    bool m_storeMode = false;
    base::Owned<core::Label> m_message;
    core::Button* m_ok = nullptr;
};

}  // namespace gui
