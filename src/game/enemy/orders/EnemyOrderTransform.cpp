/*
 * Moves food about the board and feeds it to the enemy that transforms. From step 2 on,
 * doGridAction works in two passes: the first counts the food down and sends what has run out to
 * the eater, the second makes the remaining food jump. A jump changes the grid at once in jump, is
 * shown by jumpAnimation and ends in destroyTile, while transform ends a flight to the eater. Each
 * flight or jump opens one pending action and closes it at its end.
 */
#include "game/enemy/orders/EnemyOrderTransform.h"

#include "base/Tween.h"
#include "core/Debug.h"
#include "core/tweens/QMActuator.h"
#include "game/GameTurn.h"
#include "game/GraphicContainers.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

constexpr const char* TYPE_FOOD = "food";

constexpr EnemyOrder::Spitting TRANSFORM = {
    .order = "transform",
    .countedType = TYPE_FOOD,
    .logLine = "generate food",
};

}  // namespace

EnemyOrderTransform::EnemyOrderTransform() : EnemyOrder(TRANSFORM) {}

GridTilePtr EnemyOrderTransform::findTarget(const std::shared_ptr<const EnemyOrderDefinition>& p_record) {
    const EnemyOrderServices& with = services();
    // With no level or no turn state the test is false, and the target is chosen in the usual way.
    const bool scripted = with.level != nullptr && with.gameTurn != nullptr &&
                          with.level->definition().id_def() == TUTORIAL_LEVEL &&
                          with.gameTurn->generateStep == TUTORIAL_STEP;
    // The scripted level teaches the eater on one cell, whatever stands there.
    if (scripted) return grid() != nullptr ? grid()->getObstacleTile(TUTORIAL_ROW, TUTORIAL_COLUMN) : nullptr;
    return EnemyOrder::findTarget(p_record);
}

double EnemyOrderTransform::processGrid(int p_group, int p_step, double p_delay) {
    return p_step > 1 ? doGridAction(p_group, p_delay) : p_delay;
}

double EnemyOrderTransform::doGridAction(int p_group, double p_delay) {
    if (grid() == nullptr) return p_delay;
    double delay = p_delay;
    // Jumps wait until the scan is over. Food that jumped ahead of the scan, say from row 1 to row
    // 3, would be met again and counted down twice in one turn.
    std::vector<GridTilePtr> jumpers;
    for (int r = 0; r < GRID_SIZE; ++r) {
        for (int c = 0; c < GRID_SIZE; ++c) {
            const GridTilePtr tile = grid()->grid()[r][c];
            if (!tile || !tile->isType(TYPE_FOOD)) continue;
            const int moves = tile->movesToEnemyOrder();
            // Food at 3 jumps with 2 left, then with 1 left, and leaves the board in the third
            // pass.
            if (moves > 1) {
                tile->setMovesToEnemyOrder(moves - 1);
                jumpers.push_back(tile);
                continue;
            }
            GridObstacle* obstacle = tile->obstacle();
            auto food = std::make_shared<Eaten>();
            if (const GridEnemyObstacle* order = obstacle->enemyOrder()) {
                food->record = std::dynamic_pointer_cast<const EnemyFoodDefinition>(order->definition());
            }
            if (core::iSprite* picture = obstacle->image()) picture->setVisible(true);
            // The picture must be out of the obstacle before removeObstacle runs, since it
            // outlives the obstacle for the flight.
            food->picture = obstacle->resetGraphics();
            if (food->picture) food->picture->removeFromContainer();
            GridOperations(*grid()).removeObstacle(*tile, true, false);
            const GraphicContainers* containers = services().containers;
            if (food->picture && containers != nullptr && containers->containerParticles != nullptr) {
                food->picture->addToContainer(containers->containerParticles);
            }
            iEnemyOrderWave* wave = getEnemyGroup(p_group);
            iEnemyOrderEnemy* eater = wave != nullptr ? wave->getEnemyByOrder(TRANSFORM.order) : nullptr;
            // An eater is found only through a wave, so once the eater is known to be there the
            // wave can be read too. The order of these tests matters.
            if (!food->record || eater == nullptr || eater->needGenerate() || wave->calculationHealth() <= 0 ||
                eater->unitCount() < 1) {
                // The food is gone from the board all the same; it just feeds nobody, opens no
                // action and adds no delay.
                continue;
            }
            food->enemy = eater;
            // The enemy is a bare pointer and may die while the food flies, so transform checks
            // this life before using it.
            food->enemyLife = eater->orderLife();
            // Opened before the branch, because transform closes one action on both paths.
            addAction();
            if (graphicsOn() && food->picture) {
                m_eaten.push_back(food);
                core::QMActuator::create(
                    static_cast<core::iDisplayObject*>(food->picture.get()), EATEN_FLIGHT_S,
                    {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, eater->bodyX()),
                     base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, eater->bodyY())},
                    false)
                    ->delay(delay)
                    .onComplete(this, [this, food] { transform(food); });
            } else {
                transform(food);
            }
            delay += ACTION_GAP_S;
        }
    }
    // Jumps queue behind the flights: with one flight and two jumps, they start at p_delay, one
    // gap and two gaps later, and three gaps are added in all.
    for (const auto& food : jumpers) {
        if (m_destroyed || !food->isType(TYPE_FOOD)) continue;
        const GridEnemyObstacle* order = food->obstacle()->enemyOrder();
        auto record =
            order != nullptr ? std::dynamic_pointer_cast<const EnemyOrderDefinition>(order->definition()) : nullptr;
        // The record is what a target is chosen by, so food without one stays on its tile.
        if (!record) continue;
        GridTilePtr target = getRandomTileForOrder(record, 0, GRID_SIZE - 1);
        // Without a target the food waits where it is.
        if (!target) continue;
        jump(food, target, delay);
        delay += ACTION_GAP_S;
    }
    return delay;
}

