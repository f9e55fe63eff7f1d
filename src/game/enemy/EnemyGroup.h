// One enemy wave of a level: the germs the player's units fight at one time.
// It holds the wave's formations, its health after the damage decided so far
// and the damage still to be shown, the bookkeeping of the running battle, the
// body the units fly at, and its taunts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/tweens/Actuators.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyLayerBody.h"
#include "game/enemy/orders/iEnemyOrderWave.h"
#include "game/iEnemyFactory.h"
#include "game/iEnemyGroup.h"
#include "game/physics/Vector2D.h"
#include "game/units/UnitServices.h"

namespace game {

class HealthBarData;

class EnemyGroup : public iEnemyGroup, public iEnemyOrderWave {
public:
    static constexpr double BODY_RADIUS_START = 10;
    static constexpr double BODY_RADIUS_END = 30;
    static constexpr int FIRST_TAUNT_MIN_MS = 1000;
    static constexpr int FIRST_TAUNT_MAX_MS = 3000;
    static constexpr int TAUNT_MIN_MS = 7000;
    static constexpr int TAUNT_MAX_MS = 15000;
    // Between the hit animations of the wave's formations.
    static constexpr double HIT_GAP_S = 0.25;

    // One formation per enemy of the definition, none spawned yet. Without a
    // spawn position the body stays where it is.
    EnemyGroup(std::shared_ptr<EnemyGroupDefinition> p_definition, std::optional<Vector2D> p_spawnPosition,
               const UnitServices& p_services = {});
    ~EnemyGroup() override;

    // The wave the list holds; null for another kind.
    static EnemyGroup* of(const base::Owned<iEnemyGroup>& p_wave) { return dynamic_cast<EnemyGroup*>(p_wave.get()); }

    const EnemyGroupDefinition& groupDefinition() const { return *m_definition; }
    const EnemyGroupDefinition& definition() const override { return *m_definition; }
    const std::vector<base::Owned<Enemy>>& enemies() const { return m_enemies; }

    // Health after every damage decided so far: 0 beaten, -1 a shield wave.
    double calculationHealth() const override { return m_calculationHealth; }
    void setCalculationHealth(double p_health) { m_calculationHealth = p_health; }
    // Damage decided and not yet played off.
    double simulationHealth() const override { return m_simulationHealth; }
    void setSimulationHealth(double p_health) override { m_simulationHealth = p_health; }
    double killedUnits() const override { return m_killedUnits; }
    void setKilledUnits(double p_units) override { m_killedUnits = p_units; }
    double absorbedUnits() const override { return m_absorbedUnits; }
    void setAbsorbedUnits(double p_units) override { m_absorbedUnits = p_units; }
    // Health played off per player unit that dies on the wave.
    double killRatio() const override { return m_killRatio; }
    void setKillRatio(double p_ratio) { m_killRatio = p_ratio; }
    double currentDefenders() const { return m_currentDefenders; }
    void setCurrentDefenders(double p_units) { m_currentDefenders = p_units; }
    double simulationDefenders() const { return m_simulationDefenders; }
    void setSimulationDefenders(double p_units) { m_simulationDefenders = p_units; }
    bool active() const override { return m_active; }
    void setActive(bool p_active) override { m_active = p_active; }
    bool killed() const override { return m_killed; }
    void setKilled(bool p_killed) override { m_killed = p_killed; }
    double currentMaxHealth() const override { return m_currentMaxHealth; }
    double maxHealth() const override { return m_definition->max_health; }

    // The bar is the enemy factory's; null once it is gone.
    HealthBarData* healthBar() const;
    HealthBarData* healthBarData() override { return healthBar(); }
    // The body of its first formation.
    std::optional<Point> firstEnemyPosition() const override;
    void setHealthBar(HealthBarData* p_bar);

    const EnemyLayerBody& body() const { return m_body; }
    double x() const override { return m_body.x; }
    double y() const override { return m_body.y; }

    // As the orders see it.
    std::shared_ptr<base::Life> orderLife() const override { return life(); }
    int idOrder() const override { return m_definition->idOrder; }
    std::vector<iEnemyOrderEnemy*> orderEnemies() const override;

    void onTick(int p_milliseconds) override;
    // Plays off that much decided damage; the formations show the hit one after another.
    void hit(double p_health) override;
    // An egg hatched: health back, up to the wave's most.
    void regenerate(double p_health, int p_count);
    // The difficulty's change at a wave switch; may go past the wave's most.
    void addHP(double p_amount);
    void calculateDefenders();
    bool getNeedGenerate() const override;
    // The first formation whose germ runs that order kind.
    Enemy* getEnemyByOrder(const std::string& p_order) const;
    // The same body for every pawn.
    double getRadiusStartBy(int) const { return m_body.radiusStart; }
    double getRadiusEndBy(int) const { return m_body.radiusEnd; }
    bool overlap(int, double p_x, double p_y, double p_radius) const { return m_body.overlap(p_x, p_y, p_radius); }
    void killActors() override;
    // No shield germs are ever spawned.
    void destroyShield() override {}
    void showIdleAnimation();
    void showFearAnimation();
    void showTarget() {}
    void hideTarget() {}

protected:
    void _init() override;
    void _destroy() override;

private:
    void hitFormation(std::size_t p_index);

    std::shared_ptr<EnemyGroupDefinition> m_definition;
    std::vector<base::Owned<Enemy>> m_enemies;
    EnemyLayerBody m_body;
    base::Ref<HealthBarData> m_healthBar;
    base::Owned<core::Actuators> m_tweens;
    double m_calculationHealth = 0;
    double m_simulationHealth = 0;
    double m_killedUnits = 0;
    double m_absorbedUnits = 0;
    double m_killRatio = 0;
    double m_currentDefenders = 0;
    double m_simulationDefenders = 0;
    bool m_active = false;
    bool m_killed = false;
    int m_currentMaxHealth = 0;
    int m_tauntTimer = 0;
};

}  // namespace game
