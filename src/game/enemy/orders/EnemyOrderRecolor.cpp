#include "game/enemy/orders/EnemyOrderRecolor.h"

namespace game {

namespace {

// The schedule alone decides: nothing is counted or capped.
constexpr EnemyOrder::Spitting RECOLOR = {
    .order = "recolor",
    .countedType = "",
    .testObstacle = false,
    .applyMax = false,
    .staggered = false,
    .sound = "sfx_enemy_spit_slime_01",
    .tickTimers = false,
    .firstRow = 0,
    .lastRow = 6,
    .destroyItem = false,
    .logLine = "generate recolor",
    .logInfo = true,
};

}  // namespace

EnemyOrderRecolor::EnemyOrderRecolor() : EnemyOrder(RECOLOR) {}

}  // namespace game
