// What the map does on every show for new players: the first-run intro, the
// doctors' dialogs, the arrow at the next level or a bar button, the next
// level starting by itself, and the level-12 highlight.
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
#include "gui/screens/LevelButton.h"
#include "gui/screens/MenuScreen.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

namespace {
constexpr const char* NEW_LEVEL_SOUND = "sfx_ui_level_new_01";
constexpr const char* SCENE = "scene";
constexpr int DOOR_STEP = 14;
constexpr int LEVEL_STEP = 2;
constexpr int CARDS_STEP = 4;
constexpr int DOCTORS_STEP = 11;
constexpr int LEVEL12_STEP = 25;
constexpr int LEVEL12 = 12;
// Levels after which nothing starts by itself: the first boost, the first
// cards and doctors, the end of the first ward.
constexpr int NO_AUTO_PLAY[] = {4, 6, 7, 8, 15, 21};
}  // namespace

// Runs on each show, and the order of the steps matters: the lock is released first and later
// steps may take it again, and the remembered position is restored before the walk starts.
// Handlers of the signals sent on the way can destroy the screen, hence the repeated checks of
// m_destroyed.
void MenuScreen::initTutorial() {
    if (m_destroyed) return;
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    const int completed = completedLevel();
    const int start = m_diseaseDefinition ? m_diseaseDefinition->start_level : 1;

    // 1. The avatar stands at the level just won, and the scroll walks it on.
    if (completed > 1 && !m_avatar) {
        // With 5 levels done and a new level to show, the avatar starts at 5 and walks to 6;
        // without one it stands at 6 at once. If the room itself starts at 10 and 9 are done, it
        // starts at 10, because level 9 has no button in this room.
        const int at = (completed + 1 == start || !m_show_tutorial) ? completed + 1 : completed;
        createAvatarAt(at);
    }
    // 2. to 5.
    m_locked = false;
    m_npc_scrolling = false;
    // Without a doctors button the bar has not been built, and there is nothing to refresh or
    // enable.
    if (m_bar->btnDoctors() != nullptr) {
        m_bar->refreshBarVisibility();
        initButtons();
        enableButtons();
    }
    initNextButton();
    if (m_show_tutorial || (completed == 0 && core::Metadata::getDialog(1) == 0)) sendSceneOrderEvent(SCENE, 1);
    m_bar->refreshNotifications();
    // 6. Cured patients stay cured.
    for (const auto& npc : m_mapNPCs) {
        // A patient of level 3 shows the cured state from 3 completed levels on, but only if there
        // is a story text for that patient and it is already on record. Otherwise the state is
        // left alone here, so that the cure can still be played.
        if (npc->hasSecondAnimation() && completed >= npc->level() && MapStory::storyTextOf(npc->id()) != 0 &&
            core::Metadata::getText(MapStory::storyTextOf(npc->id())) != 0) {
            npc->setState("idle", true);
        }
    }
    // 7. The intro of the first run.
    double delay = SHOW_DELAY;
    const bool introDue = core::SessionData::read("was_intro") != "1" && completed == 0;
    if (introDue) {
        // Both flags are set before the signal. A handler that ends the intro at once clears them
        // through onEndIntro, and setting them afterwards would leave the map locked.
        m_locked = true;
        m_playing_intro = true;
        if (core::Switches::GAME_ENABLED) {
            signalShowIntro.dispatch();
        } else {
            signalShowInfo.dispatch();
        }
        if (m_destroyed) return;
    }
    // 8. Dialogs come on the first show and after a new level.
    if (m_showState == "initialize" || m_show_tutorial) {
        // A new player who has seen dialog 1 and is not due the intro goes straight into level 1.
        if (completed == 0 && core::Metadata::getDialog(1) != 0 && !introDue) {
            signalOnSelectLevel.dispatch(m_currentDisease, 1, true);
            if (m_destroyed) return;
        }
        // A returning player gets the dialog at once on the first show. After a newly won level
        // the delay stays.
        if (m_showState == "initialize" && completed != 0) delay = 0;
        if (tutorial != nullptr) {
            // A dialog that opens keeps the map locked. onCloseMenuDialog releases it for the
            // dialogs it lists.
            if (tutorial->showMenuDialog(delay, 0, m_currentDisease)) m_locked = true;
            if (completed == 15 && m_currentDisease == 2 && tutorial->showMenuDialog(delay, 21)) m_locked = true;
        }
        // The same test as in onBtnGifts, so the delayed offer is made to players whom that method
        // would send to the login.
        if (completed == 4 && !core::FacebookSession::fb_linked() && core::Session::platform() != "facebook") {
            addActuator(SOCIAL_OFFER_DELAY).live()->onComplete(this, &MenuScreen::offerSocialLogin);
        }
    }
    // 9. The hint at the next level, or the next level by itself.
    m_auto_play_level = false;
    if (!m_show_tutorial) {
        // With 1 to 5 levels done the arrow points at levels 2 to 6. With none done it points at
        // level 1, but not on the very first show.
        if ((completed >= 1 && completed <= 5) || (completed == 0 && m_showState != "initialize")) {
            // A zero-length timer puts the arrow off until this method has finished, by which time
            // the room is back at its remembered position.
            addActuator(0).live()->onComplete(this, &MenuScreen::showClickLevel, completed + 1);
        }
    } else {
        const int end = m_diseaseDefinition ? m_diseaseDefinition->end_level : 0;
        const bool excluded =
            std::find(std::begin(NO_AUTO_PLAY), std::end(NO_AUTO_PLAY), completed) != std::end(NO_AUTO_PLAY);
        // In a room ending at level 12, auto-play can be armed after level 11 but not after 12,
        // since the next level lies behind the door. Levels that cure a patient or lead to a new
        // boost are left out too, so that nothing starts over their story.
        m_auto_play_level = completed < end && !excluded && !isNPCLevel(completed) && !isBoostLevel(completed);
    }
    // 10. The story of the moment.
    initTutorialText();
    if (m_destroyed) return;
    // 11. Back where the player left the room.
    if (m_last_positionX != 0) setRoomX(restrictPosition(m_last_positionX));
    // 12. The walk to the new level.
    if (m_show_tutorial) {
        scrollToLevel(true);
        // Used up here, so that the next show without a new win neither walks nor arms auto-play.
        m_show_tutorial = false;
        if (bag != nullptr && bag->soundSystem() != nullptr) bag->soundSystem()->playFx(NEW_LEVEL_SOUND);
    }
}

