// The bomb: it breaks the obstacle of the aimed cell and the walls around it,
// or, on a cell without one, sends the tile there into battle on its own.
#pragma once

#include "game/powerups/PowerUp.h"

namespace game {

class PowerUpCrack : public PowerUp {
public:
    static constexpr int ID = 2;

    using PowerUp::PowerUp;

    bool canApplyAt(int p_r, int p_c) override;
    void apply(int p_r, int p_c) override;
};

}  // namespace game
