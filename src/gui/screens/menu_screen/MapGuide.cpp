/*
 * Decides what the map does for the player each time it is shown: asks for the intro, dialogs,
 * story text, a pointer at a level, or the walk to a new level. initTutorial runs these in a fixed
 * order from the completed level, the show state and the host's show_tutorial flag. Later steps
 * arrive as tween callbacks or as dialog closings in onCloseMenuDialog. They share the host's map
 * lock, which keeps input off while something is up, and a single lifted bar button, which must be
 * dropped before another is lifted.
 */
#include "gui/screens/menu_screen/MapGuide.h"

#include <utility>

#include "base/Numbers.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/SessionData.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/login/FacebookSession.h"
#include "core/render/CoreScreen.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "gui/NPC.h"
#include "gui/components/WheelButton.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/screens/menu_screen/iMapHost.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr const char* NEW_LEVEL_SOUND = "sfx_ui_level_new_01";
constexpr const char* SCENE = "scene";
constexpr int LEVEL_STEP = TutorialSteps::STEP_BTN_LEVEL2;
constexpr int CARDS_STEP = TutorialSteps::STEP_BTN_CARDS;
constexpr int DOCTORS_STEP = TutorialSteps::STEP_BTN_DOCTORS;
constexpr int LEVEL12_STEP = TutorialSteps::STEP_BTN_LEVEL12;
constexpr int LEVEL12 = 12;
// Levels after which nothing starts by itself: the first boost, the first
// cards and doctors, the end of the first ward.
constexpr int NO_AUTO_PLAY[] = {4, 6, 7, 8, 15, 21};
}  // namespace

MapGuide::MapGuide(iMapHost& p_host) : m_host(p_host) {}

MapGuide::~MapGuide() = default;

// A lifted button sits in the tutorial's black container with a running pulse, so it is put back
// before this object goes.
void MapGuide::_destroy() { dropBarButton(); }

