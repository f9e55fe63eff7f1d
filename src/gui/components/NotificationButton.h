// The push-notification row of the settings: a dark bar with a round button
// that shows a tick while notifications are on and a cross while off, and the
// row's caption. A click only asks; the owner flips the setting and says
// which mark to show.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class NotificationButton : public QMGuiElement {
public:
    static constexpr const char* BAR = "Gr_Ui_Bar_Dark.png";
    static constexpr const char* FACE = "Gr_Ui_Icon_Ingame_Moves_Blue.png";
    static constexpr const char* ICON_ON = "icon_done.png";
    static constexpr const char* ICON_OFF = "icon_X.png";
    static constexpr const char* CAPTION = "main532";
    static constexpr double CAPTION_FONT_SIZE = 0.7;
    // The halves reach this far over the middle, so no seam shows.
    static constexpr double BAR_OVERLAP = 1;
    static constexpr double BUTTON_INSET = 14;
    static constexpr double CAPTION_PADDING = 6;

    explicit NotificationButton(core::iGuiModules* p_modules);

    // The tick when on, the cross when off; a new row shows the tick.
    void setActive(bool p_active);
    void localize() override;

    core::Button* button() const { return m_button; }
    core::iSprite* iconOn() const { return m_iconOn.get(); }
    core::iSprite* iconOff() const { return m_iconOff.get(); }
    core::Label* caption() const { return m_caption.get(); }
    // The bar's two ends.
    double barLeft() const { return m_barLeft; }
    double barRight() const { return -m_barLeft; }

    base::Signal<> signalOnMouseClick;

protected:
    void _destroy() override;

private:
    void onClick();
    void placeCaption();

    base::Owned<core::iSprite> m_barLeftHalf;
    base::Owned<core::iSprite> m_barRightHalf;
    core::Button* m_button = nullptr;
    base::Owned<core::iSprite> m_iconOn;
    base::Owned<core::iSprite> m_iconOff;
    base::Owned<core::Label> m_caption;
    double m_barLeft = 0;
};

}  // namespace gui
