/*
 * Builds one card per doctor side by side in a container that a PageStrip moves, and keeps the
 * page, the arrows and their dots in step with it. A page change runs from an arrow or a released
 * drag through showNextDoctor() or showPrevDoctor() into scroll(), and ends in onSettled(). The
 * guide's sequences hang on the same path: showTutorial() picks one when the screen is shown or a
 * payment is reported, and showLockedLevelTutorial() chooses its next pointer again after each
 * settled page change and each training. m_locked blocks paging meanwhile, except through the
 * arrow the guide points at.
 */
#include "gui/screens/doctors_screen/DoctorsScreen.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "core/Metadata.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/PrerequisitesSystem.h"
#include "game/progress/Progress.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {
namespace {

constexpr const char* STAGE = "scene";
constexpr int ORDER_TRAIN_FIRST = 2;
constexpr int ORDER_CLOSE_FIRST = 3;
constexpr int ORDER_ARROW = 4;
constexpr int ORDER_TRAIN_HELP = 5;
constexpr int ORDER_CLOSE_HELP = 6;
constexpr double FIRST_DIALOG_DELAY = 0.5;
constexpr double FIRST_STEP_DELAY = 2;
constexpr double CLOSE_STEP_DELAY = 1.5;
constexpr double HELP_DIALOG_DELAY = 0.1;
constexpr int GEMS = 2;

}  // namespace

DoctorsScreen::DoctorsScreen(GuiRequirements* p_modules) : GuiScreen(p_modules, "DoctorsScreen") { m_showGems = true; }

iTutorial* DoctorsScreen::guide() const { return modules() != nullptr ? modules()->tutorial() : nullptr; }

// Without modules or progress the level counts as 0.
int DoctorsScreen::completedLevel() const {
    return modules() != nullptr && modules()->progress() != nullptr ? modules()->progress()->completed_level() : 0;
}

void DoctorsScreen::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    // Leaving here means that no cards are made and m_doctorCards stays full of nulls, which is
    // why hide() and onUpdate() test each entry.
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    core::iRenderSystem* render = bag->renderSystem();
    const double art = bag->screen()->assetsScale();

    gold().group->setVisible(false);
    energy().group->setVisible(false);

    m_background->setTexture(BACKGROUND);
    // Back to scale 1 first, so that the sizes read below are the picture's own and not those of
    // an earlier scaling.
    m_background->setScale(1, 1);
    if (m_background->width() > 0 && m_background->height() > 0) {
        // As wide as the screen, and on a phone taller than the picture as high too.
        const double scale = std::max((m_width + 5) / m_background->width(), (m_height + 5) / m_background->height());
        m_background->setScale(scale, scale);
    }
    m_background->setPosition(m_width / 2, m_height / 2);
    m_background->signalOnMouseDown()->add(this, &DoctorsScreen::onBackgroundDown);

    m_doctorsContainer = render->createContainer();
    m_contentContainer->add(m_doctorsContainer.get());
    m_pages = base::makeOwned<PageStrip>(m_doctorsContainer.get(), m_width);
    m_pages->signalOnSettled.add(this, &DoctorsScreen::onSettled);
    // Doctor ids start at 1 and the array at 0, so doctor 1 sits in slot 0 and doctor 5 in slot 4.
    // addElement() takes over the card, and the array keeps a plain pointer for quick access.
    for (int id = 1; id <= DOCTORS; ++id) {
        auto card = base::makeOwned<DoctorCard>(bag, m_width, m_height, m_doctorsContainer.get());
        card->init();
        card->addToContainer(m_doctorsContainer.get());
        card->setVisible(false);
        card->signalOnClose.add(this, &DoctorsScreen::onCardClose);
        card->signalOnBuyGems.add(this, &DoctorsScreen::onBuyGems);
        card->signalOnUpgradeBoost.add(this, &DoctorsScreen::onCardUpgradeBoost);
        card->signalOnUpgradeDoctor.add(this, &DoctorsScreen::onUpgradeDoctor);
        card->signalOnMissing.add(this, &DoctorsScreen::onCardMissing);
        card->signalOnBtnDetail.add(this, &DoctorsScreen::onCardDetail);
        m_doctorCards.at(id - 1) = addElement(std::move(card));
    }

    m_btnNext = addSideArrow("next", ARROW, m_width - ARROW_INSET, ARROWS_Y, false);
    m_btnPrev = addSideArrow("prev", ARROW, ARROW_INSET, ARROWS_Y, true);
    m_btnNext->setVisible(false);
    m_btnPrev->setVisible(false);
    m_btnNext->signalOnMouseClick.add(this, &DoctorsScreen::showNextDoctor);
    m_btnPrev->signalOnMouseClick.add(this, &DoctorsScreen::showPrevDoctor);
    // Makes a hidden dot half a face height from the arrow's middle. It is a child of the arrow's
    // container, so it follows the arrow into the guide's layer and back, and it takes no mouse
    // input that is meant for the arrow.
    auto dot = [&](core::Button& p_arrow) {
        auto made = render->createSprite();
        made->initialize(NOTIFICATION);
        made->setScale(art, art);
        made->setPosition(0, -p_arrow.faceHeight() / 2.0);
        made->addToContainer(p_arrow.container());
        made->setMouseEnabled(false);
        made->setVisible(false);
        return made;
    };
    m_nextNotification = dot(*m_btnNext);
    m_prevNotification = dot(*m_btnPrev);
}

