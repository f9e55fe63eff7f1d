// One enemy of a wave as it stands on the level scene: a body on a circle
// around the formation's anchor, turning when the formation rotates, with a
// ring of germs spawned around it. The orders spit from the body; the wave
// switch gives it its formation and the transform order a new one.
#pragma once

#include <memory>
#include <optional>

#include "game/Actors.h"
#include "game/definitions/enemy/EnemyDefinition.h"
#include "game/definitions/enemy/EnemyFormationDefinition.h"
#include "game/enemy/EnemyLayerBody.h"
#include "game/enemy/orders/iEnemyOrderEnemy.h"
#include "game/physics/Vector2D.h"

namespace game {

class EnemyActor;
class EnemyGroup;

class Enemy : public Actors, public iEnemyOrderEnemy {
public:
    // Degrees the body turns per unit of rotation and nominal tick.
    static constexpr double TURN_PER_ROTATION = 100;

    // Without a spawn position the body is never placed.
    Enemy(EnemyGroup* p_group, std::shared_ptr<EnemyDefinition> p_definition, std::optional<Vector2D> p_spawnPosition,
          const UnitServices& p_services = {});

    // Drops the units (without dying) and takes the formation at that angle.
    void setFormation(std::shared_ptr<EnemyFormationDefinition> p_formation, double p_angle);
    const EnemyDefinition* definition() const override { return m_definition.get(); }
    const EnemyFormationDefinition* formationDefinition() const override { return m_formation.get(); }
    const std::shared_ptr<EnemyFormationDefinition>& formation() const { return m_formation; }
    std::shared_ptr<EnemyFormationDefinition> transformFromation() const;
    EnemyGroup* group() const;
    const std::optional<Vector2D>& spawnPosition() const { return m_spawnPosition; }

    // The units tick, then a rotating body moves on its circle.
    void onTick(int p_milliseconds) override;
    // The outer radius, at least the inner one plus 5.
    void refreshRadiusEnd();
    void hit();
    void taunt();
    void showFearAnimation();
    void showIdleAnimation();
    // The first p_count units die, in order; gives how many.
    int kill(int p_count);

    // As the orders see it.
    std::shared_ptr<base::Life> orderLife() const override { return life(); }
    bool needGenerate() const override { return m_needGenerate; }
    void setNeedGenerate(bool p_need) { m_needGenerate = p_need; }
    int unitCount() const override { return static_cast<int>(size()); }
    int spawn_turn() const override { return m_spawnTurn; }
    void setSpawn_turn(int p_turn) { m_spawnTurn = p_turn; }
    double bodyX() const override { return body.x; }
    double bodyY() const override { return body.y; }
    // The first germ spits.
    void showSpitAnimation() override;

    EnemyLayerBody body;
    // Degrees on the formation's circle.
    double angle = 0;

private:
    void placeBody();
    template <class F>
    void eachUnit(F&& p_do);

    base::Ref<EnemyGroup> m_group;
    std::shared_ptr<EnemyDefinition> m_definition;
    std::shared_ptr<EnemyFormationDefinition> m_formation;
    std::optional<Vector2D> m_spawnPosition;
    // The turn at which the formation was spawned or last transformed.
    int m_spawnTurn = 0;
    // Until the wave switch has spawned it.
    bool m_needGenerate = true;
};

}  // namespace game
