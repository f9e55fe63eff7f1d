#include "gui/screens/menu_screen/MapGuide.h"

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

MapGuide::MapGuide(MenuScreen& p_screen) : m_screen(&p_screen) {}

MapGuide::~MapGuide() = default;

void MapGuide::_destroy() { dropBarButton(); }

void MapGuide::initTutorial() {
    if (m_screen->m_destroyed) return;
    GuiRequirements* bag = m_screen->modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    const int completed = m_screen->completedLevel();
    const int start = m_screen->m_diseaseDefinition ? m_screen->m_diseaseDefinition->start_level : 1;

    // 1. The avatar stands at the level just won, and the scroll walks it on.
    if (completed > 1 && !m_screen->m_avatar) {
        const int at = (completed + 1 == start || !m_screen->m_show_tutorial) ? completed + 1 : completed;
        m_screen->createAvatarAt(at);
    }
    // 2. to 5.
    m_screen->m_locked = false;
    m_screen->m_npc_scrolling = false;
    if (m_screen->m_bar->btnDoctors() != nullptr) {
        m_screen->m_bar->refreshBarVisibility();
        m_screen->initButtons();
        m_screen->enableButtons();
    }
    m_screen->initNextButton();
    if (m_screen->m_show_tutorial || (completed == 0 && core::Metadata::getDialog(1) == 0))
        m_screen->sendSceneOrderEvent(SCENE, 1);
    m_screen->m_bar->refreshNotifications();
    // 6. Cured patients stay cured.
    for (const auto& npc : m_screen->m_mapNPCs) {
        if (npc->hasSecondAnimation() && completed >= npc->level() && MapStory::storyTextOf(npc->id()) != 0 &&
            core::Metadata::getText(MapStory::storyTextOf(npc->id())) != 0) {
            npc->setState("idle", true);
        }
    }
    // 7. The intro of the first run.
    double delay = MenuScreen::SHOW_DELAY;
    const bool introDue = core::SessionData::read("was_intro") != "1" && completed == 0;
    if (introDue) {
        m_screen->m_locked = true;
        m_screen->m_playing_intro = true;
        if (core::Switches::GAME_ENABLED) {
            m_screen->signalShowIntro.dispatch();
        } else {
            m_screen->signalShowInfo.dispatch();
        }
        if (m_screen->m_destroyed) return;
    }
    // 8. Dialogs come on the first show and after a new level.
    if (m_screen->m_showState == "initialize" || m_screen->m_show_tutorial) {
        if (completed == 0 && core::Metadata::getDialog(1) != 0 && !introDue) {
            m_screen->signalOnSelectLevel.dispatch(m_screen->m_currentDisease, 1, true);
            if (m_screen->m_destroyed) return;
        }
        if (m_screen->m_showState == "initialize" && completed != 0) delay = 0;
        if (tutorial != nullptr) {
            if (tutorial->showMenuDialog(delay, 0, m_screen->m_currentDisease)) m_screen->m_locked = true;
            if (completed == 15 && m_screen->m_currentDisease == 2 &&
                tutorial->showMenuDialog(delay, TutorialSteps::DIALOG_21))
                m_screen->m_locked = true;
        }
        if (completed == 4 && !core::FacebookSession::fb_linked() && core::Session::platform() != "facebook") {
            m_screen->addActuator(MenuScreen::SOCIAL_OFFER_DELAY).live()->onComplete(this, &MapGuide::offerSocialLogin);
        }
    }
    // 9. The hint at the next level, or the next level by itself.
    m_screen->m_auto_play_level = false;
    if (!m_screen->m_show_tutorial) {
        if ((completed >= 1 && completed <= 5) || (completed == 0 && m_screen->m_showState != "initialize")) {
            m_screen->addActuator(0).live()->onComplete(this, &MapGuide::showClickLevel, completed + 1);
        }
    } else {
        const int end = m_screen->m_diseaseDefinition ? m_screen->m_diseaseDefinition->end_level : 0;
        const bool excluded =
            std::find(std::begin(NO_AUTO_PLAY), std::end(NO_AUTO_PLAY), completed) != std::end(NO_AUTO_PLAY);
        m_screen->m_auto_play_level =
            completed < end && !excluded && !isNPCLevel(completed) && !isBoostLevel(completed);
    }
    // 10. The story of the moment.
    m_screen->initTutorialText();
    if (m_screen->m_destroyed) return;
    // 11. Back where the player left the room.
    if (m_screen->m_last_positionX != 0) m_screen->setRoomX(m_screen->restrictPosition(m_screen->m_last_positionX));
    // 12. The walk to the new level.
    if (m_screen->m_show_tutorial) {
        m_screen->scrollToLevel(true);
        m_screen->m_show_tutorial = false;
        if (bag != nullptr && bag->soundSystem() != nullptr) bag->soundSystem()->playFx(NEW_LEVEL_SOUND);
    }
}