// The screen is locked by its own guide or by the page shown. With no visible page there is no
// card to ask, and m_locked alone decides.
bool DoctorsScreen::locked() const {
    const DoctorCard* shown = m_count > 0 ? currentCard() : nullptr;
    return m_locked || (shown != nullptr && shown->locked());
}

// --- showing and hiding ---

void DoctorsScreen::show(core::iDisplayObject* p_parent) {
    GuiScreen::show(p_parent);
    m_count = 0;
    for (int id = 1; id <= DOCTORS; ++id) {
        DoctorCard* page = card(id);
        // Each page stands one screen width right of the one before: with a width of 400, doctor 3
        // starts 800 right of the centre. The card settles its own visibility in show(), so it can
        // be counted only afterwards.
        page->show(id, centerX() + (id - 1) * m_width, 0);
        if (page->visible()) ++m_count;
    }
    // m_count also serves as the number of the last page, so paging relies on the visible doctors
    // being the first ones. The strip is given at least one page even when none is visible.
    m_pages->setCount(std::max(1, m_count));
    // The page and the strip stay as the last visit left them.
    m_btnNext->setVisible(current_index() < m_count);
    refreshNotifications();
    // Comes last because it needs the fresh count and may override the page and the arrows set
    // above.
    showTutorial();
}

void DoctorsScreen::hide(bool p_withFade) {
    m_locked = false;
    m_waitingForUpgradeDoctor = 0;
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->tutorial() != nullptr) {
        iTutorial* tutorial = bag->tutorial();
        iTutorial* steps = guide();
        // Read once before anything is stopped, so that all the branches below judge the same
        // step. A button lifted into the guide's layer has to go back to its own parent here, or
        // it would be absent from the screen at the next visit.
        const int step = steps != nullptr ? steps->step() : 0;
        if (step == STEP_BTN_PREV_DOCTOR) putBackArrow(m_btnPrev);
        if (step == STEP_BTN_NEXT_DOCTOR) putBackArrow(m_btnNext);
        if (step == STEP_BTN_CARDS_BACK) {
            card(1)->removeBtnCloseToBlackContainer();
            tutorial->stopTutorialStep(STEP_BTN_CARDS_BACK);
            steps->closeSpecialDialog(true);
        }
        if (step == STEP_BTN_CLOSE_DOCTOR) signalOnOpenLockPopup.dispatch();
        for (int pointed :
             {STEP_BTN_NEXT_DOCTOR, STEP_BTN_PREV_DOCTOR, STEP_BTN_UPGRADE_DOCTOR, STEP_BTN_CLOSE_DOCTOR}) {
            tutorial->stopTutorialStep(pointed);
        }
    }
    // A page change or an info view cut short by leaving gives the guide's layer back.
    showTutorialLayer();
    for (DoctorCard* page : m_doctorCards) {
        if (page != nullptr) page->restoreTutorialLayer();
    }
    GuiScreen::hide(p_withFade);
}

// m_tutorialHidden pairs each hide with one show. Two quick page changes call this twice but hide
// the guide once, and showTutorialLayer() brings back only what was hidden here.
void DoctorsScreen::hideTutorialLayer() {
    if (m_tutorialHidden || modules() == nullptr || modules()->tutorial() == nullptr) return;
    modules()->tutorial()->hide();
    m_tutorialHidden = true;
}

