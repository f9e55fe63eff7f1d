// The menu bar along the map's lower edge: doctors, cards and the wheel on the
// left, gifts or social login and settings on the right, the offer badge and
// the editor's tool, with the marks that tell of something to upgrade or a
// card to collect. It shows, places and enables them; what a tap asks for is
// its `MenuScreen`'s.
#pragma once

#include "base/Object.h"
#include "core/gui/components/Button.h"
#include "core/render/iSprite.h"

namespace gui {

class iMapHost;
class WheelButton;

class MapMenuBar : public base::Object {
public:
    explicit MapMenuBar(iMapHost& p_host) : m_host(p_host) {}

    void createMenuBar();
    // Which buttons the player has reached, and where they stand.
    void refreshBarVisibility();
    void initButtons();
    void refreshFBID();
    void enableButtons();
    // The four on the right and the offer; with all, the left three too.
    void disableButtons(bool p_all = false);
    void disableButtonsExceptDoctors();
    void disableButtonsExceptCards();
    void refreshNotifications();
    void hideOffer();
    void disposeBtnWheel();
    // Where the tutorial points at the doctors and cards buttons.
    int getBtnDoctorsX() const;
    int getBtnDoctorsY() const;
    int getBtnCardsX() const;
    int getBtnCardsY() const;

    core::Button* btnDoctors() const { return m_btnDoctors.live(); }
    core::Button* btnCards() const { return m_btnCards.live(); }
    WheelButton* btnWheel() const { return m_btnWheel.live(); }
    core::Button* btnGifts() const { return m_btnGifts.live(); }
    core::Button* btnSettings() const { return m_btnSettings.live(); }
    core::Button* btnOffer() const { return m_btnOffer.live(); }
    core::Button* btnTool() const { return m_btnTool.live(); }
    core::iSprite* doctorsMark() const { return m_iconNotificationDoctor.get(); }
    core::iSprite* cardsMark() const { return m_iconNotificationCard.get(); }

protected:
    void _destroy() override;

private:
    static bool socialLinked();
    void greyMarks(bool p_grey);

    iMapHost& m_host;
    // The buttons belong to the screen's elements: a call after the screen's
    // teardown finds them gone.
    base::Ref<core::Button> m_btnDoctors;
    base::Ref<core::Button> m_btnCards;
    base::Ref<WheelButton> m_btnWheel;
    base::Ref<core::Button> m_btnGifts;
    base::Ref<core::Button> m_btnSettings;
    base::Ref<core::Button> m_btnGoogleLogin;
    base::Ref<core::Button> m_btnOffer;
    base::Ref<core::Button> m_btnTool;
    base::Owned<core::iSprite> m_iconNotificationDoctor;
    base::Owned<core::iSprite> m_iconNotificationCard;
};

}  // namespace gui
