// The guidance new players meet on the map on every show: the first-run
// intro, the doctors' dialogs, the arrow at the next level or a bar button,
// the next level starting by itself, and the level-12 highlight.
// It is a part of its `MenuScreen`.
#pragma once

#include "base/Object.h"
#include "core/tweens/Actuator.h"

namespace core {
class Button;
}

namespace gui {

class iMapHost;

class MapGuide : public base::Object {
public:
    explicit MapGuide(iMapHost& p_host);
    ~MapGuide() override;

    // On every show: what the player is shown or guided to next.
    void initTutorial();
    void showClickLevel(int p_level);
    void autoPlay(int p_level);
    bool isNPCLevel(int p_level) const;
    bool isBoostLevel(int p_level) const;
    void onEndIntro();
    // The map hid; its dialog may have gone unread with it, to come again on the next show.
    void onMapHidden(bool p_dialogTakenAway);
    // The doctors' dialogs closing.
    void onCloseMenuDialog(int p_dialog);
    void onCloseMenuDialogStart(int p_dialog);
    void startCardsIntroduction();
    void onCloseMenuDialog8();
    void showTutorialDoctors();
    // The bar button that pulses over the dark cover, none when none does.
    void dropBarButton();
    core::Button* pulsingButton() const { return m_pulsingButton; }
    void showClickLevel12();
    void undoLevel12Highlight(core::Button* p_tapped);

protected:
    void _destroy() override;

private:
    void onCloseMenuDialog14();
    void liftBarButton(core::Button* p_button);
    void offerSocialLogin();
    // The menu dialog of the moment, and the second ward's first dialog.
    void askMenuDialogs(double p_delay);

    iMapHost& m_host;
    base::Ref<core::Actuator> m_bntTween;
    core::Button* m_pulsingButton = nullptr;
    bool m_dialogStartHeard = false;
    bool m_dialogTakenAway = false;
    bool m_introEnded = false;  // this run has shown the intro to its end
};

}  // namespace gui
