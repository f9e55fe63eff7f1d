/*
 * Keeps an enemy's body on its formation's circle and passes animations and deaths on to its
 * units. A formation has to be set before the body can be placed or turned; the units are created
 * from outside, after which refreshRadiusEnd() settles the outer radius. Animations go through a
 * unit's graphics component, and a unit without one is skipped.
 */
#include "game/enemy/Enemy.h"

#include <algorithm>
#include <cmath>

#include "base/Maths.h"
#include "core/AppTimer.h"
#include "core/utils/MathUtil.h"
#include "game/enemy/EnemyActor.h"
#include "game/enemy/EnemyGroup.h"
#include "game/units/ActorGraphics.h"

namespace game {

Enemy::Enemy(EnemyGroup* p_group, std::shared_ptr<EnemyDefinition> p_definition,
             std::optional<Vector2D> p_spawnPosition, const UnitServices& p_services)
    : Actors(p_services), m_group(p_group), m_definition(std::move(p_definition)), m_spawnPosition(p_spawnPosition) {}

EnemyGroup* Enemy::group() const { return m_group.live(); }

std::shared_ptr<EnemyFormationDefinition> Enemy::transformFromation() const {
    return m_definition ? m_definition->transform_formation : nullptr;
}

template <class F>
void Enemy::eachUnit(F&& p_do) {
    for (const auto& unit : m_actors) {
        if (ActorGraphics* look = unit->graphicsComponent()) p_do(*look);
    }
}

// A null formation leaves the present one and its units unchanged. The angle is stored before
// placeBody() reads it; without a spawn position the body's radii are not set either.
void Enemy::setFormation(std::shared_ptr<EnemyFormationDefinition> p_formation, double p_angle) {
    if (!p_formation) return;
    reset(true);
    m_formation = std::move(p_formation);
    angle = p_angle;
    if (!m_spawnPosition) return;
    placeBody();
    body.radiusStart = m_formation->radius_start;
    body.radiusEnd = m_formation->radius_end;
}

// Needs both a formation and a spawn position. A rotation radius of 100 at 90 degrees puts the
// body at the formation's x and at spawn y + formation y + 100.
void Enemy::placeBody() {
    const double radians = core::MathUtil::degToRad(angle);
    body.x = m_formation->rotation_radius * base::maths::cos(radians) + m_formation->x;
    body.y = m_formation->rotation_radius * base::maths::sin(radians) + (m_spawnPosition->y + m_formation->y);
}

void Enemy::onTick(int p_milliseconds) {
    Actors::onTick(p_milliseconds);
    if (m_destroyed || !m_formation || m_formation->rotation == 0) return;
    // The body is placed from the angle before this tick's turn.
    if (m_spawnPosition) placeBody();
    // A positive rotation lowers the angle: 0.01 over one nominal period turns the body by -1
    // degree.
    angle += -m_formation->rotation * TURN_PER_ROTATION * (p_milliseconds / core::AppTimer::PERIOD);
}

void Enemy::refreshRadiusEnd() {
    if (!m_formation) return;
    // An inner radius of 40 with an outer one of 42 gives 45.
    body.radiusEnd = std::max<double>(m_formation->radius_end, body.radiusStart + EnemyLayerBody::LEAST_REACH);
}

void Enemy::hit() {
    if (m_actors.empty()) return;
    // The first unit's colour id serves for all of them.
    const int pawn = m_actors.front()->colourId();
    eachUnit([pawn](ActorGraphics& p_look) { p_look.showHitAnimation(pawn); });
}

void Enemy::showSpitAnimation() {
    if (m_actors.empty()) return;
    const Actor& first = *m_actors.front();
    if (ActorGraphics* look = first.graphicsComponent()) look->showSpitAnimation(first.colourId());
}

void Enemy::taunt() {
    eachUnit([](ActorGraphics& p_look) { p_look.showTauntAnimation(); });
}

void Enemy::showFearAnimation() {
    eachUnit([](ActorGraphics& p_look) { p_look.showFearAnimation(); });
}

void Enemy::showIdleAnimation() {
    eachUnit([](ActorGraphics& p_look) { p_look.showIdleAnimation(false); });
}

// A unit leaves the list before it starts dying, so code run from there no longer finds it. Asking
// for 5 of 3 units kills 3, a negative count none.
int Enemy::kill(int p_count) {
    const int count = std::clamp(p_count, 0, static_cast<int>(m_actors.size()));
    for (int i = 0; i < count && !m_actors.empty(); ++i) {
        base::Owned<Actor> dying = std::move(m_actors.front());
        m_actors.erase(m_actors.begin());
        dying->onStartDying(nullptr);
        dying = nullptr;
    }
    return count;
}

}  // namespace game
