// The power-ups of a played level: the panel's presses choose, re-arm and drop
// a power-up, and a power-up released on the board is prepared, then applied
// a moment later with the board shut meanwhile. It is a part of its `Game`,
// whose power-up system, clock and lock it uses.
#pragma once

#include "base/Object.h"
#include "base/Signal.h"

namespace core {
class Actuators;
class iStatsSystem;
}  // namespace core

namespace game {

struct GraphicContainers;
class iPlayedLevel;
class iPowerUpSystem;

class GamePowerUps : public base::Object {
public:
    // What the power-ups work on besides the level itself, all outliving them.
    struct Parts {
        iPowerUpSystem& powerUps;
        // The level's own clock, which stops while it is paused.
        core::Actuators& delays;
        // The level's layers, whose dark veil the recolouring shows; none without graphics.
        GraphicContainers* containers = nullptr;
        core::iStatsSystem* stats = nullptr;
        int levelId = 0;
        // The level's report that a power-up left the pointer (its id).
        base::Signal<int>& cancelled;
    };

    GamePowerUps(iPlayedLevel& p_host, Parts p_parts) : m_host(p_host), m_parts(p_parts) {}

    // The panel's presses.
    void addPowerUp(int p_id);
    void onPowerDown(int p_id);
    void onPowerUp(int p_id);
    // A power-up left the pointer, applied on the board or not.
    void onEndPowerUp(bool p_applied, int p_id, int p_r, int p_c);

private:
    void applyPowerUp(int p_id, int p_r, int p_c);

    iPlayedLevel& m_host;
    Parts m_parts;
};

}  // namespace game
