/*
 * Opens the goals table over the level, pauses the game while it is up, and resumes when it is
 * gone. Both the tap and the first turn end in open, which pauses and starts the fade; the table's
 * faded signal then leads to hide, which unpauses and hands over to the tutorial. A first table
 * that meets a paused game is only remembered, and openPending opens it later.
 */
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
#include "gui/GuiRequirements.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/screens/game_screen/iLevelHost.h"
#include "gui/tutorial/TutorialSteps.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

void LevelGoalsTable::request(core::Button*) {
    game::Game* game = m_host.game();
    if (game == nullptr) return;
    bool withDialog = true;
    iTutorial* tutorial = m_host.services()->tutorial();
    game::Progress* progress = m_host.services()->progress();
    if (tutorial != nullptr && tutorial->inGameDialog() == TutorialSteps::INGAME_DIALOG_2) {
        // The tutorial's dialog is closed right here, so hide will later pass false to
        // showTutorial.
        withDialog = false;
        tutorial->closeInGameDialog();
        tutorial->stopTutorialStep();
        if (progress != nullptr && progress->completed_level() < 20) {
            LevelUiStats::send(m_host.services(), m_host.levelId(), "goals");
        }
        // This flag belongs to the object and endLevel does not reset it, so the event goes out
        // once per object, not once per level.
        if (!m_stats) {
            m_stats = true;
            LevelUiStats::sendData(
                m_host.services(),
                {{"stage_category", "level"}, {"stage_id", m_host.levelId()}, {"action", "popup"}, {"order_id", 1}});
        }
    }
    LevelUiStats::send(m_host.services(), m_host.levelId(), "goals");
    // One table at most: a request while one shows only keeps it.
    if (m_goalsTable) return;
    open(withDialog);
}

void LevelGoalsTable::showFirst() {
    game::Game* game = m_host.game();
    if (core::Switches::isSOLVER || game == nullptr) return;
    // The first turn's table waits for a pause to end: hiding it would
    // otherwise unpause the level under the pause popup.
    if (game->paused()) {
        m_goalsTablePending = true;
        return;
    }
    if (!m_goalsTable) open(true);
}

// True means that a table was waiting, not that one is now on screen, as open can still return
// without making it. The flag is cleared first, so each waiting table is tried once.
bool LevelGoalsTable::openPending() {
    if (!m_goalsTablePending) return false;
    m_goalsTablePending = false;
    open(true);
    return true;
}

void LevelGoalsTable::open(bool p_withDialog) {
    game::Game* game = m_host.game();
    game::GameLevel* level = m_host.level();
    if (game == nullptr || level == nullptr || !m_host.hud() || core::Switches::isSOLVER) return;
    m_withDialog = p_withDialog;
    std::vector<std::shared_ptr<game::LevelConditionDefinition>> goals;
    for (const auto& goal : level->definition().conditions()) goals.push_back(goal);
    m_goalsTable = m_host.hud()->makeGoalsTable(goals);
    // The factory may hand back an empty part. Leaving before the pause matters, because without a
    // table no faded signal would come to unpause the game.
    if (!m_goalsTable) return;
    game->setIsGoalsTable(true);
    game->pause();
    core::iDisplayObject* table = m_goalsTable.api->container();
    if (m_host.containers() != nullptr && m_host.containers()->containerGUI != nullptr && table != nullptr) {
        m_host.containers()->containerGUI->add(table);
    }
    if (iTutorial* tutorial = m_host.services()->tutorial()) tutorial->hide();
    // The countdown is loaded now but stands still while the table is up; onUpdate runs it down
    // only after hide. With 2 ms loaded, a tick of 16 ms gives max(0, 2 - 16) = 0, so the first
    // longer tick ends the guard.
    m_ticksToUnlock = UNLOCK_MS;
    // The fade runs on the table's own tweens: destroying the table ends it.
    m_goalsTable.api->signalOnFaded().add(this, &LevelGoalsTable::hide);
    m_goalsTable.api->startFade(WAIT_S, FADE_S);
}

void LevelGoalsTable::hide() {
    if (!m_goalsTable) return;
    // The part is emptied before the calls below, so whatever they reach already sees shown() as
    // false.
    m_goalsTable = HudPart<iGoalsTable>{};
    if (iTutorial* tutorial = m_host.services()->tutorial()) tutorial->show();
    game::Game* game = m_host.game();
    if (game == nullptr) return;
    game->setIsGoalsTable(false);
    game->unPause();
    game->showTutorial(m_withDialog);
    m_host.onPauseEnded();
}

void LevelGoalsTable::onUpdate(int p_milliseconds) {
    if (!m_goalsTable && m_ticksToUnlock > 0) m_ticksToUnlock = std::max(0, m_ticksToUnlock - p_milliseconds);
}

// Drops the table without the steps of hide: the game's pause state, its goals-table flag and the
// tutorial are left as they are.
void LevelGoalsTable::endLevel() {
    dropPending();
    m_goalsTable = HudPart<iGoalsTable>{};
}

}  // namespace gui
