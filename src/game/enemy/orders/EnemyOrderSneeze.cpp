/*
 * Counts sneezes down from step 2 of the enemy turn on and swaps the tiles around those that go
 * off. doGridAction scans the grid and calls sneeze, which deals the usable neighbours into two
 * lists and pairs them at random.
 */
#include "game/enemy/orders/EnemyOrderSneeze.h"

#include "core/utils/MathUtil.h"
#include "game/grid/Grid.h"

namespace game {

namespace {

constexpr const char* TYPE_SNEEZE = "sneeze";

constexpr EnemyOrder::Spitting SNEEZE = {
    .order = "sneeze",
    .countedType = TYPE_SNEEZE,
    .logLine = "generate sneeze",
    .logInfo = false,
};

}  // namespace

EnemyOrderSneeze::EnemyOrderSneeze() : EnemyOrder(SNEEZE) {}

double EnemyOrderSneeze::processGrid(int, int p_step, double p_delay) {
    // The swaps glide while the enemy turn goes on: nothing to wait for.
    if (p_step > 1) doGridAction();
    return p_delay;
}

void EnemyOrderSneeze::doGridAction() {
    if (grid() == nullptr) return;
    // One alternation over the whole pass, so two sneezes share it.
    bool toFirstList = false;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_SNEEZE)) continue;
            const int moves = tile->movesToEnemyOrder();
            // A countdown of 3 drops to 2 in one pass and goes off in the next. At 1 neither
            // branch matches, so a spent sneeze is left alone.
            if (moves > ACTING_MOVES) {
                tile->setMovesToEnemyOrder(moves - 1);
            } else if (moves == ACTING_MOVES) {
                sneeze(*tile, toFirstList);
                tile->setMovesToEnemyOrder(SPENT_MOVES);
                tile->setOrderUnActive();
            }
        }
    }
}

// Starting from false, five candidates put three in second and two in first: two pairs swap, one
// tile stays, and the flag is left true for the next sneeze.
void EnemyOrderSneeze::sneeze(const GridTile& p_tile, bool& p_toFirstList) {
    std::vector<GridTilePtr> first;
    std::vector<GridTilePtr> second;
    for (const auto& tile : neighbours(p_tile.r(), p_tile.c())) {
        if (!isCandidate(tile.get(), true)) continue;
        (p_toFirstList ? first : second).push_back(tile);
        p_toFirstList = !p_toFirstList;
    }
    for (const auto& a : first) {
        if (second.empty()) break;
        const auto index = static_cast<std::size_t>(core::MathUtil::getRandomFromArray(second));
        const GridTilePtr b = second[index];
        // A partner is taken out once drawn, so no tile is swapped twice by the same sneeze.
        second.erase(second.begin() + static_cast<std::ptrdiff_t>(index));
        grid()->swap(b, a, true);
    }
}

}  // namespace game