// Reports the offer and then takes the same path as a tap on the gifts button, which also means
// that it does nothing while the intro plays.
void MenuScreen::offerSocialLogin() {
    if (m_destroyed) return;
    sendSceneOrderEvent("popup", 1);
    onBtnGifts();
}

// Searches the patients of the whole game, not just this room's. Missing definitions count as no.
bool MenuScreen::isNPCLevel(int p_level) const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->npcDefinitions()) {
        return false;
    }
    for (const auto& npc : bag->definitionsSystem()->npcDefinitions()->all()) {
        if (npc->level == p_level) return true;
    }
    return false;
}

bool MenuScreen::isBoostLevel(int p_level) const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->doctorDefinitions()) {
        return false;
    }
    for (const auto& doctor : bag->definitionsSystem()->doctorDefinitions()->all()) {
        for (const auto& slot : doctor->boosts) {
            // Looks one level ahead: a boost that unlocks at level 9 makes level 8 a boost level.
            // Empty slots are skipped.
            if (slot && slot->unlock_level == p_level + 1) return true;
        }
    }
    return false;
}

void MenuScreen::autoPlay(int p_level) {
    if (m_destroyed || !m_auto_play_level) return;
    // Disarmed before the signal, so a second timer or a handler that comes back here cannot open
    // the level twice.
    m_auto_play_level = false;
    signalOnSelectLevel.dispatch(m_currentDisease, p_level, true);
}

void MenuScreen::showClickLevel(int p_level) {
    if (m_destroyed) return;
    iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr;
    LevelButton* button = levelButton(p_level);
    const auto position = m_btnPositions.find(p_level);
    // The level may lie in another room, and then no arrow is shown.
    if (tutorial == nullptr || button == nullptr || position == m_btnPositions.end()) return;
    // The table counts from the room's left edge and the container from its middle: in a room 2000
    // wide, a button at 1300 gives x = 300.
    const int x = base::truncate(position->second.first - m_map_width / 2.0);
    // Raised by half the scaled button, so that the arrow meets its top edge: at 400 in a room 600
    // high, with a height of 80 and scale 1, y is 400 - 40 - 300 = 60.
    const int y = base::truncate(position->second.second - button->height() / 2 * m_mapBGScale - m_map_height / 2.0);
    tutorial->showTutorialStepIn(SCENE, completedLevel() + 1, 1, LEVEL_STEP, x, y, m_mapContainer.get(), 0.5);
}

