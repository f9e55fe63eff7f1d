#include "game/enemy/orders/EnemyOrderSleep.h"

namespace game {

namespace {

// Every jail counts, those the level placed as plain obstacles too.
constexpr EnemyOrder::Spitting SLEEP = {
    .order = "sleep",
    .countedType = "jail",
    .logLine = "generate sleep",
    .testObstacle = false,
    .staggered = false,
    .sound = "sfx_enemy_spit_slime_01",
    .tickTimers = true,
    .firstRow = 1,
    .destroyItem = false,
    .logInfo = false,
};

}  // namespace

EnemyOrderSleep::EnemyOrderSleep() : EnemyOrder(SLEEP) {}

}  // namespace game
