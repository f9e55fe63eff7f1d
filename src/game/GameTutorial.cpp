#include "game/GameTutorial.h"

#include <cmath>

#include "core/Switches.h"
#include "core/render/iPuppet.h"
#include "core/render/iScreen.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "game/Game.h"
#include "game/GameLevel.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/effects/GridConnectLines.h"
#include "game/iPlayerInput.h"
#include "game/iTutorial.h"
#include "game/input/TutorialBoard.h"

namespace game {

bool GameTutorial::on() const { return m_game->m_context.tutorial != nullptr && !core::Switches::isSOLVER; }

bool GameTutorial::pressPoint() const {
    const int level = m_game->m_level->id();
    const int generation = m_game->m_gameTurn.generateStep;
    if (level == 1) return generation == 1 || generation == 2;
    return generation == 1 && ((level >= 2 && level <= 6) || level == 8);
}

bool GameTutorial::releasePoint() const {
    const int level = m_game->m_level->id();
    const int generation = m_game->m_gameTurn.generateStep;
    if (level == 1) return generation == 1 || generation == 2;
    if (generation != 1) return false;
    if (level == 4) return m_wasBoostDialog;
    return level == 2 || level == 3 || level == 5 || level == 6;
}

void GameTutorial::step(int p_step, double p_delay, int p_order) {
    iTutorial::Step shown;
    shown.stageId = m_game->m_level->id();
    shown.order = p_order;
    shown.step = p_step;
    shown.delay = p_delay;
    if (p_step == 17 || p_step == 18) {
        shown.grid = &m_game->m_playerInput->grid();
        shown.connectLines = m_game->m_connectLines.get();
    }
    if (p_step == 26) shown.level = m_game->m_level->id();
    m_game->m_context.tutorial->showTutorialStep(shown);
}

void GameTutorial::show(bool p_showDialog) {
    if (!m_game->m_started || !on()) return;
    iTutorial& tutorial = *m_game->m_context.tutorial;
    const int level = m_game->m_level->id();
    const int generation = m_game->m_gameTurn.generateStep;
    if (p_showDialog && tutorial.showInGameDialog(level, generation)) {
        if (!m_listeningToDialog) {
            tutorial.signalOnCloseDialog.add(this, &GameTutorial::onCloseDialog);
            m_listeningToDialog = true;
        }
        m_game->pause();
    }
    setGrid();
    if (level == 1) {
        if (generation == 1) {
            step(17, 1.5);
            m_game->unPause();
        } else if (generation == 2) {
            step(18, 0, 2);
        } else if (generation <= 4) {
            m_game->m_playerInput->showTrail(5);
        } else {
            m_game->m_playerInput->showTrail();
        }
    }
    const int dialog = tutorial.inGameDialog();
    if ((dialog == 4 || dialog == 7) && !m_wasBoostDialog) {
        m_game->unPause();
        m_locked_by_boost = true;
        onCloseDialog();
    } else if (dialog == 5) {
        m_game->unPause();
    } else if (dialog == 6) {
        m_game->unPause();
        onCloseDialog();
    } else if (dialog >= 11 && dialog <= 13) {
        m_locked_dialogPowerUp = true;
        m_game->m_locked = true;
        m_game->unPause();
        step(26 + (dialog - 11), 0.75);
        m_game->m_actuators->addActuator(3.5)->onComplete(this, &GameTutorial::onDialogLockOver);
    }
    if ((level >= 2 && level <= 6 && generation >= 2) || level >= 7) m_game->m_playerInput->showTrail();
    if (level == 2 && generation == 1 && tutorial.inGameDialog() != 2) step(19, 0, 2);
    if (level == 3 && generation == 1) {
        m_game->unPause();
        step(20, 1.75);
    }
    if (level == 5 && generation == 1) step(22);
    if (m_wasBoostDialog) {
        if (level == 4) step(21, 1.75);
        if (level == 6) step(23, 0.75);
    }
    if (p_showDialog) {
        GridOperations board(m_game->m_playerInput->grid());
        struct BoardDialog {
            int level;
            const char* type;
            bool* shown;
        };
        for (const BoardDialog& entry :
             {BoardDialog{7, "jail", &m_was_blocked_dialog}, BoardDialog{9, "food", &m_was_food_dialog},
              BoardDialog{11, "egg", &m_was_egg_dialog}}) {
            if (level != entry.level || *entry.shown || board.getNumberOfType(entry.type) == 0) continue;
            *entry.shown = true;
            tutorial.showInGameDialog(level, 0);
            onCloseDialog();
        }
    }
}

void GameTutorial::onDialogLockOver() {
    m_locked_dialogPowerUp = false;
    m_game->m_locked = false;
}

void GameTutorial::setGrid() {
    if (!m_game->m_started || !on()) return;
    const int level = m_game->m_level->id();
    const int generation = m_game->m_gameTurn.generateStep;
    const TutorialBoard* board = TutorialBoard::find(level, generation);
    if (board == nullptr) return;
    Grid& grid = m_game->m_playerInput->grid();
    GridOperations(grid).setAlpha(0.25, 0, level == 3);
    for (const auto& [r, c] : board->cells) {
        if (GridTilePtr tile = grid.getTileOnPosition(r, c)) tile->setAlpha(1);
    }
}

void GameTutorial::onCloseDialog() {
    if (m_listeningToDialog && m_game->m_context.tutorial != nullptr) {
        m_game->m_context.tutorial->signalOnCloseDialog.remove(this, &GameTutorial::onCloseDialog);
        m_listeningToDialog = false;
    }
    if (!m_game->m_started || !on()) return;
    const int level = m_game->m_level->id();
    if (level == 4 && m_game->m_gameTurn.generateStep == 1 && !m_wasBoostDialog) {
        m_game->m_context.tutorial->hideBubble();
        m_game->m_actuators->addActuator(1.5)->onComplete(this, &GameTutorial::throwBoost, 0, 3);
    } else if (level == 6 && m_game->m_gameTurn.generateStep == 1 && !m_wasBoostDialog) {
        m_game->m_context.tutorial->hideBubble();
        m_game->m_actuators->addActuator(2)->onComplete(this, &GameTutorial::throwBoost, 4, 3);
    } else {
        m_game->unPause();
    }
}

void GameTutorial::throwBoost(int p_r, int p_c) {
    if (!m_game->m_started) return;
    GridTilePtr tile = m_game->m_playerInput->grid().getTileOnPosition(p_r, p_c);
    core::iDisplayObject* layer =
        m_game->m_context.tutorial != nullptr ? m_game->m_context.tutorial->container() : nullptr;
    const core::iScreen* screen = m_game->m_context.screen;
    // Without the boost the script expects (or anything to draw it on) the throw
    // is skipped and the lock lifts, so the input never stays closed.
    if (!tile || tile->boost() == nullptr || tile->item() == nullptr || layer == nullptr || screen == nullptr ||
        !core::Switches::isGRAPHIC_ON) {
        onBoostLanded(tile);
        return;
    }
    m_thrownClip = tile->item()->createTapPuppet();
    core::iPuppet& clip = *m_thrownClip;
    clip.removeFromContainer();
    clip.setVisible(true);
    clip.addToContainer(layer);
    const double guiScale = screen->guiScale();
    const double scale = clip.scaleX() * guiScale;
    clip.setScale(scale, scale);
    const int appHeight = screen->appHeight();
    clip.setPosition(THROW_START_X, std::trunc(appHeight - 56.25 - (appHeight / 2.0 + 20)) + screen->gameOffsetY());
    // The library's clock: it runs while the level is paused for the dialog.
    core::iDisplayObject* target = m_thrownClip.get();
    const double x = std::trunc(tile->icon_x() * guiScale);
    const double y = std::trunc((tile->icon_y() - screen->gameOffsetY()) * guiScale);
    core::QMActuator::create(target, THROW_S,
                             {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, x),
                              base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, y)})
        ->delay(THROW_DELAY_S)
        .onComplete(this, [this, tile] { onBoostLanded(tile); });
    core::QMActuator::create(target, THROW_GROW_S,
                             {base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, scale * 1.5),
                              base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, scale * 1.5)},
                             false)
        ->delay(THROW_DELAY_S)
        .reflect()
        .repeat(1);
}

void GameTutorial::onBoostLanded(GridTilePtr p_tile) {
    m_thrownClip = nullptr;
    if (!m_game->m_started) return;
    if (p_tile && p_tile->item() != nullptr && p_tile->boost() != nullptr) {
        p_tile->item()->setBoostPuppet();
        p_tile->item()->setIconPosition(p_tile->icon_x(), p_tile->icon_y());
    }
    onBoostThrown();
}

void GameTutorial::onBoostThrown() {
    if (!m_game->m_started) return;
    m_locked_by_boost = false;
    m_game->unPause();
    m_wasBoostDialog = true;
    show(false);
}

void GameTutorial::_destroy() { m_thrownClip = nullptr; }

}  // namespace game
