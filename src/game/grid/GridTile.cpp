/*
 * Keeps the item and obstacle of one cell at a shared drawing position and answers for them when
 * they are absent. setTween stores a target and a speed, and onTick advances the tile until
 * stopTween snaps it onto that target. The obstacle is either owned or borrowed, never both, and a
 * removed one may stay in a dying list while its graphics finish. The static flag from before an
 * enemy order is remembered and put back when the order is undone. createContainer has to run
 * before createItem if the item is to have graphics.
 */
#include "game/grid/GridTile.h"

#include <cmath>
#include <utility>

#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/GameTurn.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/obstacles/GridObstacle.h"

namespace game {

namespace {
constexpr double C255 = 255.0;
}

// Channels written over 255 are scaled to the 0 to 1 range, so 217 becomes about 0.851. An id
// outside 5 to 9 has no colour, and callers must handle the empty result.
std::optional<GridColor> GridTile::getColorByItem(int p_id) {
    switch (p_id) {
        case 5:
            return GridColor{0.45, 0.878, 0};
        case 6:
            return GridColor{17 / C255, 217 / C255, 247 / C255};
        case 7:
            return GridColor{1, 25 / C255, 0};
        case 8:
            return GridColor{178 / C255, 21 / C255, 248 / C255};
        case 9:
            return GridColor{1, 215 / C255, 46 / C255};
        default:
            return std::nullopt;
    }
}

std::optional<GridColor> GridTile::getColorPlasmaByItem(int p_id) {
    switch (p_id) {
        case 5:
            return GridColor{8 / C255, 160 / C255, 0};
        case 6:
            return GridColor{0, 80 / C255, 225 / C255};
        case 7:
            return GridColor{200 / C255, 15 / C255, 0};
        case 8:
            return GridColor{90 / C255, 0, 230 / C255};
        case 9:
            return GridColor{1, 215 / C255, 46 / C255};
        default:
            return std::nullopt;
    }
}

GridTile::GridTile(const GridServices& p_services, int p_r, int p_c)
    : m_services(p_services), m_r(p_r), m_c(p_c), m_icon_x(Grid::cellX(p_c)), m_icon_y(Grid::cellY(p_r)) {}

GridTile::~GridTile() { destroy(); }

void GridTile::createContainer(core::iDisplayObject* p_parent, core::iDisplayObject* p_effects) {
    // _destroy clears the root layer, so the destroyed flag is what keeps a late call from
    // building the layers again.
    if (m_container || m_services.renderSystem == nullptr || m_destroyed) return;
    m_container = m_services.renderSystem->createContainer();
    m_containerTile = m_services.renderSystem->createContainer();
    m_containerObstacle = m_services.renderSystem->createContainer();
    m_container->add(m_containerTile.get());
    m_container->add(m_containerObstacle.get());
    if (p_parent != nullptr) p_parent->add(m_container.get());
    m_containerEffects = p_effects;
}

void GridTile::resetTile() {
    if (obstacle() == nullptr) removeItem();
}

void GridTile::onStart() {
    if (GridObstacle* held = obstacle()) held->onStart();
}

void GridTile::setPosition(int p_r, int p_c) {
    m_r = p_r;
    m_c = p_c;
}

// Moves only an owned obstacle. A borrowed one belongs to another tile, and moving it from here
// would shift that tile's graphics.
void GridTile::setIconPosition(double p_x, double p_y) {
    m_icon_x = p_x;
    m_icon_y = p_y;
    if (m_item) m_item->setIconPosition(p_x, p_y);
    if (m_obstacle) m_obstacle->setIconPosition(p_x, p_y);
}

void GridTile::setTween(double p_x, double p_y, int p_steps) {
    // A count of zero or less becomes one step, which avoids a division by zero. Going from 100 to
    // 160 in 6 steps gives a velocity of 10 per tick.
    const int steps = p_steps > 0 ? p_steps : 1;
    m_tweenCoefficient = 1;
    m_tween = true;
    // The target is cut to a whole number so that onTick can compare it exactly with the integers
    // targetX and targetY.
    m_targetTweenX = static_cast<int>(p_x);
    m_targetTweenY = static_cast<int>(p_y);
    m_tweenVelocityX = (p_x - m_icon_x) / steps;
    m_tweenVelocityY = (p_y - m_icon_y) / steps;
}

// Tests the next position before moving there. With a final target of 160, a velocity of 10 and a
// delta of 1, a tile at 140 moves to 150 and its coefficient drops to 0.6; it then moves to 156
// and the coefficient drops to 0.36. The next position, 159.6, is within 1 of the target, so the
// tile snaps to 160.
void GridTile::onTick(int p_delta) {
    if (!m_tween || m_destroyed) return;
    const double nextX = m_icon_x + m_tweenVelocityX * m_tweenCoefficient * p_delta;
    const double nextY = m_icon_y + m_tweenVelocityY * m_tweenCoefficient * p_delta;
    const double dx = std::abs(nextX - m_targetTweenX);
    const double dy = std::abs(nextY - m_targetTweenY);
    // A tween may end at a waypoint. Only when its target equals the planned targetX and targetY
    // does the tile slow down, play its landing animation and request the click.
    const bool finalStop = targetX == m_targetTweenX && targetY == m_targetTweenY;
    // The test comes before the multiplication, so the coefficient ends at 0.36, just under the
    // limit of 0.4, and is not lowered further.
    if (finalStop && dx < SLOW_DOWN_DISTANCE && dy < SLOW_DOWN_DISTANCE && m_tweenCoefficient > SLOWEST_COEFFICIENT) {
        m_tweenCoefficient *= SLOW_DOWN_FACTOR;
    }
    if (dx < ARRIVAL_DISTANCE && dy < ARRIVAL_DISTANCE) {
        stopTween();
        if (m_item) m_item->setVisible(true);
        if (finalStop && m_item) {
            // A unit dropped in under its jail lands asleep, in its cage.
            if (isType(ObstacleDefinition::TYPE_JAIL) && isTotal()) {
                m_item->showSleepAnimation();
            } else {
                m_item->showTapAnimation();
            }
            if (m_services.sounds != nullptr) m_services.sounds->requestLandingClick();
        }
        return;
    }
    setIconPosition(nextX, nextY);
}

void GridTile::stopTween() {
    m_tween = false;
    setIconPosition(m_targetTweenX, m_targetTweenY);
}

void GridTile::setVisible(bool p_visible) {
    if (m_item) m_item->setVisible(p_visible);
}

void GridTile::setItem(base::Owned<GridItem> p_item) { m_item = std::move(p_item); }

GridItem& GridTile::createItem(int p_id, const std::string& p_type, bool p_wasDefined) {
    m_item = base::makeOwned<GridItem>(this, p_type, p_wasDefined);
    // Works on a copy of the services, so that a tile without layers can make an item without
    // graphics while its own render system stays set.
    GridServices services = m_services;
    if (!m_containerTile) services.renderSystem = nullptr;
    m_item->initialize(p_id, services, m_containerTile.get());
    m_item->setIconPosition(m_icon_x, m_icon_y);
    return *m_item;
}

base::Ref<GridObstacle> GridTile::obstacleRef() const { return obstacle(); }

// Drops the borrowed reference first, because obstacle() falls back to it whenever no owned
// obstacle is set.
void GridTile::addObstacle(base::Owned<GridObstacle> p_obstacle) {
    m_borrowedObstacle.reset();
    m_obstacle = std::move(p_obstacle);
    if (m_obstacle) m_obstacle->setIconPosition(m_icon_x, m_icon_y);
}

void GridTile::borrowObstacle(base::Ref<GridObstacle> p_obstacle) {
    m_obstacle = nullptr;
    m_borrowedObstacle = std::move(p_obstacle);
}

void GridTile::keepDying(base::Owned<GridObstacle> p_obstacle) {
    // Sweeps out obstacles that have finished since the last call, so the list does not grow with
    // each removal.
    std::erase_if(m_dyingObstacles, [](const auto& p_held) { return p_held->isDestroyed(); });
    m_dyingObstacles.push_back(std::move(p_obstacle));
}

// Empties both obstacle slots before deciding how long the object lives on, so obstacle() already
// answers none while the graphics finish. Without p_withDestroy the delay is ignored and the
// remembered static flag stays as it is.
void GridTile::removeObstacle(bool p_withDestroy, double p_delay) {
    if (p_withDestroy && m_item) m_item->showIdleAnimation();
    // Going out of scope destroys it, unless it is kept aside below.
    base::Owned<GridObstacle> removed = std::move(m_obstacle);
    m_borrowedObstacle.reset();
    // A tried order taken back leaves the tile as free to fall as before it.
    if (p_withDestroy && m_staticBeforeOrder) {
        m_staticTile = *m_staticBeforeOrder;
        m_staticBeforeOrder.reset();
    }
    // Nothing was owned: the slot was empty or the obstacle only borrowed, and a borrowed one is
    // not this tile's to destroy.
    if (!removed) return;
    if (!p_withDestroy) {
        // Its hit effect is still to come and draws in this tile's layer.
        if (removed->dying()) keepDying(std::move(removed));
        return;
    }
    if (p_delay <= 0) return;
    // The graphics stay until the timer; the cell no longer counts it.
    const base::Ref<GridObstacle> dying = removed.ref();
    keepDying(std::move(removed));
    core::QMActuator::create(this, p_delay, {}, false)->onComplete(this, [this, dying] {
        std::erase_if(m_dyingObstacles, [&](const auto& p_held) { return p_held.get() == dying.get(); });
    });
}

void GridTile::markStaticForOrder() {
    // Only the first mark is remembered. If a free tile is marked twice, false stays stored;
    // saving again would store true and leave the tile static after the order is undone.
    if (!m_staticBeforeOrder) m_staticBeforeOrder = m_staticTile;
    m_staticTile = true;
}

void GridTile::setStaticTile(bool p_static) {
    m_staticTile = p_static;
    m_staticBeforeOrder.reset();
}

void GridTile::removeItem() { m_item = nullptr; }

void GridTile::setBoostInstance(std::shared_ptr<const ProgressBoost> p_boost) {
    if (m_item) m_item->setBoostDefinition(std::move(p_boost));
}

void GridTile::setIdDef(int p_id, const std::string& p_type, bool p_wasDefined) {
    if (m_item) m_item->setIdDef(p_id, p_type, p_wasDefined);
}

void GridTile::addReward(const std::shared_ptr<GridTile>& p_tile) {
    if (m_item) m_item->addReward(p_tile);
}

// Without an item nothing changes, not even the remembered alpha. A durable obstacle keeps its own
// alpha even when obstacles are included.
void GridTile::setAlpha(double p_value, bool p_withObstacles) {
    if (!m_item) return;
    m_item->setAlpha(p_value);
    GridObstacle* held = obstacle();
    if (p_withObstacles && held != nullptr && !held->isDurable()) held->setAlpha(p_value);
    m_currentAlpha = p_value;
}

// Leaves m_currentAlpha alone, so overrides can follow one another without losing the real value:
// after setAlpha(0.5), overrideAlpha(0.2) and overrideAlpha(1), restoreAlpha brings back 0.5.
void GridTile::overrideAlpha(double p_value) {
    if (!m_item) return;
    m_item->setAlpha(p_value);
    m_backupAlpha = m_currentAlpha;
}

void GridTile::restoreAlpha() {
    if (!m_item) return;
    m_currentAlpha = m_backupAlpha;
    m_item->setAlpha(m_currentAlpha);
}

// From here to onFrame the requests go to the present item and are not stored in the tile, so an
// item created later does not receive them.
void GridTile::setScale(double p_factor) {
    if (m_item) m_item->setScale(p_factor);
}
void GridTile::addScale(double p_amount) {
    if (m_item) m_item->addScale(p_amount);
}
void GridTile::changeColor(int p_id) {
    if (m_item) m_item->changeColor(p_id);
}
void GridTile::revertColor() {
    if (!m_item) return;
    m_item->revertColor();
    // Undoes markStaticForOrder for an order that recoloured the item; removeObstacle does the
    // same for one that placed an obstacle.
    if (m_staticBeforeOrder) {
        m_staticTile = *m_staticBeforeOrder;
        m_staticBeforeOrder.reset();
    }
}
void GridTile::applyColor() {
    if (m_item) m_item->applyColor();
}
void GridTile::showExplodeAnimation() {
    if (m_item) m_item->showExplodeAnimation();
}
void GridTile::showIdleAnimation() {
    if (m_item) m_item->showIdleAnimation();
}
void GridTile::showShakeAnimation(int p_kind) {
    if (m_item) m_item->showShakeAnimation(p_kind);
}
void GridTile::showShineAnimation() {
    if (m_item) m_item->showShineAnimation();
}
void GridTile::showSleepAnimation() {
    if (m_item) m_item->showSleepAnimation();
}
void GridTile::rattle() {
    if (m_item) m_item->rattle();
}
void GridTile::resetAnimation() {
    if (m_item) m_item->resetAnimation();
}
void GridTile::resetJumpAnimation() {
    if (m_item) m_item->resetJumpAnimation();
}
void GridTile::playGoalCompletedAnimation() {
    if (m_item) m_item->playGoalCompletedAnimation();
}
void GridTile::onFrame(int p_milliseconds) {
    if (m_item) m_item->onFrame(p_milliseconds);
}

void GridTile::moveToEffectsContainer() {
    if (!m_item) return;
    m_item->moveToContainer(m_containerEffects.get());
    // Goes through setAlpha so that the remembered alpha becomes 1 as well, not just the item's
    // look.
    setAlpha(1);
}

bool GridTile::isTotal() const {
    const GridObstacle* held = obstacle();
    return held != nullptr && held->isTotal();
}

bool GridTile::isSpecial() const {
    const GridObstacle* held = obstacle();
    if (held == nullptr) return false;
    const std::string kind = held->type();
    return kind != ObstacleDefinition::TYPE_BLOCK && kind != ObstacleDefinition::TYPE_EDGE &&
           kind != ObstacleDefinition::TYPE_BOX;
}

// An obstacle whose order is no longer active stops matching its type here, although obstacle()
// still returns it and isTotal still asks it.
bool GridTile::isType(const std::string& p_type) const {
    const GridObstacle* held = obstacle();
    return held != nullptr && held->isType(p_type) && !held->orderIsUnActive();
}

bool GridTile::isDurable() const {
    const GridObstacle* held = obstacle();
    return held != nullptr && held->isDurable();
}

bool GridTile::canMove() const {
    const GridObstacle* held = obstacle();
    if (held == nullptr) return true;
    // During a shuffle a tile with an item may move whatever its obstacle says; one holding only
    // an obstacle still follows that obstacle's answer. The static flag plays no part here.
    if (m_services.gameTurn != nullptr && m_services.gameTurn->shuffleMode && m_item) return true;
    return held->canMove();
}

int GridTile::movesToEnemyOrder() const {
    const GridObstacle* held = obstacle();
    return held != nullptr ? held->movesToEnemyOrder() : 0;
}

void GridTile::setMovesToEnemyOrder(int p_moves) {
    if (GridObstacle* held = obstacle()) held->setMovesToEnemyOrder(p_moves);
}

// Reads the obstacle's scale, which setObstacleScale changes. The item's scale, changed by
// setScale and addScale, is not reported here.
double GridTile::scale() const {
    const GridObstacle* held = obstacle();
    return held != nullptr ? held->scale() : 1;
}

void GridTile::setObstacleScale(double p_scale) {
    if (GridObstacle* held = obstacle()) held->setScale(p_scale);
}

void GridTile::fadeIn() {
    if (GridObstacle* held = obstacle()) held->fadeIn();
}

void GridTile::setOrderFrame(int p_frame) {
    if (GridObstacle* held = obstacle()) held->setOrderFrame(p_frame);
}

void GridTile::setOrderUnActive() {
    if (GridObstacle* held = obstacle()) held->setOrderUnActive();
}

std::optional<EnemyOrderParams> GridTile::orderParams() const {
    const GridObstacle* held = obstacle();
    return held != nullptr ? held->orderParams() : std::nullopt;
}

void GridTile::onEnemyOrdersFinished() {
    if (BoostInGrid* carried = boost()) carried->onEndTurn();
}

// Item and obstacles go before the layers they draw in, and the two inner layers before the root.
// With the item and obstacle slots empty, later requests find nothing to act on, while the cell
// and drawing position stay readable.
void GridTile::_destroy() {
    m_item = nullptr;
    m_obstacle = nullptr;
    m_borrowedObstacle.reset();
    m_dyingObstacles.clear();
    neighbors.clear();
    m_containerTile = nullptr;
    m_containerObstacle = nullptr;
    m_container = nullptr;
    m_destroyed = true;
    Object::_destroy();
}

}  // namespace game