// Steps that can call out to other screens are followed by a check of destroyed(), since the host
// may be gone on return. The show_tutorial flag is read in many steps and cleared only in the last
// one.
void MapGuide::initTutorial() {
    if (m_host.destroyed()) return;
    GuiRequirements* bag = m_host.services();
    const int completed = m_host.completedLevel();
    const int start = m_host.diseaseDefinition() ? m_host.diseaseDefinition()->start_level : 1;

    // 1. The avatar stands at the level just won, and the scroll walks it on.
    if (completed > 1 && !m_host.avatar()) {
        // With level 5 just won, the avatar starts at 5 and the scroll in step 12 walks it to 6.
        // If the room itself starts at 6, level 5 belongs to another room, so the avatar is put at
        // 6 at once, as it is when there is no new level to show.
        const int at = (completed + 1 == start || !m_host.show_tutorial()) ? completed + 1 : completed;
        m_host.createAvatarAt(at);
    }
    // 2. to 5.
    m_host.setMapLocked(false);
    m_host.setNpcScrolling(false);
    // No doctors button means the bar has not been built, so there is nothing to refresh.
    if (m_host.bar().btnDoctors() != nullptr) {
        m_host.bar().refreshBarVisibility();
        m_host.bar().initButtons();
        m_host.bar().enableButtons();
    }
    m_host.initNextButton();
    if (m_host.show_tutorial() || (completed == 0 && core::Metadata::getDialog(1) == 0))
        m_host.sendSceneOrderEvent(SCENE, 1);
    m_host.bar().refreshNotifications();
    // 6. Cured patients stay cured.
    for (const auto& npc : m_host.characters()) {
        // A patient goes idle only when its level is completed and its story text, if it has one
        // at all (id not 0), is already marked in the metadata.
        if (npc->hasSecondAnimation() && completed >= npc->level() && MapStory::storyTextOf(npc->id()) != 0 &&
            core::Metadata::getText(MapStory::storyTextOf(npc->id())) != 0) {
            npc->setState("idle", true);
        }
    }
    // 7. The intro of the first run. It ends once a run: on a disk that takes
    //    no writes its mark is not kept, and a second request would find
    //    nobody to answer it, leaving the map locked and its shops refused.
    double delay = MenuScreen::SHOW_DELAY;
    // m_introEnded covers this run and the stored mark covers later ones; a player with any
    // completed level is never asked.
    const bool introDue = !m_introEnded && core::SessionData::read("was_intro") != "1" && completed == 0;
    if (introDue) {
        m_host.setMapLocked(true);
        m_host.setPlayingIntro(true);
        if (core::Switches::GAME_ENABLED) {
            m_host.askIntro();
        } else {
            m_host.askInfo();
        }
        if (m_host.destroyed()) return;
    }
    // 8. Dialogs come on the first show and after a new level, and on the show
    //    after a hide that took the dialog of the moment away unread.
    const bool dialogDue = std::exchange(m_dialogTakenAway, false);
    if (m_host.showState() == "initialize" || m_host.show_tutorial()) {
        if (completed == 0 && core::Metadata::getDialog(1) != 0 && !introDue) {
            m_host.selectLevel(1);
            if (m_host.destroyed()) return;
        }
        // The first show of a player with progress asks for its dialogs without the usual wait;
        // other shows keep SHOW_DELAY.
        if (m_host.showState() == "initialize" && completed != 0) delay = 0;
        askMenuDialogs(delay);
        // A login that this build cannot do is not offered by itself; the
        // gifts button still shows the popup that says so.
        if (completed == 4 && !core::FacebookSession::fb_linked() && core::Session::platform() != "facebook" &&
            FacebookPopup::loginAvailable()) {
            m_host.tweens()
                .addActuator(MenuScreen::SOCIAL_OFFER_DELAY)
                .live()
                ->onComplete(this, &MapGuide::offerSocialLogin);
        }
    } else if (dialogDue) {
        askMenuDialogs(delay);
    }
    // 9. The hint at the next level, or the next level by itself.
    m_host.setAutoPlayArmed(false);
    if (!m_host.show_tutorial()) {
        if ((completed >= 1 && completed <= 5) || (completed == 0 && m_host.showState() != "initialize")) {
            // The hint is for the next level: with 3 completed it points at 4. It goes through a
            // tween of zero length instead of a direct call, so the rest of this method does not
            // depend on it.
            m_host.tweens().addActuator(0).live()->onComplete(this, &MapGuide::showClickLevel, completed + 1);
        }
    } else {
        const int end = m_host.diseaseDefinition() ? m_host.diseaseDefinition()->end_level : 0;
        const bool excluded =
            std::find(std::begin(NO_AUTO_PLAY), std::end(NO_AUTO_PLAY), completed) != std::end(NO_AUTO_PLAY);
        // Armed only if a further level exists in this room and nothing else claims the moment.
        // With 5 completed and a room ending at 20, level 6 may start by itself, unless a patient
        // belongs to level 5 or a boost slot unlocks at 6. autoPlay later uses up the flag.
        m_host.setAutoPlayArmed(completed < end && !excluded && !isNPCLevel(completed) && !isBoostLevel(completed));
    }
    // 10. The story of the moment.
    m_host.story().initTutorialText();
    if (m_host.destroyed()) return;
    // 11. Back where the player left the room.
    if (m_host.lastRoomX() != 0) m_host.setRoomX(m_host.restrictPosition(m_host.lastRoomX()));
    // 12. The walk to the new level.
    if (m_host.show_tutorial()) {
        // The scroll comes after the restored position, so it starts from where the player left
        // the room. The flag is cleared after it, so the next show does not repeat the walk.
        m_host.scrollToLevel(true, false, false, false);
        m_host.setShow_tutorial(false);
        if (bag != nullptr && bag->soundSystem() != nullptr) bag->soundSystem()->playFx(NEW_LEVEL_SOUND);
    }
}

// Locks the map only when the tutorial reports that a dialog is coming; the lock is released in
// onCloseMenuDialog for the dialogs listed there. The second request is for level 15 in disease 2
// alone.
void MapGuide::askMenuDialogs(double p_delay) {
    GuiRequirements* bag = m_host.services();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial == nullptr) return;
    if (tutorial->showMenuDialog(p_delay, 0, m_host.currentDisease())) m_host.setMapLocked(true);
    if (m_host.completedLevel() == 15 && m_host.currentDisease() == 2 &&
        tutorial->showMenuDialog(p_delay, TutorialSteps::DIALOG_21))
        m_host.setMapLocked(true);
}

