#include "gui/screens/game_screen/LevelGoalsTable.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Switches.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/progress/Progress.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/screens/GameScreen.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void LevelGoalsTable::request(core::Button*) {
    GameScreen& screen = *m_screen;
    game::Game* game = screen.m_game.live();
    if (game == nullptr) return;
    bool withDialog = true;
    iTutorial* tutorial = screen.modules()->tutorial();
    game::Progress* progress = screen.modules()->progress();
    if (tutorial != nullptr && tutorial->inGameDialog() == TutorialSteps::INGAME_DIALOG_2) {
        withDialog = false;
        tutorial->closeInGameDialog();
        tutorial->stopTutorialStep();
        if (progress != nullptr && progress->completed_level() < 20) {
            LevelUiStats::send(screen.modules(), screen.m_levelId, "goals");
        }
        if (!m_stats) {
            m_stats = true;
            LevelUiStats::sendData(
                screen.modules(),
                {{"stage_category", "level"}, {"stage_id", screen.m_levelId}, {"action", "popup"}, {"order_id", 1}});
        }
    }
    LevelUiStats::send(screen.modules(), screen.m_levelId, "goals");
    // One table at most: a request while one shows only keeps it.
    if (m_goalsTable) return;
    open(withDialog);
}

void LevelGoalsTable::showFirst() {
    game::Game* game = m_screen->m_game.live();
    if (core::Switches::isSOLVER || game == nullptr) return;
    // The first turn's table waits for a pause to end: hiding it would
    // otherwise unpause the level under the pause popup.
    if (game->paused()) {
        m_goalsTablePending = true;
        return;
    }
    if (!m_goalsTable) open(true);
}

bool LevelGoalsTable::openPending() {
    if (!m_goalsTablePending) return false;
    m_goalsTablePending = false;
    open(true);
    return true;
}

void LevelGoalsTable::open(bool p_withDialog) {
    GameScreen& screen = *m_screen;
    game::Game* game = screen.m_game.live();
    game::GameLevel* level = screen.m_level.live();
    if (game == nullptr || level == nullptr || !screen.m_hud || core::Switches::isSOLVER) return;
    m_withDialog = p_withDialog;
    std::vector<std::shared_ptr<game::LevelConditionDefinition>> goals;
    for (const auto& goal : level->definition().conditions()) goals.push_back(goal);
    m_goalsTable = screen.m_hud->makeGoalsTable(goals);
    if (!m_goalsTable) return;
    game->setIsGoalsTable(true);
    game->pause();
    core::iDisplayObject* table = m_goalsTable.api->container();
    if (screen.containers() != nullptr && screen.containers()->containerGUI != nullptr && table != nullptr) {
        screen.containers()->containerGUI->add(table);
    }
    if (iTutorial* tutorial = screen.modules()->tutorial()) tutorial->hide();
    m_ticksToUnlock = UNLOCK_MS;
    // The fade runs on the table's own tweens: destroying the table ends it.
    m_goalsTable.api->signalOnFaded().add(this, &LevelGoalsTable::hide);
    m_goalsTable.api->startFade(WAIT_S, FADE_S);
}

void LevelGoalsTable::hide() {
    if (!m_goalsTable) return;
    m_goalsTable = HudPart<iGoalsTable>{};
    GameScreen& screen = *m_screen;
    if (iTutorial* tutorial = screen.modules()->tutorial()) tutorial->show();
    game::Game* game = screen.m_game.live();
    if (game == nullptr) return;
    game->setIsGoalsTable(false);
    game->unPause();
    game->showTutorial(m_withDialog);
    screen.onPauseEnded();
}

void LevelGoalsTable::onUpdate(int p_milliseconds) {
    if (!m_goalsTable && m_ticksToUnlock > 0) m_ticksToUnlock = std::max(0, m_ticksToUnlock - p_milliseconds);
}

void LevelGoalsTable::endLevel() {
    dropPending();
    m_goalsTable = HudPart<iGoalsTable>{};
}

}  // namespace gui