// Lifts the lock and the intro flag before level 1 is requested, because the handler of that
// signal may leave the map.
void MenuScreen::onEndIntro() {
    m_locked = false;
    m_playing_intro = false;
    signalOnSelectLevel.dispatch(m_currentDisease, 1, true);
}

// --- dialogs ---

void MenuScreen::onCloseMenuDialogStart(int) {
    // Only the first dialog of a run would stop the running step, and it is
    // never opened in this game.
    m_dialogStartHeard = true;
}

// Follows a closed dialog with its story card, if it has one. Dialog 14 has no card: its step
// waits on a timer and then checks for itself whether it still applies.
void MenuScreen::onCloseMenuDialog(int p_dialog) {
    if (m_destroyed) return;
    switch (p_dialog) {
        case 16:
            showDoctorText(2, false);
            break;
        case 18:
            showDoctorText(4, false);
            break;
        case 19:
            showDoctorText(6, false);
            break;
        case 20:
            showDiseaseText(8, true);
            break;
        case 23:
            showDoctorText(9, true);
            break;
        case 14:
            addActuator(DOCTORS_INTRO_DELAY).live()->onComplete(this, &MenuScreen::onCloseMenuDialog14);
            break;
        default:
            break;
    }
    // Dialogs 5 and 21 just free the map, and the others listed also start a card. A dialog
    // missing from this list, such as 14, leaves the lock as it is.
    if (p_dialog == 5 || p_dialog == 16 || p_dialog == 18 || p_dialog == 19 || p_dialog == 20 || p_dialog == 21 ||
        p_dialog == 23) {
        m_locked = false;
    }
}

void MenuScreen::startCardsIntroduction() {
    m_locked = true;
    // Hidden while dialog 8 introduces the cards. onCloseMenuDialog8 shows it again when the timer
    // ends, so the two steps belong together.
    m_bar->btnCards()->setVisible(false);
    disableButtonsExceptCards();
    if (iTutorial* tutorial = modules()->tutorial()) tutorial->showMenuDialog(0, 8);
    addActuator(CARDS_INTRO_DELAY).live()->onComplete(this, &MenuScreen::onCloseMenuDialog8);
}

// Reached by the timer from startCardsIntroduction, so it does not wait for the player to close
// the dialog.
void MenuScreen::onCloseMenuDialog8() {
    if (m_destroyed) return;
    m_bar->btnCards()->setVisible(true);
    if (iTutorial* tutorial = modules()->tutorial()) {
        tutorial->showTutorialStep(SCENE, completedLevel() + 1, 1, CARDS_STEP, getBtnCardsX(), getBtnCardsY());
    }
    liftBarButton(m_bar->btnCards());
}

void MenuScreen::onCloseMenuDialog14() {
    // A button that is already lifted means another hint is running, and this one gives way.
    if (m_destroyed || m_pulsingButton != nullptr) return;
    game::Progress* progress = modules()->progress();
    if (progress == nullptr) return;
    const game::ProgressDoctor* first = progress->doctors().getDoctor(1);
    // Goes on only if there is something to upgrade: doctor 1 exists and is at level 1 or below,
    // or a boost can be raised. With neither, the map is left unlocked and unchanged.
    if (!((first != nullptr && first->level() <= 1) || progress->canUpgradeBoost() != 0)) return;
    m_locked = true;
    disableButtonsExceptDoctors();
    if (iTutorial* tutorial = modules()->tutorial()) {
        tutorial->showTutorialStep(SCENE, completedLevel() + 1, 1, DOCTORS_STEP, getBtnDoctorsX(), getBtnDoctorsY());
    }
    liftBarButton(m_bar->btnDoctors());
}

void MenuScreen::showTutorialDoctors() {
    if (iTutorial* tutorial = modules() != nullptr ? modules()->tutorial() : nullptr) {
        tutorial->showTutorialStep(SCENE, completedLevel() + 1, 3, DOCTORS_STEP, getBtnDoctorsX(), getBtnDoctorsY());
    }
}

