// The ten kinds of enemy order of one running level, run in one fixed order in
// both phases of the enemy turn, with the counts of what they still have
// pending: spits in flight (second phase) and animated board actions (first
// phase). The enemy factory reads the counts to end each phase.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "game/enemy/orders/EnemyOrder.h"
#include "game/enemy/orders/EnemyOrderServices.h"

namespace game {

class Grid;

class EnemyOrders : public core::AbstractClass {
public:
    explicit EnemyOrders(const EnemyOrderServices& p_services);
    ~EnemyOrders() override;

    void setPlayerGrid(Grid* p_grid);
    // The first phase: p_group is the active wave's number, p_step the level's turn.
    void processGrid(int p_group, int p_step);
    // The second phase.
    void onStep(int p_group, int p_step);
    void onTick(int p_delta);

    void addOrder();
    void removeOrder() { --m_number_of_orders; }
    void addAction();
    void removeAction() { --m_number_of_actions; }
    std::int32_t number_of_orders() const { return m_number_of_orders; }
    std::int32_t number_of_actions() const { return m_number_of_actions; }
    bool has_orders() const { return m_has_orders; }
    bool has_actions() const { return m_has_actions; }
    // Lowering a flag also clears its count.
    void setHas_orders(bool p_value);
    void setHas_actions(bool p_value);

    // The kinds in processing order.
    const std::vector<base::Owned<EnemyOrder>>& kinds() const { return m_kinds; }
    // The kind of that pawn order name; null for none.
    EnemyOrder* kind(const std::string& p_order) const;

protected:
    void _destroy() override;

private:
    std::vector<base::Owned<EnemyOrder>> m_kinds;
    std::int32_t m_number_of_orders = 0;
    bool m_has_orders = false;
    std::int32_t m_number_of_actions = 0;
    bool m_has_actions = false;
};

}  // namespace game
