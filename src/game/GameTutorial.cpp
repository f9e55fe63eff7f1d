/*
 * Plays the guided opening of a level, chosen by the level id and the current generateStep. show()
 * is the centre: it opens dialogs, dims the board, sends hands to the guide and pauses or locks
 * the host. Where a boost is thrown, control runs from show() through onCloseDialog(),
 * throwBoost(), onBoostLanded() and onBoostThrown(), which calls show(false) for the hand that
 * follows. Waits on m_parts.delays advance only while the level is unpaused, so the pause has to
 * be lifted before one can end.
 */
#include "game/GameTutorial.h"

#include <cmath>

#include "core/Switches.h"
#include "core/render/iPuppet.h"
#include "core/render/iScreen.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "game/GameTurn.h"
#include "game/LevelTutorialSteps.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/grid/effects/GridConnectLines.h"
#include "game/iPlayedLevel.h"
#include "game/iPlayerInput.h"
#include "game/iTutorial.h"
#include "game/input/TutorialBoard.h"

namespace game {

namespace {

using Steps = LevelTutorialSteps;

// The hand of a first generation, by level; the level's dialog (if any) came first.
struct FirstHand {
    int level;
    int step;
    double delay;
    int order;
    // The level plays on under its dialog.
    bool unPause;
};
constexpr FirstHand FIRST_HANDS[] = {
    {2, Steps::STEP_GRID_HAND_L2S1, 0, 2, false},
    {3, Steps::STEP_GRID_HAND_L3S1, 1.75, 1, true},
    {5, Steps::STEP_GRID_HAND_L5S1, 0, 1, false},
};

// The levels whose doctor throws a boost onto the board once the first dialog
// has closed, and the hand that follows its landing.
struct BoostThrow {
    int level;
    double wait;
    int r;
    int c;
    int handStep;
    double handDelay;
};
// In level 4, throwBoost() runs for row 0, column 3 after 1.5 s on the level's clock, the clip
// lands 0.2 + 0.8 = 1 s later, and the hand is then requested with a delay of 1.75.
constexpr BoostThrow BOOST_THROWS[] = {
    {4, 1.5, 0, 3, Steps::STEP_GRID_HAND_L4S1, 1.75},
    {6, 2, 4, 3, Steps::STEP_GRID_HAND_L6S1, 0.75},
};

// Each power-up dialog and the hand that drags its power-up onto the board.
struct PowerUpHand {
    int dialog;
    int step;
};
constexpr PowerUpHand POWER_UP_HANDS[] = {
    {Steps::INGAME_DIALOG_11, Steps::STEP_GRID_HAND_L8S1},
    {Steps::INGAME_DIALOG_12, Steps::STEP_GRID_HAND_L19S1},
    {Steps::INGAME_DIALOG_13, Steps::STEP_GRID_HAND_L26S1},
};

const BoostThrow* boostThrowOf(int p_level) {
    for (const BoostThrow& entry : BOOST_THROWS) {
        if (entry.level == p_level) return &entry;
    }
    return nullptr;
}

}  // namespace

bool GameTutorial::isPowerUpDialog(int p_dialog) {
    for (const PowerUpHand& entry : POWER_UP_HANDS) {
        if (entry.dialog == p_dialog) return true;
    }
    return false;
}

// step() uses the guide unchecked and relies on show() having passed this test.
bool GameTutorial::on() const { return m_parts.guide != nullptr && !core::Switches::isSOLVER; }

// Level 7 has no such point, and level 8 has one for the press but none in releasePoint().
bool GameTutorial::pressPoint() const {
    const int level = m_parts.levelId;
    const int generation = m_parts.turn.generateStep;
    if (level == 1) return generation == 1 || generation == 2;
    return generation == 1 && ((level >= 2 && level <= 6) || level == 8);
}

bool GameTutorial::releasePoint() const {
    const int level = m_parts.levelId;
    const int generation = m_parts.turn.generateStep;
    if (level == 1) return generation == 1 || generation == 2;
    if (generation != 1) return false;
    // In level 4 a release counts only after onBoostThrown() has set the flag, because the hand is
    // not requested before that.
    if (level == 4) return m_wasBoostDialog;
    return level == 2 || level == 3 || level == 5 || level == 6;
}

void GameTutorial::step(int p_step, double p_delay, int p_order) {
    iTutorial::Step shown;
    shown.stageId = m_parts.levelId;
    shown.order = p_order;
    shown.step = p_step;
    shown.delay = p_delay;
    // The first hands draw the chain over the board's own tiles.
    if (p_step == Steps::STEP_GRID_HAND_L1S1 || p_step == Steps::STEP_GRID_HAND_L1S2) {
        shown.grid = &m_parts.input.grid();
        shown.connectLines = m_parts.connectLines;
    }
    if (p_step == Steps::STEP_GRID_HAND_L8S1) shown.level = m_parts.levelId;
    m_parts.guide->showTutorialStep(shown);
}

// With p_showDialog false, as onBoostThrown() passes it, neither the generation's dialog nor the
// dialogs about jail, food and egg are opened.
void GameTutorial::show(bool p_showDialog) {
    if (!m_host.running() || !on()) return;
    iTutorial& tutorial = *m_parts.guide;
    const int level = m_parts.levelId;
    const int generation = m_parts.turn.generateStep;
    if (p_showDialog && tutorial.showInGameDialog(level, generation)) {
        if (!m_listeningToDialog) {
            tutorial.signalOnCloseDialog.add(this, &GameTutorial::onCloseDialog);
            m_listeningToDialog = true;
        }
        m_host.pause();
    }
    setGrid();
    if (level == 1) {
        if (generation == 1) {
            step(Steps::STEP_GRID_HAND_L1S1, 1.5);
            m_host.unPause();
        } else if (generation == 2) {
            step(Steps::STEP_GRID_HAND_L1S2, 0, 2);
        } else if (generation <= 4) {
            m_parts.input.showTrail(5);
        } else {
            m_parts.input.showTrail();
        }
    }
    // The guide may still report dialog 4 or 7 when show(false) comes through here. Without the
    // m_wasBoostDialog test, m_locked_by_boost would be set again, and onCloseDialog() would start
    // no second throw whose landing could clear it.
    const int dialog = tutorial.inGameDialog();
    if ((dialog == Steps::INGAME_DIALOG_4 || dialog == Steps::INGAME_DIALOG_7) && !m_wasBoostDialog) {
        // The boost throw starts at once and holds the board until it lands.
        m_host.unPause();
        m_locked_by_boost = true;
        onCloseDialog();
    } else if (dialog == Steps::INGAME_DIALOG_5) {
        m_host.unPause();
    } else if (dialog == Steps::INGAME_DIALOG_6) {
        m_host.unPause();
        onCloseDialog();
    } else {
        for (const PowerUpHand& entry : POWER_UP_HANDS) {
            if (entry.dialog != dialog) continue;
            m_locked_dialogPowerUp = true;
            // The lock takes over from the pause: input stays shut while the level's clock runs,
            // which the 3.5 s wait below needs in order to end. The hand is asked for after 0.75
            // s, so it has about 2.75 s before the board opens.
            m_host.setLocked(true);
            m_host.unPause();
            step(entry.step, POWER_UP_HAND_DELAY_S);
            m_parts.delays.addActuator(POWER_UP_LOCK_S)->onComplete(this, &GameTutorial::onDialogLockOver);
        }
    }
    // Levels 2 to 6 go without the trail in generation 1, which belongs to their scripted hands;
    // from level 7 on it appears even beside a power-up hand.
    if ((level >= 2 && level <= 6 && generation >= 2) || level >= 7) m_parts.input.showTrail();
    if (generation == 1) {
        for (const FirstHand& hand : FIRST_HANDS) {
            if (hand.level != level) continue;
            // Level 2's hand waits for the goals its dialog points at.
            if (hand.step == Steps::STEP_GRID_HAND_L2S1 && tutorial.inGameDialog() == Steps::INGAME_DIALOG_2) continue;
            if (hand.unPause) m_host.unPause();
            step(hand.step, hand.delay, hand.order);
        }
    }
    // The flag stays set until resetBoostDialog(), so each pass before that asks for the hand
    // again.
    if (m_wasBoostDialog) {
        if (const BoostThrow* thrown = boostThrowOf(level)) step(thrown->handStep, thrown->handDelay);
    }
    if (p_showDialog) {
        GridOperations board(m_parts.input.grid());
        struct BoardDialog {
            int level;
            const char* type;
            bool* shown;
        };
        // A dialog waits for the first pass in its level that finds its type on the board, and its
        // flag then keeps it from returning. onCloseDialog() is called directly instead of waiting
        // for the guide's signal.
        for (const BoardDialog& entry : {BoardDialog{Steps::LEVEL_OF_BLOCK, "jail", &m_was_blocked_dialog},
                                         BoardDialog{Steps::LEVEL_OF_EATER, "food", &m_was_food_dialog},
                                         BoardDialog{Steps::LEVEL_OF_EGG, "egg", &m_was_egg_dialog}}) {
            if (level != entry.level || *entry.shown || board.getNumberOfType(entry.type) == 0) continue;
            *entry.shown = true;
            tutorial.showInGameDialog(level, 0);
            onCloseDialog();
        }
    }
}

void GameTutorial::onDialogLockOver() {
    m_locked_dialogPowerUp = false;
    m_host.setLocked(false);
}

// Dimming has to come before the step's cells are set back to 1, or they would be dimmed too.
// Without a TutorialBoard for this level and generation the opacity stays as it is, and a cell
// without a tile is passed over.
void GameTutorial::setGrid() {
    if (!m_host.running() || !on()) return;
    const int level = m_parts.levelId;
    const TutorialBoard* board = TutorialBoard::find(level, m_parts.turn.generateStep);
    if (board == nullptr) return;
    Grid& grid = m_parts.input.grid();
    GridOperations(grid).setAlpha(0.25, 0, level == 3);
    for (const auto& [r, c] : board->cells) {
        if (GridTilePtr tile = grid.getTileOnPosition(r, c)) tile->setAlpha(1);
    }
}

// Serves as the guide's close handler and as a direct call from show(). The handler is detached
// before the running check, so that the flag and the registration stay in step even when the level
// has stopped.
void GameTutorial::onCloseDialog() {
    if (m_listeningToDialog && m_parts.guide != nullptr) {
        m_parts.guide->signalOnCloseDialog.remove(this, &GameTutorial::onCloseDialog);
        m_listeningToDialog = false;
    }
    if (!m_host.running() || !on()) return;
    const BoostThrow* thrown = boostThrowOf(m_parts.levelId);
    if (thrown != nullptr && m_parts.turn.generateStep == 1 && !m_wasBoostDialog) {
        m_parts.guide->hideBubble();
        m_parts.delays.addActuator(thrown->wait)->onComplete(this, &GameTutorial::throwBoost, thrown->r, thrown->c);
    } else {
        m_host.unPause();
    }
}

void GameTutorial::throwBoost(int p_r, int p_c) {
    if (!m_host.running()) return;
    // The cell is looked up after the wait, not when the throw was scheduled, so its present
    // contents decide whether there is anything to throw.
    GridTilePtr tile = m_parts.input.grid().getTileOnPosition(p_r, p_c);
    core::iDisplayObject* layer = m_parts.guide != nullptr ? m_parts.guide->container() : nullptr;
    const core::iScreen* screen = m_parts.screen;
    // Without the boost the script expects (or anything to draw it on) the throw
    // is skipped and the lock lifts, so the input never stays closed.
    if (!tile || tile->boost() == nullptr || tile->item() == nullptr || layer == nullptr || screen == nullptr ||
        !core::Switches::isGRAPHIC_ON) {
        onBoostLanded(tile);
        return;
    }
    m_thrownClip = tile->item()->createTapPuppet();
    core::iPuppet& clip = *m_thrownClip;
    // The clip moves from its own container into the guide's layer, so its scale and its target
    // position are both multiplied by guiScale here.
    clip.removeFromContainer();
    clip.setVisible(true);
    clip.addToContainer(layer);
    const double guiScale = screen->guiScale();
    const double scale = clip.scaleX() * guiScale;
    clip.setScale(scale, scale);
    const int appHeight = screen->appHeight();
    // With an appHeight of 566 this is 566 - 56.25 - 303 = 206.75, cut to 206, before gameOffsetY
    // is added.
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

// Ends a real flight as well as a skipped throw, so p_tile may be null or lack its item or boost;
// the script moves on in either case. The clip is released before the running check, so it goes
// even if the level has stopped.
void GameTutorial::onBoostLanded(GridTilePtr p_tile) {
    m_thrownClip = nullptr;
    if (!m_host.running()) return;
    if (p_tile && p_tile->item() != nullptr && p_tile->boost() != nullptr) {
        p_tile->item()->setBoostPuppet();
        p_tile->item()->setIconPosition(p_tile->icon_x(), p_tile->icon_y());
    }
    onBoostThrown();
}

void GameTutorial::onBoostThrown() {
    if (!m_host.running()) return;
    m_locked_by_boost = false;
    m_host.unPause();
    // Must be set before show(false), which reads it to request the hand and to avoid locking the
    // board again.
    m_wasBoostDialog = true;
    show(false);
}

void GameTutorial::_destroy() { m_thrownClip = nullptr; }

}  // namespace game
