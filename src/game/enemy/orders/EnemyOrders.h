// The ten kinds of enemy order of one running level, run in one fixed order in
// both phases of the enemy turn, with the counts of what they still have
// pending: spits in flight (second phase) and animated board actions (first
// phase). The enemy factory owns them and reads the counts to end each phase.
#pragma once

#include <cstdint>
#include <vector>

#include <memory>

#include "base/Object.h"
#include "game/enemy/iEnemyOrders.h"
#include "game/enemy/orders/EnemyOrder.h"
#include "game/enemy/orders/EnemyOrderServices.h"

namespace game {

class EnemyFactory;
class Grid;

class EnemyOrders : public iEnemyOrders {
public:
    // Over the enemy side the services name.
    explicit EnemyOrders(const EnemyOrderServices& p_services);
    // Over the waves and formations of the level's enemy factory.
    EnemyOrders(EnemyOrderServices p_services, EnemyFactory& p_factory);
    ~EnemyOrders() override;

    void setPlayerGrid(Grid* p_grid) override;
    // The first phase: p_group is the active wave's number, p_step the level's turn.
    void processGrid(int p_group, int p_step) override;
    // The second phase.
    void onStep(int p_group, int p_step) override;
    void onTick(int p_delta) override;

    void addOrder();
    void removeOrder() { --m_number_of_orders; }
    void addAction();
    void removeAction() { --m_number_of_actions; }
    int numberOfOrders() const override { return m_number_of_orders; }
    int numberOfActions() const override { return m_number_of_actions; }
    bool hasOrders() const override { return m_has_orders; }
    bool hasActions() const override { return m_has_actions; }
    // Lowering a flag also clears its count.
    void setHasOrders(bool p_value) override;
    void setHasActions(bool p_value) override;

    // The kinds in processing order.
    const std::vector<base::Owned<EnemyOrder>>& kinds() const { return m_kinds; }
    // The kind of that pawn order name; null for none.
    EnemyOrder* kind(const std::string& p_order) const;

protected:
    void _destroy() override;

private:
    void createKinds(const EnemyOrderServices& p_services);

    std::unique_ptr<iEnemyOrderFactory> m_side;
    std::vector<base::Owned<EnemyOrder>> m_kinds;
    std::int32_t m_number_of_orders = 0;
    bool m_has_orders = false;
    std::int32_t m_number_of_actions = 0;
    bool m_has_actions = false;
};

}  // namespace game