void MapGuide::offerSocialLogin() {
    m_screen->sendSceneOrderEvent("popup", 1);
    m_screen->onBtnGifts();
}

bool MapGuide::isNPCLevel(int p_level) const {
    GuiRequirements* bag = m_screen->modules();
    if (bag == nullptr || bag->definitionsSystem() == nullptr || !bag->definitionsSystem()->npcDefinitions()) {
        return false;
    }
    for (const auto& npc : bag->definitionsSystem()->npcDefinitions()->all()) {
        if (npc->level == p_level) return true;
    }
    return false;
}

bool MapGuide::isBoostLevel(int p_level) const {
    GuiRequirements* bag = m_screen->modules();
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
    if (m_screen->m_destroyed || !m_screen->m_auto_play_level) return;
    m_screen->m_auto_play_level = false;
    m_screen->signalOnSelectLevel.dispatch(m_screen->m_currentDisease, p_level, true);
}

void MapGuide::showClickLevel(int p_level) {
    if (m_screen->m_destroyed) return;
    iTutorial* tutorial = m_screen->modules() != nullptr ? m_screen->modules()->tutorial() : nullptr;
    LevelButton* button = m_screen->levelButton(p_level);
    const auto position = m_screen->m_btnPositions.find(p_level);
    if (tutorial == nullptr || button == nullptr || position == m_screen->m_btnPositions.end()) return;
    const int x = base::truncate(position->second.first - m_screen->m_map_width / 2.0);
    const int y = base::truncate(position->second.second - button->height() / 2 * m_screen->m_mapBGScale -
                                 m_screen->m_map_height / 2.0);
    tutorial->showTutorialStepIn(SCENE, m_screen->completedLevel() + 1, 1, LEVEL_STEP, x, y,
                                 m_screen->m_mapContainer.get(), 0.5);
}

void MapGuide::onEndIntro() {
    m_screen->m_locked = false;
    m_screen->m_playing_intro = false;
    m_screen->signalOnSelectLevel.dispatch(m_screen->m_currentDisease, 1, true);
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
            m_screen->showDoctorText(2, false);
            break;
        case TutorialSteps::DIALOG_18:
            m_screen->showDoctorText(4, false);
            break;
        case TutorialSteps::DIALOG_19:
            m_screen->showDoctorText(6, false);
            break;
        case TutorialSteps::DIALOG_20:
            m_screen->showDiseaseText(8, true);
            break;
        case TutorialSteps::DIALOG_23:
            m_screen->showDoctorText(9, true);
            break;
        case TutorialSteps::DIALOG_14:
            m_screen->addActuator(MenuScreen::DOCTORS_INTRO_DELAY)
                .live()
                ->onComplete(this, &MapGuide::onCloseMenuDialog14);
            break;
        default:
            break;
    }
    if (p_dialog == TutorialSteps::DIALOG_5 || p_dialog == TutorialSteps::DIALOG_16 ||
        p_dialog == TutorialSteps::DIALOG_18 || p_dialog == TutorialSteps::DIALOG_19 ||
        p_dialog == TutorialSteps::DIALOG_20 || p_dialog == TutorialSteps::DIALOG_21 ||
        p_dialog == TutorialSteps::DIALOG_23) {
        m_screen->m_locked = false;
    }
}

void MapGuide::startCardsIntroduction() {
    m_screen->m_locked = true;
    m_screen->m_bar->btnCards()->setVisible(false);
    m_screen->disableButtonsExceptCards();
    if (iTutorial* tutorial = m_screen->modules()->tutorial()) tutorial->showMenuDialog(0, TutorialSteps::DIALOG_8);
    m_screen->addActuator(MenuScreen::CARDS_INTRO_DELAY).live()->onComplete(this, &MapGuide::onCloseMenuDialog8);
}

void MapGuide::onCloseMenuDialog8() {
    if (m_screen->m_destroyed) return;
    m_screen->m_bar->btnCards()->setVisible(true);
    if (iTutorial* tutorial = m_screen->modules()->tutorial()) {
        tutorial->showTutorialStep(SCENE, m_screen->completedLevel() + 1, 1, CARDS_STEP, m_screen->getBtnCardsX(),
                                   m_screen->getBtnCardsY());
    }
    liftBarButton(m_screen->m_bar->btnCards());
}