// p_food must not refer to an element of m_eaten, as the erase moves those elements while
// comparing with it. The callers pass their own pointer.
void EnemyOrderTransform::transform(const std::shared_ptr<Eaten>& p_food) {
    p_food->picture = nullptr;
    std::erase(m_eaten, p_food);
    if (m_destroyed) return;
    // Closed before the enemy is checked, so an eater that died during the flight does not leave
    // the action pending.
    removeAction();
    if (!p_food->enemyLife || p_food->enemyLife->destroyed) return;
    signalTransformFood.dispatch(*p_food->record, *p_food->enemy);
    if (services().factory != nullptr) services().factory->transform(*p_food->enemy);
}

void EnemyOrderTransform::jump(const GridTilePtr& p_food, const GridTilePtr& p_target, double p_delay) {
    addAction();
    auto jump = std::make_shared<Jump>();
    jump->food = p_food;
    jump->target = p_target;
    m_jumps.push_back(jump);
    const int r = p_target->r();
    const int c = p_target->c();
    grid()->remove(r, c);
    // Both cells are cleared before the food is written to its new one, and before setPosition,
    // because the food's own row and column still name the cell it leaves.
    grid()->remove(p_food->r(), p_food->c());
    grid()->grid()[r][c] = p_food;
    p_food->setPosition(r, c);
    // The column gives x and the row gives y.
    jump->toX = Grid::cellX(c);
    jump->toY = Grid::cellY(r);
    if (core::iSprite* picture = p_food->obstacle()->image()) {
        picture->setVisible(true);
        const GraphicContainers* containers = services().containers;
        if (containers != nullptr && containers->containerParticles != nullptr) {
            picture->addToContainer(containers->containerParticles);
        }
    }
    core::Debug::info("jump");
    // Only the picture waits for p_delay. The grid already holds the food in its new cell, so
    // later jumps of this pass choose from the changed board.
    afterOnLibraryClock(p_delay, [this, jump] { jumpAnimation(jump); });
}

void EnemyOrderTransform::jumpAnimation(const std::shared_ptr<Jump>& p_jump) {
    GridTile* food = p_jump->food.get();
    // Nothing is drawn without graphics: the jump lands at once.
    if (!graphicsOn()) {
        food->setIconPosition(p_jump->toX, p_jump->toY);
        destroyTile(p_jump);
        return;
    }
    // The scale tween runs there and back: from 1 it reaches 1.5 after 0.25 s and is at 1 again
    // after 0.5 s, when the food lands.
    const double halfJump = JUMP_S / 2;
    core::QMActuator::create(
        food, halfJump, {base::prop(&GridTile::scale, &GridTile::setObstacleScale, food->scale() * JUMP_SCALE)}, false)
        ->resetAfterStop()
        .repeat(1)
        .reflect();
    core::QMActuator::create(food, JUMP_S,
                             {base::prop(&GridTile::icon_x, &GridTile::setIcon_x, p_jump->toX),
                              base::prop(&GridTile::icon_y, &GridTile::setIcon_y, p_jump->toY)},
                             false)
        ->onComplete(this, [this, p_jump] { destroyTile(p_jump); });
    // The tween below gets a bare pointer to the frames, so the jump owns them.
    p_jump->frames = base::makeOwned<EnemyJump>();
    GridObstacle* obstacle = food->obstacle();
    if (core::iSprite* picture = obstacle != nullptr ? obstacle->image() : nullptr) {
        picture->setVisible(true);
        p_jump->frames->sprite = picture;
    }
    core::QMActuator::create(p_jump->frames.get(), JUMP_S, {base::prop(&EnemyJump::time, &EnemyJump::setTime, 1.0)},
                             false);
}

void EnemyOrderTransform::destroyTile(const std::shared_ptr<Jump>& p_jump) {
    if (m_destroyed) return;
    GridTile& target = *p_jump->target;
    target.removeObstacle(true);
    target.removeItem();
    target.destroy();
    std::erase(m_jumps, p_jump);
    // The action closes last, when the eaten tile is already gone.
    removeAction();
}

// Drops the flights and jumps still under way before the base class cleans up.
void EnemyOrderTransform::_destroy() {
    m_eaten.clear();
    m_jumps.clear();
    EnemyOrder::_destroy();
}

}  // namespace game
