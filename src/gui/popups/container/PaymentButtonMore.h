// The bar at the end of the gold shop's short list that opens the whole list:
// a yellow strip with its text and a round green plus button.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/BlueBox.h"
#include "gui/QMGuiElement.h"

namespace gui {

class PaymentButtonMore : public QMGuiElement {
public:
    static constexpr double WIDTH = 285;
    static constexpr double HEIGHT = 44;
    static constexpr const char* TEXT = "main547";
    static constexpr const char* PLUS_FACE = "btn_round_green_small.png";
    static constexpr const char* PLUS_ICON = "Gr_Ui_Resource_Plus.png";
    static constexpr double TEXT_FONT_SIZE = 0.9;
    static constexpr double BUTTON_RIGHT = 24;

    PaymentButtonMore(core::iGuiModules* p_modules, core::iDisplayObject* p_parent);

    void localize() override;
    core::Button* button() const { return m_button; }
    core::ShadowLabel* text() const { return m_text; }

    base::Signal<> signalOnClick;

protected:
    void _destroy() override;

private:
    void onClick() { signalOnClick.dispatch(); }
    void onButton(core::Button*) { signalOnClick.dispatch(); }

    BlueBox* m_bar = nullptr;
    core::Button* m_button = nullptr;
    base::Owned<core::iSprite> m_plus;
    core::ShadowLabel* m_text = nullptr;
};

}  // namespace gui
