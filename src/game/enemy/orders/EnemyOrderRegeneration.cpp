/*
 * Counts the eggs on the board down and turns spent ones into health for the acting wave.
 * processGrid leaves step 1 alone and from step 2 on scans the grid in doGridAction, where an egg
 * with moves left loses one and any other is taken off its tile. An egg that can heal opens a
 * pending action, which regenerate closes after the flight, or at once when there is nothing to
 * draw.
 */
#include "game/enemy/orders/EnemyOrderRegeneration.h"

#include "base/Tween.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace game {

namespace {

constexpr const char* TYPE_EGG = "egg";

constexpr EnemyOrder::Spitting REGENERATION = {
    .order = "regeneration",
    .countedType = TYPE_EGG,
    .logLine = "generate egg",
    .tickTimers = true,
};

}  // namespace

EnemyOrderRegeneration::EnemyOrderRegeneration() : EnemyOrder(REGENERATION) {}

double EnemyOrderRegeneration::processGrid(int p_group, int p_step, double p_delay) {
    return p_step > 1 ? doGridAction(p_group, p_delay) : p_delay;
}

double EnemyOrderRegeneration::doGridAction(int p_group, double p_delay) {
    if (grid() == nullptr) return p_delay;
    double delay = p_delay;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_EGG)) continue;
            const int moves = tile->movesToEnemyOrder();
            // An egg at 3 goes to 2, then to 1, and hatches in the third pass; one already at 1 or
            // below hatches now.
            if (moves > 1) {
                tile->setMovesToEnemyOrder(moves - 1);
                continue;
            }
            GridObstacle* obstacle = tile->obstacle();
            auto egg = std::make_shared<Hatched>();
            if (const GridEnemyObstacle* order = obstacle->enemyOrder()) {
                egg->record = std::dynamic_pointer_cast<const EnemyEggDefinition>(order->definition());
            }
            if (core::iSprite* picture = obstacle->image()) picture->setVisible(true);
            // The picture is taken out of the obstacle before removeObstacle clears the tile,
            // because the flight still needs it afterwards.
            egg->picture = obstacle->resetGraphics();
            if (egg->picture) egg->picture->removeFromContainer();
            GridOperations(*grid()).removeObstacle(*tile, true, false);
            const GraphicContainers* containers = services().containers;
            if (egg->picture && containers != nullptr && containers->containerParticles != nullptr) {
                egg->picture->addToContainer(containers->containerParticles);
            }
            iEnemyOrderWave* wave = getEnemyGroup(p_group);
            // Tested when it hatches, not when it arrives.
            if (!egg->record || wave == nullptr || wave->calculationHealth() <= 0 ||
                wave->calculationHealth() >= wave->maxHealth()) {
                // The egg has already left the board, but it opens no action and takes no time
                // slot.
                continue;
            }
            egg->wave = wave;
            // The wave is held as a bare pointer, so its life is kept beside it for regenerate to
            // test after the flight.
            egg->waveLife = wave->orderLife();
            addAction();
            if (graphicsOn() && egg->picture) {
                m_hatched.push_back(egg);
                core::iDisplayObject* picture = egg->picture.get();
                actuators()
                    .addActuator(FLIGHT_S, picture,
                                 {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, wave->x()),
                                  base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, wave->y())})
                    ->delay(delay)
                    .onComplete(this, [this, egg] { regenerate(egg); });
            } else {
                regenerate(egg);
            }
            // Two healing eggs start at p_delay and one gap later, and the caller gets back
            // p_delay plus two gaps.
            delay += ACTION_GAP_S;
        }
    }
    return delay;
}

void EnemyOrderRegeneration::regenerate(const std::shared_ptr<Hatched>& p_egg) {
    p_egg->picture = nullptr;
    std::erase(m_hatched, p_egg);
    if (m_destroyed) return;
    // The action is closed even when the wave died during the flight, or it would stay pending.
    removeAction();
    const bool waveLives = p_egg->waveLife && !p_egg->waveLife->destroyed;
    if (waveLives && services().factory != nullptr) services().factory->regenerate(*p_egg->record, *p_egg->wave);
}

void EnemyOrderRegeneration::_destroy() {
    m_hatched.clear();
    EnemyOrder::_destroy();
}

}  // namespace game
