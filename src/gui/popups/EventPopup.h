// The card that flies in over a screen to announce an event: a doctor who
// joins, a cured disease, an unlocked boost, a found card. A picture (or two)
// before a turning light, an optional caption, an optional message in a blue
// box with a done button, over a dark layer. Its owner places it at the
// screen's centre, flies it in, hears its close request and destroys it.
#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/QMGuiElement.h"

namespace gui {

class EventPopup : public QMGuiElement {
public:
    static constexpr const char* DARK_LAYER = "img_black.png";
    static constexpr double DARK_LAYER_SIZE = 60;
    static constexpr double DARK_LAYER_OVERSIZE = 1.1;
    static constexpr double DARK_LAYER_ALPHA = 0.8;
    static constexpr const char* LIGHT = "An_Ui_Effect_Reward_1_light";
    static constexpr double LIGHT_SCALE = 2;
    static constexpr double SECOND_PICTURE_X = -90;
    static constexpr double BOX_HEIGHT = 125;
    static constexpr double NARROW_MARGIN = 6;
    static constexpr double BOX_BOTTOM = 10;
    static constexpr const char* DONE_FACE = "btn_round_green_small.png";
    static constexpr const char* DONE_ICON = "icon_done.png";
    static constexpr double DONE_INSET = 45;
    static constexpr double CAPTION_FONT_SIZE = 0.75;
    static constexpr int CAPTION_WRAP = 220;
    static constexpr double CAPTION_Y = 160;
    static constexpr double CAPTION_BOX_GAP = 6;
    static constexpr double MESSAGE_FONT_SIZE = 1;
    static constexpr int MESSAGE_WRAP = 190;
    // The message leaves room for the done button on the right.
    static constexpr double MESSAGE_SHIFT_X = -40;
    static constexpr double MESSAGE_RAISE = 10;
    static constexpr double FLY_SCALE = 0.35;
    static constexpr double FLY_SECONDS = 0.2;
    // Dark-layer taps wait this long after the fly-in starts.
    static constexpr double LOCK_SECONDS = 0.5;

    EventPopup(int p_id, core::iGuiModules* p_modules, double p_width, double p_height,
               std::optional<std::string> p_caption = std::nullopt, std::optional<std::string> p_message = std::nullopt,
               std::optional<std::string> p_picture = std::nullopt, double p_pictureScale = 1,
               base::Owned<core::iPuppet> p_extraClip = nullptr,
               std::optional<std::string> p_secondPicture = std::nullopt);

    // Grows the card in from a third of its size; the dark layer refuses taps meanwhile.
    void fly();
    int id() const { return m_id; }
    bool locked() const { return m_lock; }

    core::iSprite* darkLayer() const { return m_black.get(); }
    core::iSprite* picture() const { return m_picture.get(); }
    core::iSprite* secondPicture() const { return m_secondPicture.get(); }
    core::iPuppet* light() const { return m_light.get(); }
    BlueBox* box() const { return m_box; }
    core::Button* doneButton() const { return m_btnDone; }
    core::Label* caption() const { return m_caption.get(); }
    core::Label* message() const { return m_message.get(); }

    // A close request; the card does not hide itself.
    base::Signal<EventPopup*> signalOnClose;

protected:
    void _init() override;
    void _destroy() override;
    void onBtnClose();
    // Closes unless locked.
    virtual void onDarkLayerClick();
    void onFlyEnd();
    double darkScaleX() const;
    double darkScaleY() const;

    // Subclasses may set another before init.
    std::string m_darkLayerPicture = DARK_LAYER;
    bool m_lock = false;
    double m_boxWidth = 0;
    // 1, or less on a screen narrower than the card.
    double m_fit = 1;
    base::Owned<core::iSprite> m_black;
    base::Owned<core::iPuppet> m_light;
    base::Owned<core::iSprite> m_picture;
    base::Owned<core::iSprite> m_secondPicture;
    base::Owned<core::iPuppet> m_extraClip;
    // Only subclasses fill the title.
    base::Owned<core::Label> m_title;
    base::Owned<core::Label> m_caption;
    base::Owned<core::Label> m_message;
    BlueBox* m_box = nullptr;
    core::Button* m_btnDone = nullptr;
    base::Owned<core::iSprite> m_doneIcon;

private:
    void onDoneClick() { onBtnClose(); }

    int m_id;
    std::optional<std::string> m_captionText;
    std::optional<std::string> m_messageText;
    std::optional<std::string> m_pictureName;
    double m_pictureScale;
    std::optional<std::string> m_secondPictureName;
};

}  // namespace gui