void DoctorsScreen::showTutorialLayer() {
    if (!m_tutorialHidden || modules() == nullptr || modules()->tutorial() == nullptr) return;
    modules()->tutorial()->show();
    m_tutorialHidden = false;
}

// --- answers of the controller ---

void DoctorsScreen::onUpgradeBoostConfirmed(const std::shared_ptr<game::DoctorBoostDefinition>& p_slot) {
    if (m_count > 0) currentCard()->onUpgradeBoostConfirmed(p_slot);
}

void DoctorsScreen::onUpgradeBoostCanceled() {
    if (m_count > 0) currentCard()->onUpgradeBoostCanceled();
}

// --- paging ---

void DoctorsScreen::showNextDoctor(core::Button*) {
    iTutorial* steps = guide();
    // The arrow the guide points at works in spite of the lock, since it is the way on. Only at
    // UNLOCK_LEVEL was it lifted and the screen locked by showNextArrow(), so only then are both
    // undone.
    const bool pointed = steps != nullptr && steps->step() == STEP_BTN_NEXT_DOCTOR;
    if (!m_active || (locked() && !pointed) || current_index() >= m_count) return;
    if (pointed && completedLevel() == UNLOCK_LEVEL) {
        putBackArrow(m_btnNext);
        m_locked = false;
        steps->closeSpecialDialog(false);
    }
    // m_index runs downwards from 0 and current_index() is 1 - m_index: going from page 2 to page
    // 3 takes m_index from -1 to -2.
    m_index -= 1;
    scroll();
}

void DoctorsScreen::showPrevDoctor(core::Button*) {
    iTutorial* steps = guide();
    const bool pointed = steps != nullptr && steps->step() == STEP_BTN_PREV_DOCTOR;
    if (!m_active || (locked() && !pointed) || current_index() <= 1) return;
    if (pointed && completedLevel() == UNLOCK_LEVEL) {
        putBackArrow(m_btnPrev);
        m_locked = false;
        steps->closeSpecialDialog(false);
    }
    m_index += 1;
    scroll();
}

// Expects m_index to be changed already. The guide stays hidden while the strip moves, because its
// pointer is placed for a page at rest; m_scrolling tells onSettled() that a page change has ended
// and the help must choose its pointer anew.
void DoctorsScreen::scroll() {
    hideTutorialLayer();
    m_scrolling = true;
    m_pages->goTo(current_index());
    m_btnNext->setVisible(current_index() != m_count);
    m_btnPrev->setVisible(current_index() != 1);
    refreshNotifications();
}

void DoctorsScreen::onSettled() {
    if (m_destroyed) return;
    if (m_scrolling) {
        m_scrolling = false;
        // The next pointer is set up while the guide's layer is still hidden, and the layer is
        // shown after it.
        showLockedLevelTutorial();
    }
    showTutorialLayer();
}

void DoctorsScreen::onBackgroundDown(const core::MouseEvent& p_event) {
    // Mouse events arrive in screen units and the strip works in interface units: at a scale of
    // 1.5 a press at 300 becomes 200.
    const double scale = modules() != nullptr ? modules()->screen()->transformScale() : 1;
    onMouseDown(p_event.x / scale, p_event.y / scale);
}

void DoctorsScreen::onMouseDown(double p_x, double) {
    if (!m_active || locked()) return;
    // A press during a page change stops the strip where it stands.
    m_pages->press(p_x);
}

void DoctorsScreen::onMouseMove(double p_x, double) {
    if (!m_active || locked()) return;
    m_pages->move(p_x);
}

void DoctorsScreen::onMouseUp(double p_x, double) {
    if (!m_active || locked() || !m_pages->dragging()) return;
    switch (m_pages->release(p_x)) {
        case PageStrip::Release::Next:
            showNextDoctor();
            break;
        case PageStrip::Release::Previous:
            showPrevDoctor();
            break;
        case PageStrip::Release::None:
            // A drag too weak to turn the page only lets the strip settle. Unlike scroll(), this
            // leaves m_scrolling alone and the guide's layer in view.
            m_pages->settle();
            break;
    }
}

void DoctorsScreen::onUpdate(int p_milliseconds) {
    GuiScreen::onUpdate(p_milliseconds);
    for (DoctorCard* page : m_doctorCards) {
        if (page != nullptr && !page->destroyed()) page->onUpdate(p_milliseconds);
    }
}