// Only ever sets the mark: a later hide that took nothing away must not erase an earlier loss.
// initTutorial clears it.
void MapGuide::onMapHidden(bool p_dialogTakenAway) {
    if (p_dialogTakenAway) m_dialogTakenAway = true;
}

void MapGuide::offerSocialLogin() {
    m_host.sendSceneOrderEvent("popup", 1);
    m_host.onBtnGifts();
}

bool MapGuide::isNPCLevel(int p_level) const {
    GuiRequirements* bag = m_host.services();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->npcDefinitions()) {
        return false;
    }
    for (const auto& npc : bag->definitionsSystem()->npcDefinitions()->all()) {
        if (npc->level == p_level) return true;
    }
    return false;
}

// Takes the completed level and looks one ahead: with 9 completed it is true if some doctor has a
// slot with unlock_level 10. Empty slots are skipped, and absent definitions give false.
bool MapGuide::isBoostLevel(int p_level) const {
    GuiRequirements* bag = m_host.services();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->doctorDefinitions()) {
        return false;
    }
    for (const auto& doctor : bag->definitionsSystem()->doctorDefinitions()->all()) {
        for (const auto& slot : doctor->boosts) {
            if (slot && slot->unlock_level == p_level + 1) return true;
        }
    }
    return false;
}

void MapGuide::autoPlay(int p_level) {
    if (m_host.destroyed() || !m_host.autoPlayArmed()) return;
    // Disarmed before the level is selected, so a second call, or one made from within
    // selectLevel, does nothing.
    m_host.setAutoPlayArmed(false);
    m_host.selectLevel(p_level);
}

void MapGuide::showClickLevel(int p_level) {
    if (m_host.destroyed()) return;
    iTutorial* tutorial = m_host.services() != nullptr ? m_host.services()->tutorial() : nullptr;
    LevelButton* button = m_host.levelButton(p_level);
    const auto position = m_host.buttonPositions().find(p_level);
    if (tutorial == nullptr || button == nullptr || position == m_host.buttonPositions().end()) return;
    // Button positions count from the map's corner, the pointer's from its centre. On a map 2000
    // by 600, a button at (1300, 500) with height 80 and background scale 0.5 gives x = 300 and y
    // = 500 - 20 - 300 = 180, the upper edge of the button.
    const int x = base::truncate(position->second.first - m_host.mapWidth() / 2.0);
    const int y = base::truncate(position->second.second - button->height() / 2 * m_host.backgroundScale() -
                                 m_host.mapHeight() / 2.0);
    tutorial->showTutorialStepIn(SCENE, m_host.completedLevel() + 1, 1, LEVEL_STEP, x, y, m_host.mapContainer(), 0.5);
}

// The lock and the intro state are released before level 1 is selected, so the selection does not
// meet a locked map. The mark set first stops initTutorial from asking for the intro again in this
// run.
void MapGuide::onEndIntro() {
    m_introEnded = true;
    m_host.setMapLocked(false);
    m_host.setPlayingIntro(false);
    m_host.selectLevel(1);
}

// --- dialogs ---

void MapGuide::onCloseMenuDialogStart(int) {
    // Only the first dialog of a run would stop the running step, and it is
    // never opened in this game.
    m_dialogStartHeard = true;
}

