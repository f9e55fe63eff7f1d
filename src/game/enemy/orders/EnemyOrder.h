// The common ground of the ten kinds of enemy order. An enemy of the active
// wave whose pawn names the kind spits one of the kind's obstacles (or a
// recolour) at a tile of the board that still leaves a chain to play; the
// spit flies from the enemy's body and lands as an order on the board, where
// the kind acts on it again in later enemy turns.
//
// A kind's table row says how it spits (what it counts, which rows it aims at,
// its sound, whether its spits follow one another and on which clock they
// run); its own class adds the board action of the first phase and what
// happens on landing.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "game/definitions/enemy/EnemyDefinition.h"
#include "game/enemy/orders/EnemyOrderServices.h"
#include "game/enemy/orders/iEnemyOrderFactory.h"
#include "game/grid/GridTile.h"

namespace game {

class EnemyOrders;
class Grid;

class EnemyOrder : public core::AbstractClass {
public:
    // How a kind spits.
    // How an order kind spits; the defaults are the common spit of an
    // obstacle that lands on a tile anywhere on the board.
    struct Spitting {
        // The pawn `order` that names the kind.
        const char* order;
        // The obstacle type counted against `max`; "" counts nothing.
        const char* countedType;
        const char* logLine;
        // A record fires only with an obstacle to place.
        bool testObstacle = true;
        bool applyMax = true;
        // Spits of one pass follow one another STAGGER_S apart.
        bool staggered = true;
        const char* sound = "sfx_enemy_spit_eggs_01";
        // Own tick tweens (stand still while paused) or the tween library's clock.
        bool tickTimers = false;
        int firstRow = 0;
        int lastRow = 6;
        // The landing destroys the target's item.
        bool destroyItem = true;
        bool logInfo = true;
    };

    // The spitting unit's animation comes first; the flight leaves this much later.
    static constexpr double SPIT_WAIT_S = 0.4;
    static constexpr double STAGGER_S = 0.5;
    // Animated board actions of the first phase follow one another this far apart.
    static constexpr double ACTION_GAP_S = 0.5;
    static constexpr const char* SPIT_TEXTURE = "Gr_Enemy_Unit_spit_pt_1.png";

    // The flight to a cell: its seconds and the overshoot of its sideways ease.
    struct Flight {
        double duration;
        double overshoot;
    };
    static Flight flightTo(int p_r, int p_c);

    explicit EnemyOrder(const Spitting& p_spitting) : m_spitting(p_spitting) {}
    ~EnemyOrder() override;

    void initialize(const EnemyOrderServices& p_services, EnemyOrders& p_owner);
    void setPlayerGrid(Grid* p_grid);
    // The wave with that number (idOrder); null for none.
    iEnemyOrderWave* getEnemyGroup(int p_number) const;

    // The first phase: orders on the board act. Returns the action delay for
    // the kinds after this one.
    virtual double processGrid(int p_group, int p_step, double p_delay);
    // The second phase: enemies spit. Returns the delay unchanged.
    virtual double onStep(int p_group, int p_step, double p_delay);
    void onTick(int p_delta);

    const Spitting& spitting() const { return m_spitting; }

protected:
    struct Spit {
        iEnemyOrderEnemy* enemy = nullptr;
        std::shared_ptr<base::Life> enemyLife;
        // Where the body stood at the spit, for an enemy gone before the flight.
        double fromX = 0;
        double fromY = 0;
        GridTilePtr tile;
        std::shared_ptr<const EnemyOrderDefinition> record;
        std::optional<EnemyOrderParams> params;
        base::Owned<core::iSprite> sprite;

        iEnemyOrderEnemy* liveEnemy() const { return enemyLife && !enemyLife->destroyed ? enemy : nullptr; }
    };
    using Records = std::vector<std::shared_ptr<const EnemyOrderDefinition>>;
    template <class T>
    static Records asRecords(const std::vector<std::shared_ptr<T>>& p_list) {
        return Records(p_list.begin(), p_list.end());
    }

    // The kind's list of the enemy's records.
    virtual Records records(const EnemyDefinition& p_enemy) const = 0;
    // The target of a firing record; null for none. By default the common test
    // over the kind's rows.
    virtual GridTilePtr findTarget(const std::shared_ptr<const EnemyOrderDefinition>& p_record);
    // Places the record on a candidate for the match test, and takes it back.
    virtual void placeTrial(GridTile& p_tile, const std::shared_ptr<const EnemyOrderDefinition>& p_record);
    virtual void removeTrial(GridTile& p_tile);
    // Extra parameters a spit carries to the board.
    virtual std::optional<EnemyOrderParams> spitParams() { return std::nullopt; }
    // After the board placed the landed order.
    virtual void onLanded(Spit& p_spit) { (void)p_spit; }

    // Candidates in rows p_firstRow to p_lastRow, drawn at random until one
    // keeps a chain on the board with the record tried on it.
    GridTilePtr getRandomTileForOrder(const std::shared_ptr<const EnemyOrderDefinition>& p_record, int p_firstRow,
                                      int p_lastRow);
    // A cell an order may take: a plain, unreserved item without obstacle.
    static bool isCandidate(const GridTile* p_tile, bool p_withBoosts = false);
    // The tiles of the 3 x 3 block around the cell, row by row, without it.
    std::vector<GridTilePtr> neighbours(int p_r, int p_c) const;

    // Runs p_then after the seconds, on the kind's clock.
    void after(double p_seconds, std::function<void()> p_then);
    // The same on the tween library's clock; at once without graphics, where
    // nothing is animated.
    void afterOnLibraryClock(double p_seconds, std::function<void()> p_then);
    static bool graphicsOn();

    void addAction();
    void removeAction();

    Grid* grid() const { return m_grid.get(); }
    const EnemyOrderServices& services() const { return m_services; }
    core::Actuators& actuators() { return *m_actuators; }

    void _destroy() override;

private:
    void generateOrderToGrid(int p_group, int p_step);
    bool mayFire(const iEnemyOrderWave& p_wave, const iEnemyOrderEnemy& p_enemy, int p_group) const;
    void spit(iEnemyOrderEnemy& p_enemy, const GridTilePtr& p_tile,
              const std::shared_ptr<const EnemyOrderDefinition>& p_record, double p_stagger);
    void onSpitAnimationStart(const std::shared_ptr<Spit>& p_spit);
    void onSpitAnimationCompleted(const std::shared_ptr<Spit>& p_spit);
    void onTweenCompleted(const std::shared_ptr<Spit>& p_spit);

    Spitting m_spitting;
    EnemyOrderServices m_services;
    EnemyOrders* m_owner = nullptr;
    // The board goes before the enemy factory that holds the orders.
    base::Ref<Grid> m_grid;
    base::Owned<core::Actuators> m_actuators;
    std::deque<std::shared_ptr<Spit>> m_spits;
};

}  // namespace game
