// The enemy side of one running level: it creates the level's waves with a
// health bar each, keeps the number of the current wave, brings the next wave
// in when the current one is beaten (its health changed by the dynamic
// difficulty), spawns the germs of each wave's formations, and runs the
// enemies' orders in the two enemy phases of every turn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "game/enemy/EnemyGroup.h"
#include "game/enemy/orders/EnemyOrders.h"
#include "game/enemy/orders/iEnemyOrderFactory.h"
#include "game/iEnemyFactory.h"
#include "game/iPlayerInput.h"
#include "game/physics/Vector2D.h"
#include "game/units/UnitServices.h"

namespace core {
class iScreen;
}

namespace game {

class DefinitionsSystem;
class Enemy;
struct EnemyFormationDefinition;
class GameLevel;
struct GameTurn;
struct GraphicContainers;
class HealthBarData;
class iDevelopScreen;
class iGridSounds;
class PawnDefinition;

class EnemyFactory : public iEnemyFactory, public iEnemyOrderFactory {
public:
    // From a beaten wave to the next; a next wave already beaten comes at once.
    static constexpr int SWITCH_DELAY_MS = 1000;
    static constexpr int SWITCH_AT_ONCE_MS = 1;
    // From this multiplier of the chain being drawn the active wave is afraid.
    static constexpr double FEAR_MULTIPLIER = 1.5;
    static constexpr const char* SOUND_TRANSFORM = "sfx_enemy_transform_01";

    struct Setup {
        // The level's wave list, which the factory fills and the level owns.
        EnemyGroupList* waves = nullptr;
        const GraphicContainers* layers = nullptr;
        const DefinitionsSystem* definitions = nullptr;
        const core::iScreen* screen = nullptr;
        GameLevel* level = nullptr;
        GameTurn* turn = nullptr;
        // Where the waves stand.
        Vector2D spawnPosition;
        // The germs' services; the actors layer and the art scale come from the layers and screen.
        UnitServices units;
        // The sounds of the orders' spits.
        iGridSounds* gridSounds = nullptr;
        // The developer read-out of difficulty changes; may be null.
        iDevelopScreen* develop = nullptr;
    };

    EnemyFactory();
    ~EnemyFactory() override;

    void initialize(const Setup& p_setup);
    // The orders the factory runs; it owns them.
    EnemyOrders* orders() const { return m_orders.get(); }
    // The orders reach the board through the input.
    void setPlayerInput(iPlayerInput& p_input) override;

    // A chain went into battle.
    void start() override { m_state = State::Running; }
    State state() const override { return m_state; }
    void setState(State p_state) override { m_state = p_state; }
    void onTick(int p_milliseconds) override;

    // The enemy phases of a turn: the orders on the board act, then the enemies spit.
    void gridOrders(int p_turn) override;
    void enemyOrders(int p_turn) override;

    // Switches to the next wave when one is due (after its delay, or at once when forced).
    void generateNextGroup(int p_milliseconds, bool p_forced) override;

    // What the orders ask for.
    void transform(Enemy& p_enemy);
    void regenerate(double p_health, EnemyGroup& p_wave);
    void addHP(EnemyGroup& p_wave, double p_amount);
    // The same as the orders ask it.
    std::vector<iEnemyOrderWave*> orderWaves() const override;
    void regenerate(const EnemyEggDefinition& p_egg, iEnemyOrderWave& p_wave) override;
    void transform(iEnemyOrderEnemy& p_enemy) override;

    // Every bar back to its wave's decided health.
    void resetHealthBar() override;
    HealthBarData* getHealthBarData(int p_order) const;
    void setTargetHealth(int p_order, double p_health);
    // Lowers the bar to that share of its most; never raises it.
    void setCurrentHP(int p_order, double p_fraction) override;
    void setCurrentHPInt(int p_order, double p_health) override;
    // The level is won: the germs go without dying and the bars are dropped.
    void reset() override;

    EnemyGroupList& enemyLayers() const { return *m_waves; }
    // The waves, in order.
    std::vector<EnemyGroup*> groups() const;
    EnemyGroup* getEnemyGroupByOrderID(int p_order) const;
    // The number of the wave being fought or about to come in.
    int getActiveGroup() const;
    // The first wave with health left.
    EnemyGroup* getActiveLayer() override;
    int calculationHealth() const;
    bool allKilled() const;
    bool running() const;
    void hideTargets() override;
    int currentGroup() const { return m_currentGroup; }

    void onChangeDamage(double p_previous, double p_multiplier) override;
    void onStartBattle() override;

    // The health change the difficulty gives the wave now switched in.
    int difficultyChange(const EnemyGroup& p_wave, std::string* p_band = nullptr) const;
    // The goal waves' health at the start, and what of it is left from wave p_from on.
    int totalGoalHP() const;
    int getRemainingHP(int p_from) const;

protected:
    void _destroy() override;

private:
    void createGroups();
    void switchGroup();
    void createActors(Enemy& p_formation, int p_count, int p_radiusStart, int p_radiusEnd, bool p_fixed,
                      const std::shared_ptr<PawnDefinition>& p_pawn, bool p_fadeIn);

    Setup m_setup;
    EnemyGroupList* m_waves = nullptr;
    UnitServices m_units;
    std::vector<base::Owned<HealthBarData>> m_bars;
    base::Owned<EnemyOrders> m_orders;
    State m_state = State::Generate;
    int m_currentGroup = 0;
    int m_lastGroup = 0;
    int m_switchTimer = 0;
};

}  // namespace game