void MapGuide::onCloseMenuDialog(int p_dialog) {
    switch (p_dialog) {
        case TutorialSteps::DIALOG_16:
            m_host.story().showDoctorText(MenuScreen::TUTORIAL_TEXT_2, false);
            break;
        case TutorialSteps::DIALOG_18:
            m_host.story().showDoctorText(MenuScreen::TUTORIAL_TEXT_4, false);
            break;
        case TutorialSteps::DIALOG_19:
            m_host.story().showDoctorText(MenuScreen::TUTORIAL_TEXT_6, false);
            break;
        case TutorialSteps::DIALOG_20:
            m_host.story().showDiseaseText(MenuScreen::TUTORIAL_TEXT_8, true);
            break;
        case TutorialSteps::DIALOG_23:
            m_host.story().showDoctorText(MenuScreen::TUTORIAL_TEXT_9, true);
            break;
        case TutorialSteps::DIALOG_14:
            m_host.tweens()
                .addActuator(MenuScreen::DOCTORS_INTRO_DELAY)
                .live()
                ->onComplete(this, &MapGuide::onCloseMenuDialog14);
            break;
        default:
            break;
    }
    // These dialogs give back the map lock on closing, after any story text above has been
    // started. DIALOG_14 is not among them: its follow-up runs after a delay and sets the lock
    // itself when it points at the doctors button.
    if (p_dialog == TutorialSteps::DIALOG_5 || p_dialog == TutorialSteps::DIALOG_16 ||
        p_dialog == TutorialSteps::DIALOG_18 || p_dialog == TutorialSteps::DIALOG_19 ||
        p_dialog == TutorialSteps::DIALOG_20 || p_dialog == TutorialSteps::DIALOG_21 ||
        p_dialog == TutorialSteps::DIALOG_23) {
        m_host.setMapLocked(false);
    }
}

// Hides the cards button while the dialog is up and lets no other bar button be pressed. The
// second half follows on a timer, not on the dialog's closing, and reveals the button with its
// pointer.
void MapGuide::startCardsIntroduction() {
    m_host.setMapLocked(true);
    m_host.bar().btnCards()->setVisible(false);
    m_host.bar().disableButtonsExceptCards();
    if (iTutorial* tutorial = m_host.services()->tutorial()) tutorial->showMenuDialog(0, TutorialSteps::DIALOG_8);
    m_host.tweens().addActuator(MenuScreen::CARDS_INTRO_DELAY).live()->onComplete(this, &MapGuide::onCloseMenuDialog8);
}

void MapGuide::onCloseMenuDialog8() {
    if (m_host.destroyed()) return;
    m_host.bar().btnCards()->setVisible(true);
    if (iTutorial* tutorial = m_host.services()->tutorial()) {
        tutorial->showTutorialStep(SCENE, m_host.completedLevel() + 1, 1, CARDS_STEP, m_host.bar().getBtnCardsX(),
                                   m_host.bar().getBtnCardsY());
    }
    liftBarButton(m_host.bar().btnCards());
}

// Does nothing while a bar button is already lifted. Otherwise it points at the doctors only if
// there is something to do there: doctor 1 is still at level 1 or below, or a boost can be
// upgraded.
void MapGuide::onCloseMenuDialog14() {
    if (m_pulsingButton != nullptr) return;
    game::Progress* progress = m_host.services()->progress();
    if (progress == nullptr) return;
    const game::ProgressDoctor* first = progress->doctors().getDoctor(1);
    if (!((first != nullptr && first->level() <= 1) || progress->canUpgradeBoost() != 0)) return;
    m_host.setMapLocked(true);
    m_host.bar().disableButtonsExceptDoctors();
    if (iTutorial* tutorial = m_host.services()->tutorial()) {
        tutorial->showTutorialStep(SCENE, m_host.completedLevel() + 1, 1, DOCTORS_STEP, m_host.bar().getBtnDoctorsX(),
                                   m_host.bar().getBtnDoctorsY());
    }
    liftBarButton(m_host.bar().btnDoctors());
}

void MapGuide::showTutorialDoctors() {
    if (iTutorial* tutorial = m_host.services() != nullptr ? m_host.services()->tutorial() : nullptr) {
        tutorial->showTutorialStep(SCENE, m_host.completedLevel() + 1, 3, DOCTORS_STEP, m_host.bar().getBtnDoctorsX(),
                                   m_host.bar().getBtnDoctorsY());
    }
}

