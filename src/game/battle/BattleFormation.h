// The attack of one released tile: its colour, the doctor whose damage applies,
// the boost it carried, how many units it sends, where it stood and by how
// much its damage is multiplied. Level play fills in the damage.
#pragma once

namespace game {

struct BattleFormation {
    int id_color = 0;
    // The pawn whose doctor's damage applies; a boost tile's boost colour.
    int id_pawn = 0;
    int id_boost = 0;
    int attackers = 0;
    int x = 0;
    int y = 0;
    double damageMultiplier = 1;
    // unitDamage x length multiplier x damageMultiplier, set by level play.
    double damage = 0;
    int unitDamage = 0;
};

}  // namespace game
