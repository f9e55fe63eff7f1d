// One offer of power-ups for a resource, as the level screen's power-up offer
// lists them.
#pragma once

#include "core/definitions/Definition.h"

namespace game {

class PowerUpPackage : public core::Definition {
public:
    static constexpr int PRICE_TYPE_GOLD = 3;

    // The offer's row in the popup, from 1.
    int position = 0;
    int id_power_up = 0;
    int amount = 0;
    int price = 0;
    // The resource id paid with.
    int price_type = PRICE_TYPE_GOLD;
    // The figure on the sale badge; the badge hides at 0.
    int sale = 0;
};

}  // namespace game