void MapGuide::onCloseMenuDialog14() {
    if (m_pulsingButton != nullptr) return;
    game::Progress* progress = m_screen->modules()->progress();
    if (progress == nullptr) return;
    const game::ProgressDoctor* first = progress->doctors().getDoctor(1);
    if (!((first != nullptr && first->level() <= 1) || progress->canUpgradeBoost() != 0)) return;
    m_screen->m_locked = true;
    m_screen->disableButtonsExceptDoctors();
    if (iTutorial* tutorial = m_screen->modules()->tutorial()) {
        tutorial->showTutorialStep(SCENE, m_screen->completedLevel() + 1, 1, DOCTORS_STEP, m_screen->getBtnDoctorsX(),
                                   m_screen->getBtnDoctorsY());
    }
    liftBarButton(m_screen->m_bar->btnDoctors());
}

void MapGuide::showTutorialDoctors() {
    if (iTutorial* tutorial = m_screen->modules() != nullptr ? m_screen->modules()->tutorial() : nullptr) {
        tutorial->showTutorialStep(SCENE, m_screen->completedLevel() + 1, 3, DOCTORS_STEP, m_screen->getBtnDoctorsX(),
                                   m_screen->getBtnDoctorsY());
    }
}

void MapGuide::liftBarButton(core::Button* p_button) {
    iTutorial* tutorial = m_screen->modules()->tutorial();
    if (tutorial == nullptr || p_button == nullptr || p_button->face() == nullptr) return;
    dropBarButton();
    tutorial->addToBlackContainer(p_button->container());
    m_pulsingButton = p_button;
    m_bntTween = m_screen->addActuator(
        MenuScreen::BAR_PULSE_SECONDS, p_button->face(),
        {base::prop(&core::iSprite::red, &core::iSprite::setRed, MenuScreen::BAR_PULSE_COLOUR),
         base::prop(&core::iSprite::green, &core::iSprite::setGreen, MenuScreen::BAR_PULSE_COLOUR),
         base::prop(&core::iSprite::blue, &core::iSprite::setBlue, MenuScreen::BAR_PULSE_COLOUR)});
    if (core::Actuator* pulse = m_bntTween.live()) pulse->reflect().repeat(-1).resetAfterStop();
}

void MapGuide::dropBarButton() {
    if (core::Actuator* pulse = m_bntTween.live()) pulse->stop();
    m_bntTween = nullptr;
    if (m_pulsingButton == nullptr) return;
    GuiRequirements* bag = m_screen->modules();
    if (bag != nullptr && bag->tutorial() != nullptr)
        bag->tutorial()->removeFromBlackContainer(m_pulsingButton->container());
    if (m_screen->m_contentContainer) m_pulsingButton->addToContainer(m_screen->m_contentContainer.get());
    m_pulsingButton = nullptr;
}

// --- level 12 ---

void MapGuide::showClickLevel12() {
    if (m_screen->m_destroyed || m_screen->completedLevel() != 11) return;
    GuiRequirements* bag = m_screen->modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    LevelButton* button = m_screen->levelButton(LEVEL12);
    const auto position = m_screen->m_btnPositions.find(LEVEL12);
    if (tutorial == nullptr || button == nullptr || position == m_screen->m_btnPositions.end()) return;
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    const double x = (position->second.first - m_screen->m_map_width / 2.0) * guiScale + m_screen->roomX();
    const double y =
        (position->second.second - m_screen->m_map_height / 2.0) * guiScale + m_screen->m_mapContainer->y();
    tutorial->addToBlackContainer(button->container());
    button->setScale(guiScale * button->scaleX(), guiScale * button->scaleY());
    button->setPosition(x, y);
    tutorial->showTutorialStepIn(SCENE, m_screen->completedLevel() + 1, 1, LEVEL12_STEP, x, y - button->height() / 2,
                                 tutorial->blackContainer(), 0);
}

void MapGuide::undoLevel12Highlight(core::Button* p_tapped) {
    GuiRequirements* bag = m_screen->modules();
    iTutorial* tutorial = bag != nullptr ? bag->tutorial() : nullptr;
    if (tutorial == nullptr || tutorial->step() != LEVEL12_STEP || p_tapped == nullptr) return;
    tutorial->closeSpecialDialog(false);
    tutorial->stopTutorialStep(LEVEL12_STEP);
    const double guiScale = bag->screen() != nullptr ? bag->screen()->guiScale() : 1;
    tutorial->removeFromBlackContainer(p_tapped->container());
    p_tapped->addToContainer(m_screen->m_btnContainer.get());
    const auto [x, y] = m_screen->levelPoint(LEVEL12);
    p_tapped->setPosition(x, y);
    p_tapped->setScale(p_tapped->scaleX() / guiScale, p_tapped->scaleY() / guiScale);
    m_screen->m_locked = false;
}

}  // namespace gui
