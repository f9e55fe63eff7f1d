// The power-ups of a played level: the panel's presses choose, re-arm and drop
// a power-up, and a power-up released on the board is prepared, then applied
// a moment later with the board shut meanwhile. It is a part of its `Game`,
// whose power-up system, clock and lock it uses.
#pragma once

#include "base/Object.h"

namespace game {

class Game;

class GamePowerUps : public base::Object {
public:
    explicit GamePowerUps(Game& p_game) : m_game(&p_game) {}

    // The panel's presses.
    void addPowerUp(int p_id);
    void onPowerDown(int p_id);
    void onPowerUp(int p_id);
    // A power-up left the pointer, applied on the board or not.
    void onEndPowerUp(bool p_applied, int p_id, int p_r, int p_c);

private:
    void applyPowerUp(int p_id, int p_r, int p_c);

    Game* m_game;
};

}  // namespace game