// Moves the button into the black container and pulses the colour of its face. Any earlier button
// is dropped first, because m_pulsingButton and m_bntTween can remember just one.
void MapGuide::liftBarButton(core::Button* p_button) {
    iTutorial* tutorial = m_host.services()->tutorial();
    if (tutorial == nullptr || p_button == nullptr || p_button->face() == nullptr) return;
    dropBarButton();
    tutorial->addToBlackContainer(p_button->container());
    m_pulsingButton = p_button;
    m_bntTween = m_host.tweens().addActuator(
        MenuScreen::BAR_PULSE_SECONDS, p_button->face(),
        {base::prop(&core::iSprite::red, &core::iSprite::setRed, MenuScreen::BAR_PULSE_COLOUR),
         base::prop(&core::iSprite::green, &core::iSprite::setGreen, MenuScreen::BAR_PULSE_COLOUR),
         base::prop(&core::iSprite::blue, &core::iSprite::setBlue, MenuScreen::BAR_PULSE_COLOUR)});
    // Runs back and forth without end until dropBarButton stops it; resetAfterStop is there so the
    // face does not keep a half-changed colour.
    if (core::Actuator* pulse = m_bntTween.live()) pulse->reflect().repeat(-1).resetAfterStop();
}

// May be called at any time: without a pulse or a lifted button it changes nothing. The pulse is
// stopped before the button returns to the host's content layer.
void MapGuide::dropBarButton() {
    if (core::Actuator* pulse = m_bntTween.live()) pulse->stop();
    m_bntTween = nullptr;
    if (m_pulsingButton == nullptr) return;
    GuiRequirements* bag = m_host.services();
    if (bag != nullptr && bag->tutorial() != nullptr)
        bag->tutorial()->removeFromBlackContainer(m_pulsingButton->container());
    if (m_host.content() != nullptr) m_pulsingButton->addToContainer(m_host.content());
    m_pulsingButton = nullptr;
}

// --- level 12 ---

void MapGuide::showClickLevel12() {
    if (m_host.destroyed() || m_host.completedLevel() != 11) return;
    GuiRequirements* bag = m_host.services();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    LevelButton* button = m_host.levelButton(LEVEL12);
    const auto position = m_host.buttonPositions().find(LEVEL12);
    if (tutorial == nullptr || button == nullptr || position == m_host.buttonPositions().end()) return;
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    // The button leaves the scaled map for the black container, so its place is worked out anew.
    // With map width 2000, button x 1200, guiScale 1.5 and the room at 100, x is 200 * 1.5 + 100 =
    // 400. The scale is multiplied likewise to keep its size on screen.
    const double x = (position->second.first - m_host.mapWidth() / 2.0) * guiScale + m_host.roomX();
    const double y = (position->second.second - m_host.mapHeight() / 2.0) * guiScale + m_host.mapContainer()->y();
    tutorial->addToBlackContainer(button->container());
    button->setScale(guiScale * button->scaleX(), guiScale * button->scaleY());
    button->setPosition(x, y);
    tutorial->showTutorialStepIn(SCENE, m_host.completedLevel() + 1, 1, LEVEL12_STEP, x, y - button->height() / 2,
                                 tutorial->blackContainer(), 0);
}

// Reverses showClickLevel12, and only while its step is the running one, so taps at other times
// leave the button alone.
void MapGuide::undoLevel12Highlight(core::Button* p_tapped) {
    GuiRequirements* bag = m_host.services();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial == nullptr || tutorial->step() != LEVEL12_STEP || p_tapped == nullptr) return;
    tutorial->closeSpecialDialog(false);
    tutorial->stopTutorialStep(LEVEL12_STEP);
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    tutorial->removeFromBlackContainer(p_tapped->container());
    p_tapped->addToContainer(m_host.buttonLayer());
    // Back in the button layer the map's own coordinates apply again, so the position is asked
    // from the host and the scale divided: 0.8 raised to 1.2 by a guiScale of 1.5 becomes 0.8
    // again.
    const auto [x, y] = m_host.levelPoint(LEVEL12);
    p_tapped->setPosition(x, y);
    p_tapped->setScale(p_tapped->scaleX() / guiScale, p_tapped->scaleY() / guiScale);
    m_host.setMapLocked(false);
}

}  // namespace gui
