// The doctors screen: one page per doctor on a strip that the player pages
// by dragging or by the arrows, with dots on the arrows towards doctors who
// can be trained or have a boost to upgrade. It passes the pages' requests to
// the GUI controller and its answers back to the page shown, and guides the
// first training and the help for a doctor whose level holds back a level.
#pragma once

#include <array>
#include <memory>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/render/iSprite.h"
#include "gui/GuiScreen.h"
#include "gui/components/PageStrip.h"
#include "gui/screens/doctors_screen/DoctorCard.h"
#include "gui/tutorial/TutorialSteps.h"

namespace game {
class DoctorBoostDefinition;
class ProgressDoctor;
}  // namespace game

namespace gui {

class iTutorial;

class DoctorsScreen : public GuiScreen {
public:
    static constexpr int DOCTORS = 5;
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* ARROW = "img_arrow_side.png";
    static constexpr const char* NOTIFICATION = "Gr_Ui_Icon_Notification.png";
    static constexpr double ARROW_INSET = 22;
    // Beside the portrait, above the panel.
    static constexpr double ARROWS_Y = 190;
    static constexpr int UPGRADE_DOCTOR_LEVEL = TutorialSteps::UPGRADE_DOCTOR_LEVEL;
    static constexpr int UNLOCK_LEVEL = TutorialSteps::UNLOCK_LEVEL;
    static constexpr int HELP_GIFT_GEMS = 50;
    static constexpr const char* HELP_GIFT_REASON = "tutorial_train_doctor";
    // The guide's steps and dialogs on this screen.
    static constexpr int STEP_BTN_BUY_UPGRADE = TutorialSteps::STEP_BTN_BUY_UPGRADE;
    static constexpr int STEP_BTN_CARDS_BACK = TutorialSteps::STEP_BTN_CARDS_BACK;
    static constexpr int STEP_BTN_NEXT_DOCTOR = TutorialSteps::STEP_BTN_NEXT_DOCTOR;
    static constexpr int STEP_BTN_PREV_DOCTOR = TutorialSteps::STEP_BTN_PREV_DOCTOR;
    static constexpr int STEP_BTN_UPGRADE_DOCTOR = TutorialSteps::STEP_BTN_UPGRADE_DOCTOR;
    static constexpr int STEP_BTN_CLOSE_DOCTOR = TutorialSteps::STEP_BTN_CLOSE_DOCTOR;
    static constexpr int DIALOG_FIRST_TRAINING = TutorialSteps::DIALOG_9;
    static constexpr int DIALOG_AFTER_TRAINING = TutorialSteps::DIALOG_10;
    static constexpr int DIALOG_HELP_PAGE = TutorialSteps::DIALOG_29;
    static constexpr int DIALOG_HELP_DOCTOR = TutorialSteps::DIALOG_30;
    static constexpr int DIALOG_BOOST_GUIDE = TutorialSteps::DIALOG_26;
    static constexpr double GUIDE_DELAY = 1.25;

    explicit DoctorsScreen(GuiRequirements* p_modules);

    void setTutorialDoctor(int p_doctorId) { m_waitingForUpgradeDoctor = p_doctorId; }
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void onBtnClose(core::Button* = nullptr) { signalOnClose.dispatch(); }
    void onUpgradeBoostConfirmed(const std::shared_ptr<game::DoctorBoostDefinition>& p_slot);
    void onUpgradeBoostCanceled();
    void onBuyGems() { signalOnBuyGems.dispatch(); }
    void onPay() { showTutorial(); }

    int current_index() const { return 1 - m_index; }
    int count() const { return m_count; }
    bool locked() const;
    void showNextDoctor(core::Button* = nullptr);
    void showPrevDoctor(core::Button* = nullptr);

    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;
    void onUpdate(int p_milliseconds) override;

    DoctorCard* card(int p_doctorId) const { return m_doctorCards.at(p_doctorId - 1); }
    DoctorCard* currentCard() const { return card(current_index()); }
    core::Button* btnNext() const { return m_btnNext; }
    core::Button* btnPrev() const { return m_btnPrev; }
    core::iDisplayObject* strip() const { return m_doctorsContainer.get(); }

    base::Signal<> signalOnClose;
    base::Signal<std::shared_ptr<game::DoctorBoostDefinition>> signalOnUpgradeBoost;
    base::Signal<> signalonUpgradeDoctor;
    base::Signal<> signalOnOpenLockPopup;
    base::Signal<int, int, int> signalOnMissing;
    base::Signal<game::ProgressDoctor*> signalOnBtnDetail;

protected:
    void _init() override;
    void _destroy() override;

private:
    void scroll();
    void onSettled();
    void refreshNotifications();
    void showTutorial();
    void onMenuDialogFinished(int p_dialogId);
    void firstTrainingStep();
    void afterTrainingDialog();
    void showLockedLevelTutorial();
    double arrowDelay() const;
    void showNextArrow();
    void showPrevArrow();
    void showTrainArrow();
    void showCloseArrow();
    void onUpgradeDoctor();
    void onCardClose() { onBtnClose(); }
    void onCardUpgradeBoost(std::shared_ptr<game::DoctorBoostDefinition> p_slot) {
        signalOnUpgradeBoost.dispatch(p_slot);
    }
    void onCardMissing(int p_theory, int p_exps, int p_gems) { signalOnMissing.dispatch(p_theory, p_exps, p_gems); }
    void onCardDetail(game::ProgressDoctor* p_doctor) { signalOnBtnDetail.dispatch(p_doctor); }
    void onBackgroundDown(const core::MouseEvent& p_event);
    iTutorial* guide() const;
    int completedLevel() const;
    void showFirstDoctor();
    void hideTutorialLayer();
    void showTutorialLayer();
    // Lifts an arrow above the dark layer, or puts it back.
    void liftArrow(core::Button* p_arrow);
    void putBackArrow(core::Button* p_arrow);

    std::array<DoctorCard*, DOCTORS> m_doctorCards{};
    base::Owned<core::iDisplayObject> m_doctorsContainer;
    base::Owned<PageStrip> m_pages;
    int m_index = 0;
    int m_count = 0;
    core::Button* m_btnNext = nullptr;
    core::Button* m_btnPrev = nullptr;
    base::Owned<core::iSprite> m_nextNotification;
    base::Owned<core::iSprite> m_prevNotification;
    bool m_waitingForUpgrade = false;
    int m_waitingForUpgradeDoctor = 0;
    bool m_tutorialHidden = false;
    // The settle that ends a page change, not a spring back.
    bool m_scrolling = false;
};

}  // namespace gui