void MenuScreen::liftBarButton(core::Button* p_button) {
    iTutorial* tutorial = modules()->tutorial();
    if (tutorial == nullptr || p_button == nullptr || p_button->face() == nullptr) return;
    // Returns a button lifted earlier, so that at most one is out of the bar and m_pulsingButton
    // always names it.
    dropBarButton();
    // Moves the button out of the bar into the tutorial's own layer. dropBarButton has to undo
    // this, or the bar would be left without it.
    tutorial->addToBlackContainer(p_button->container());
    m_pulsingButton = p_button;
    m_bntTween = addActuator(BAR_PULSE_SECONDS, p_button->face(),
                             {base::prop(&core::iSprite::red, &core::iSprite::setRed, BAR_PULSE_COLOUR),
                              base::prop(&core::iSprite::green, &core::iSprite::setGreen, BAR_PULSE_COLOUR),
                              base::prop(&core::iSprite::blue, &core::iSprite::setBlue, BAR_PULSE_COLOUR)});
    // Runs back and forth without end until dropBarButton stops it. resetAfterStop then restores
    // the face's colours, which would otherwise freeze partway.
    if (core::Actuator* pulse = m_bntTween.live()) pulse->reflect().repeat(-1).resetAfterStop();
}

// Can be called at any time: without a pulse or a lifted button it changes nothing. The pulse is
// stopped first, while the face it colours is still in use.
void MenuScreen::dropBarButton() {
    if (core::Actuator* pulse = m_bntTween.live()) pulse->stop();
    m_bntTween = nullptr;
    if (m_pulsingButton == nullptr) return;
    GuiRequirements* bag = modules();
    if (bag != nullptr && bag->tutorial() != nullptr)
        bag->tutorial()->removeFromBlackContainer(m_pulsingButton->container());
    // Leaving the tutorial's layer does not put the button back in the bar, so it is added again
    // here. The check covers a call made when the content container is already gone.
    if (m_contentContainer) m_pulsingButton->addToContainer(m_contentContainer.get());
    m_pulsingButton = nullptr;
}

// --- level 12 ---

void MenuScreen::showClickLevel12() {
    // Applies between levels 11 and 12 only; with any other progress the call is ignored.
    if (m_destroyed || completedLevel() != 11) return;
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    LevelButton* button = levelButton(LEVEL12);
    const auto position = m_btnPositions.find(LEVEL12);
    if (tutorial == nullptr || button == nullptr || position == m_btnPositions.end()) return;
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    // The button leaves the scaled, scrolled map for the tutorial's layer, so its place is worked
    // out on the screen: at 1300 in a room 2000 wide, with scale 0.5 and the room at 100, x is 300
    // * 0.5 + 100 = 250.
    const double x = (position->second.first - m_map_width / 2.0) * guiScale + roomX();
    const double y = (position->second.second - m_map_height / 2.0) * guiScale + m_mapContainer->y();
    tutorial->addToBlackContainer(button->container());
    // Outside the map the button no longer inherits the interface scale, so it is multiplied in to
    // keep the size the same. undoLevel12Highlight divides it out again.
    button->setScale(guiScale * button->scaleX(), guiScale * button->scaleY());
    button->setPosition(x, y);
    tutorial->showTutorialStepIn(SCENE, completedLevel() + 1, 1, LEVEL12_STEP, x, y - button->height() / 2,
                                 tutorial->blackContainer(), 0);
}

// Reverses showClickLevel12 step by step: parent, position and scale. A change to one of the two
// methods needs its counterpart in the other.
void MenuScreen::undoLevel12Highlight(core::Button* p_tapped) {
    GuiRequirements* bag = modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    // The running step is the sign that the button is lifted. Without this test a normal tap would
    // divide the scale of a button that was never enlarged. It also has to come before the step is
    // stopped below.
    if (tutorial == nullptr || tutorial->step() != LEVEL12_STEP || p_tapped == nullptr) return;
    tutorial->closeSpecialDialog(false);
    tutorial->stopTutorialStep(LEVEL12_STEP);
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    tutorial->removeFromBlackContainer(p_tapped->container());
    p_tapped->addToContainer(m_btnContainer.get());
    // Back to room coordinates, since the screen position set for the highlight means nothing
    // inside the button container.
    const auto [x, y] = levelPoint(LEVEL12);
    p_tapped->setPosition(x, y);
    p_tapped->setScale(p_tapped->scaleX() / guiScale, p_tapped->scaleY() / guiScale);
    m_locked = false;
}

}  // namespace gui