void DoctorsScreen::refreshNotifications() {
    m_nextNotification->setVisible(false);
    m_prevNotification->setVisible(false);
    const int p = current_index();
    for (int i = 1; i <= DOCTORS; ++i) {
        DoctorCard* page = card(i);
        page->refreshNotificationIcon();
        // Hidden pages light no dot, which matters while showFirstDoctor() has hidden all but the
        // first. On page 3, a notice on page 2 lights the previous arrow, and one on page 3 or
        // later lights the next arrow.
        if (!page->visible() || !page->isNotification()) continue;
        // The current page counts for the next arrow.
        if (i >= p) m_nextNotification->setVisible(true);
        if (i < p) m_prevNotification->setVisible(true);
    }
}

// --- guided sequences ---

void DoctorsScreen::showTutorial() {
    iTutorial* steps = guide();
    if (!m_active || steps == nullptr) return;
    game::Progress* progress = modules()->progress();
    const game::ProgressDoctor* first = progress->doctors().getDoctor(1);
    const int firstLevel = first != nullptr ? first->level() : 1;
    if (m_waitingForUpgrade && firstLevel > 1) {
        // Cleared at once, so that the dialog is asked for a single time however often this runs.
        // The listener added below takes itself off again in onMenuDialogFinished().
        m_waitingForUpgrade = false;
        steps->showMenuDialog(GUIDE_DELAY, DIALOG_AFTER_TRAINING);
        steps->signalOnCloseMenuDialogFinished.add(this, &DoctorsScreen::onMenuDialogFinished);
    }
    // The first training holds the screen until it is paid, so it is asked
    // for only when the player can pay it: otherwise nothing would let him out.
    if (completedLevel() >= UPGRADE_DOCTOR_LEVEL && firstLevel <= 1 && card(1)->canPayTraining()) {
        m_waitingForUpgrade = true;
        showFirstDoctor();
        m_btnNext->setVisible(false);
        card(1)->btnClose()->setEnabled(false);
        card(1)->holdForTraining(true);
        // Stops paging and dragging for the whole sequence. afterTrainingDialog() frees the close
        // button but not this lock, which hide() clears when the player leaves.
        m_locked = true;
        steps->showMenuDialog(FIRST_DIALOG_DELAY, DIALOG_FIRST_TRAINING);
        firstTrainingStep();
        return;
    }
    if (m_waitingForUpgradeDoctor != 0) {
        if (completedLevel() == UNLOCK_LEVEL && current_index() != m_waitingForUpgradeDoctor) {
            steps->showMenuDialog(HELP_DIALOG_DELAY, DIALOG_HELP_PAGE);
        }
        showLockedLevelTutorial();
        return;
    }
    if (completedLevel() > UPGRADE_DOCTOR_LEVEL && core::Metadata::getDialog(DIALOG_BOOST_GUIDE) == 0) {
        // canUpgradeBoost() gives a doctor's id, or 0 when there is nobody to point at. For doctor
        // 4 on another page, m_index becomes -3, which makes current_index() 4 before scroll()
        // reads it.
        const int doctor = progress->canUpgradeBoost();
        if (doctor == 0) return;
        if (doctor != current_index()) {
            m_index = 1 - doctor;
            scroll();
        }
        card(doctor)->checkTutorial();
    }
}

void DoctorsScreen::firstTrainingStep() {
    // The button stays disabled until the delayed step has lifted it and placed the pointer, so
    // the training cannot be bought before the guide is ready for it.
    card(1)->disableUpgradeBtn();
    addActuator(FIRST_STEP_DELAY)->onComplete(this, [this] {
        DoctorCard* first = card(1);
        // The lift places the button by where the first page stands now.
        showFirstDoctor();
        // Taken before the lift moves the button into the guide's layer.
        const double x = first->btnUpgradeX();
        const double y = first->btnUpgradeY();
        first->addBtnUpgradeToBlackContainer();
        first->enableUpgradeBtn();
        modules()->tutorial()->showTutorialStep(STAGE, completedLevel() + 1, ORDER_TRAIN_FIRST, STEP_BTN_BUY_UPGRADE, x,
                                                y);
    });
}

