#include "game/enemy/orders/EnemyOrderRecolor.h"

namespace game {

namespace {

// The schedule alone decides: nothing is counted or capped.
constexpr EnemyOrder::Spitting RECOLOR = {
    .order = "recolor",
    .countedType = "",
    .logLine = "generate recolor",
    .testObstacle = false,
    .applyMax = false,
    .staggered = false,
    .sound = "sfx_enemy_spit_slime_01",
    .destroyItem = false,
};

}  // namespace

EnemyOrderRecolor::EnemyOrderRecolor() : EnemyOrder(RECOLOR) {}

}  // namespace game
