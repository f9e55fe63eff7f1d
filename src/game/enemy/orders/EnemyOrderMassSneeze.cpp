/*
 * Gives each spit a colour, counts the landed sneeze down on later turns and then clears the tiles
 * of that colour. The colour travels in the order's parameters from spitParams to the tile, where
 * doGridAction reads it back when the countdown reaches the acting value.
 */
#include "game/enemy/orders/EnemyOrderMassSneeze.h"

#include "game/enemy/orders/EnemyOrderSneeze.h"
#include "game/grid/Grid.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

constexpr const char* TYPE_MASS_SNEEZE = "masssneeze";

constexpr EnemyOrder::Spitting MASS_SNEEZE = {
    .order = "masssneeze",
    .countedType = TYPE_MASS_SNEEZE,
    .logLine = "generate masssneeze",
    .logInfo = false,
};

}  // namespace

EnemyOrderMassSneeze::EnemyOrderMassSneeze() : EnemyOrder(MASS_SNEEZE) {}

std::optional<EnemyOrderParams> EnemyOrderMassSneeze::spitParams() {
    // Without a level there is no colour to draw, and the spit flies without parameters.
    if (services().level == nullptr) return std::nullopt;
    return EnemyOrderParams{services().level->getRandomArmy()};
}

double EnemyOrderMassSneeze::processGrid(int, int p_step, double p_delay) {
    if (p_step > 1) doGridAction();
    return p_delay;
}

void EnemyOrderMassSneeze::doGridAction() {
    if (grid() == nullptr) return;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_MASS_SNEEZE)) continue;
            const int moves = tile->movesToEnemyOrder();
            // Counting down and going off are separate branches, so a sneeze that reaches the
            // acting value in this turn waits for the next one.
            if (moves > EnemyOrderSneeze::ACTING_MOVES) {
                tile->setMovesToEnemyOrder(moves - 1);
            } else if (moves == EnemyOrderSneeze::ACTING_MOVES) {
                const std::optional<EnemyOrderParams> params = tile->orderParams();
                // A sneeze without a colour clears nothing, yet it is marked spent and inactive
                // like the others.
                if (params) sneeze(params->id_color);
                tile->setMovesToEnemyOrder(EnemyOrderSneeze::SPENT_MOVES);
                tile->setOrderUnActive();
            }
        }
    }
}

void EnemyOrderMassSneeze::sneeze(int p_colour) {
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            // Boosted tiles are included here. The sneeze's own tile is not, because isCandidate
            // refuses a tile with an obstacle.
            if (!isCandidate(tile.get(), true) || tile->connectID() != p_colour) continue;
            // The boost's own effect does not go off: only its explosion shows.
            if (graphicsOn()) tile->showExplodeAnimation();
            tile->destroy();
            grid()->remove(r, c);
        }
    }
}

}  // namespace game