// The first training happens on the first doctor's page, whichever page or
// drag the last visit left the strip on, and on that page alone.
void DoctorsScreen::showFirstDoctor() {
    m_index = 0;
    // The jump replaces any page change under way, so a later settle must not count as the end of
    // one and start the locked-level help.
    m_scrolling = false;
    m_pages->jumpTo(1);
    m_btnPrev->setVisible(false);
    // A window wider than a page shows its neighbours: nothing on them may be
    // tapped meanwhile. The next show lays the pages out again.
    for (int id = 2; id <= DOCTORS; ++id) card(id)->setVisible(false);
    refreshNotifications();
}

void DoctorsScreen::onMenuDialogFinished(int p_dialogId) {
    iTutorial* steps = guide();
    if (steps == nullptr) return;
    // Removed before the dialog is looked at, so each registration answers one closed dialog.
    steps->signalOnCloseMenuDialogFinished.remove(this, &DoctorsScreen::onMenuDialogFinished);
    if (p_dialogId == DIALOG_FIRST_TRAINING) firstTrainingStep();
    if (p_dialogId == DIALOG_AFTER_TRAINING)
        addActuator(CLOSE_STEP_DELAY)->onComplete(this, &DoctorsScreen::afterTrainingDialog);
}

void DoctorsScreen::afterTrainingDialog() {
    DoctorCard* first = card(1);
    first->btnClose()->setEnabled(true);
    first->holdForTraining(false);
    // The button's place is read for the pointer before the button is lifted. STEP_BTN_CARDS_BACK
    // also tells hide() that the close button has to be taken out of the guide's layer.
    modules()->tutorial()->showTutorialStep(STAGE, completedLevel() + 1, ORDER_CLOSE_FIRST, STEP_BTN_CARDS_BACK,
                                            first->btnCloseX(), first->btnCloseY());
    first->addBtnCloseToBlackContainer();
}

// Leads the player one step at a time towards the awaited doctor. With doctor 3 awaited on page 1
// it points at the next arrow; the settle on page 2 brings it back here and it points there again;
// on page 3 it points at the train button. After a training it runs once more, and when the doctor
// no longer holds the next level it points at the close button at UNLOCK_LEVEL, or stops the
// help's steps at other levels.
void DoctorsScreen::showLockedLevelTutorial() {
    const int doctor = m_waitingForUpgradeDoctor;
    if (doctor == 0 || m_destroyed || modules() == nullptr) return;
    game::PrerequisitesSystem* prerequisites = modules()->prerequisitesSystem();
    const bool held =
        prerequisites != nullptr && prerequisites->isLockedByDoctorConditions(completedLevel() + 1, doctor);
    const bool unlockLevel = completedLevel() == UNLOCK_LEVEL;
    if (held) {
        const int p = current_index();
        if (p < doctor) {
            showNextArrow();
        } else if (p > doctor) {
            showPrevArrow();
        } else {
            if (unlockLevel && guide() != nullptr) {
                guide()->showMenuDialog(0, DIALOG_HELP_DOCTOR);
                // Keeps the player on this page while the dialog is open and the pointer at the
                // train button is still to come.
                m_locked = true;
            }
            addActuator(unlockLevel ? GUIDE_DELAY : 0)->onComplete(this, &DoctorsScreen::showTrainArrow);
        }
        return;
    }
    if (unlockLevel) {
        showCloseArrow();
        return;
    }
    if (modules()->tutorial() != nullptr) {
        for (int step : {STEP_BTN_NEXT_DOCTOR, STEP_BTN_PREV_DOCTOR, STEP_BTN_UPGRADE_DOCTOR, STEP_BTN_CLOSE_DOCTOR}) {
            modules()->tutorial()->stopTutorialStep(step);
        }
    }
}

// At the level of the locked-level help the arrow waits for the help's dialog.
double DoctorsScreen::arrowDelay() const { return completedLevel() == UNLOCK_LEVEL ? GUIDE_DELAY : 0; }

void DoctorsScreen::showNextArrow() {
    if (m_destroyed || modules()->tutorial() == nullptr) return;
    if (completedLevel() == UNLOCK_LEVEL) {
        m_locked = true;
        liftArrow(m_btnNext);
    }
    // The pointer stands one face width inwards from the arrow: with the arrow at 378 and a face
    // 30 wide, it is placed at 348. showPrevArrow() mirrors this with a plus sign.
    modules()->tutorial()->showTutorialStepIn(STAGE, completedLevel() + 1, ORDER_ARROW, STEP_BTN_NEXT_DOCTOR,
                                              m_btnNext->x() - m_btnNext->faceWidth(), m_btnNext->y(), nullptr,
                                              arrowDelay());
}

