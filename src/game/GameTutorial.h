// The scripted tutorial of a played level's first generations: the hands that
// show a chain, the doctors' dialogs, the board dimmed to the cells of a step
// and, in levels 4 and 6, the boost thrown from the doctor's corner onto the
// board. It is a part of its `Game`, which it pauses and locks.
#pragma once

#include "base/Object.h"
#include "game/grid/GridTile.h"

namespace core {
class Actuators;
class iPuppet;
class iScreen;
}  // namespace core

namespace game {

class GridConnectLines;
struct GameTurn;
class iPlayedLevel;
class iPlayerInput;
class iTutorial;

class GameTutorial : public base::Object {
public:
    // The scripted boost throw: from the doctor's corner onto its cell.
    static constexpr double THROW_START_X = 32;
    static constexpr double THROW_DELAY_S = 0.2;
    static constexpr double THROW_S = 0.8;
    static constexpr double THROW_GROW_S = 0.5;
    // A power-up dialog's hand comes this late, and the board stays shut this long.
    static constexpr double POWER_UP_HAND_DELAY_S = 0.75;
    static constexpr double POWER_UP_LOCK_S = 3.5;

    // What the script works on besides the level itself, all outliving it.
    struct Parts {
        // The guide; none for the solver.
        iTutorial* guide = nullptr;
        const core::iScreen* screen = nullptr;
        int levelId = 0;
        const GameTurn& turn;
        iPlayerInput& input;
        // The level's own chain lines, which the first hands draw with; none without graphics.
        GridConnectLines* connectLines = nullptr;
        // The level's own clock, which stops while it is paused.
        core::Actuators& delays;
    };

    GameTutorial(iPlayedLevel& p_host, Parts p_parts) : m_host(p_host), m_parts(p_parts) {}

    // Whether the level plays its tutorial (never for the solver).
    bool on() const;
    // Whether a press or release of the current generation ends or moves on a step.
    bool pressPoint() const;
    bool releasePoint() const;
    // The triggers of the current generation.
    void show(bool p_showDialog);
    void setGrid();
    void onCloseDialog();
    // A new turn waits for the boost dialog again.
    void resetBoostDialog() { m_wasBoostDialog = false; }

    // The thrown boost holds the board until it lands; a power-up dialog for a moment.
    bool lockedByBoost() const { return m_locked_by_boost; }
    bool lockedByPowerUpDialog() const { return m_locked_dialogPowerUp; }
    // Whether that dialog is one of those that show a power-up's hand.
    static bool isPowerUpDialog(int p_dialog);

protected:
    void _destroy() override;

private:
    void step(int p_step, double p_delay = 0, int p_order = 1);
    void throwBoost(int p_r, int p_c);
    void onBoostLanded(GridTilePtr p_tile);
    void onBoostThrown();
    void onDialogLockOver();

    iPlayedLevel& m_host;
    Parts m_parts;
    // The boost clip thrown onto the board in levels 4 and 6.
    base::Owned<core::iPuppet> m_thrownClip;
    bool m_locked_by_boost = false;
    bool m_locked_dialogPowerUp = false;
    bool m_wasBoostDialog = false;
    bool m_was_blocked_dialog = false;
    bool m_was_food_dialog = false;
    bool m_was_egg_dialog = false;
    bool m_listeningToDialog = false;
};

}  // namespace game