void DoctorsScreen::showPrevArrow() {
    if (m_destroyed || modules()->tutorial() == nullptr) return;
    if (completedLevel() == UNLOCK_LEVEL) {
        m_locked = true;
        liftArrow(m_btnPrev);
    }
    modules()->tutorial()->showTutorialStepIn(STAGE, completedLevel() + 1, ORDER_ARROW, STEP_BTN_PREV_DOCTOR,
                                              m_btnPrev->x() + m_btnPrev->faceWidth(), m_btnPrev->y(), nullptr,
                                              arrowDelay());
}

void DoctorsScreen::showTrainArrow() {
    if (modules()->tutorial() == nullptr) return;
    DoctorCard* shown = currentCard();
    // Taken before a lift moves the button into the guide's layer.
    const double x = shown->btnUpgradeX();
    const double y = shown->btnUpgradeY();
    if (completedLevel() == UNLOCK_LEVEL) {
        modules()->progress()->resources().addResource(GEMS, HELP_GIFT_GEMS, core::ReasonStat(HELP_GIFT_REASON));
        shown->addBtnUpgradeToBlackContainer();
    }
    modules()->tutorial()->showTutorialStep(STAGE, completedLevel() + 1, ORDER_TRAIN_HELP, STEP_BTN_UPGRADE_DOCTOR, x,
                                            y);
}

void DoctorsScreen::showCloseArrow() {
    if (m_destroyed || modules()->tutorial() == nullptr) return;
    DoctorCard* shown = currentCard();
    shown->btnClose()->setEnabled(true);
    addActuator(GUIDE_DELAY)->onComplete(this, [this] {
        // The page is asked for again after the delay, so the pointer goes to the close button of
        // the page shown by then.
        DoctorCard* page = currentCard();
        modules()->tutorial()->showTutorialStep(STAGE, completedLevel() + 1, ORDER_CLOSE_HELP, STEP_BTN_CLOSE_DOCTOR,
                                                page->btnCloseX(), page->btnCloseY());
    });
}

void DoctorsScreen::onUpgradeDoctor() {
    iTutorial* steps = guide();
    if (steps != nullptr) {
        const bool dialog = steps->dialog() == DIALOG_HELP_DOCTOR;
        const bool pointed = steps->step() == STEP_BTN_BUY_UPGRADE;
        // Either the help's dialog or the first training's step may have lifted the train button,
        // so it is put back in both cases before the next sequence is chosen.
        if (dialog || pointed) {
            modules()->tutorial()->stopTutorialStep(STEP_BTN_BUY_UPGRADE);
            currentCard()->removeBtnUpgradeFromBlackContainer();
            steps->closeSpecialDialog(false);
        }
    }
    // Goes first because it may open the dialog that follows the first training. The dots are
    // refreshed at the very end, when the training and its listeners may have changed what can be
    // paid.
    if (m_waitingForUpgrade) showTutorial();
    showLockedLevelTutorial();
    signalonUpgradeDoctor.dispatch();
    refreshNotifications();
}

void DoctorsScreen::liftArrow(core::Button* p_arrow) {
    if (iTutorial* steps = guide()) steps->addToBlackContainer(p_arrow->container());
}

void DoctorsScreen::putBackArrow(core::Button* p_arrow) {
    iTutorial* steps = guide();
    if (steps == nullptr) return;
    steps->removeFromBlackContainer(p_arrow->container());
    // Taking the arrow out of the guide's layer leaves it without a parent, so it is added to the
    // screen's content again.
    m_contentContainer->add(p_arrow->container());
}

void DoctorsScreen::_destroy() {
    // The guide belongs to the modules and not to this screen, so a listener left on it could be
    // called after the screen is gone.
    if (iTutorial* steps = guide())
        steps->signalOnCloseMenuDialogFinished.remove(this, &DoctorsScreen::onMenuDialogFinished);
    // onBtnClose, called directly, reports a close also after the destroy.
    signalOnClose.removeAll();
    // The strip works on m_doctorsContainer through a plain pointer and the dots sit inside the
    // arrows' containers, so these go before the children and the container they depend on.
    m_pages = nullptr;
    m_nextNotification = nullptr;
    m_prevNotification = nullptr;
    destroyChildren();
    m_doctorsContainer = nullptr;
    GuiScreen::_destroy();
}

}  // namespace gui
