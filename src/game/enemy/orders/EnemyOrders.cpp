/*
 * Forwards the two phases of the enemy turn, the tick and the player's board to a list of order
 * kinds that the constructor fills. In both phases the delay one kind returns is passed into the
 * next, so the kinds form a chain in time. Every kind receives a reference to this object at
 * initialization, and the pending counters and flags are kept here, beside the list.
 */
#include "game/enemy/orders/EnemyOrders.h"

#include "game/enemy/orders/EnemyOrderMassRecolor.h"
#include "game/enemy/orders/EnemyOrderMassSneeze.h"
#include "game/enemy/orders/EnemyOrderMud.h"
#include "game/enemy/orders/EnemyOrderRecolor.h"
#include "game/enemy/orders/EnemyOrderRegeneration.h"
#include "game/enemy/orders/EnemyOrderSleep.h"
#include "game/enemy/orders/EnemyOrderSneeze.h"
#include "game/enemy/orders/EnemyOrderStop.h"
#include "game/enemy/orders/EnemyOrderTransform.h"
#include "game/enemy/orders/EnemyOrderWorm.h"

namespace game {

EnemyOrders::EnemyOrders(const EnemyOrderServices& p_services) {
    // This order is the order of every pass over the kinds.
    m_kinds.push_back(base::makeOwned<EnemyOrderRegeneration>());
    m_kinds.push_back(base::makeOwned<EnemyOrderTransform>());
    m_kinds.push_back(base::makeOwned<EnemyOrderSleep>());
    m_kinds.push_back(base::makeOwned<EnemyOrderRecolor>());
    m_kinds.push_back(base::makeOwned<EnemyOrderStop>());
    m_kinds.push_back(base::makeOwned<EnemyOrderWorm>());
    m_kinds.push_back(base::makeOwned<EnemyOrderMassRecolor>());
    m_kinds.push_back(base::makeOwned<EnemyOrderMud>());
    m_kinds.push_back(base::makeOwned<EnemyOrderSneeze>());
    m_kinds.push_back(base::makeOwned<EnemyOrderMassSneeze>());
    // Runs only once the list is complete, so a lookup through kind() at this point already covers
    // all kinds.
    for (auto& kind : m_kinds) kind->initialize(p_services, *this);
}

EnemyOrders::~EnemyOrders() { destroy(); }

// Linear search by exact name; the first match wins. Entries already set to null by _destroy are
// skipped.
EnemyOrder* EnemyOrders::kind(const std::string& p_order) const {
    for (const auto& kind : m_kinds) {
        if (kind && kind->spitting().order == p_order) return kind.get();
    }
    return nullptr;
}

void EnemyOrders::setPlayerGrid(Grid* p_grid) {
    for (auto& kind : m_kinds) kind->setPlayerGrid(p_grid);
}

void EnemyOrders::processGrid(int p_group, int p_step) {
    double delay = 0;
    // The flag is tested before each kind, because a kind's work can end in this object being
    // destroyed, which empties the list. If the first kind returns 0.5, the second starts from
    // 0.5; the last result is dropped.
    for (std::size_t i = 0; i < m_kinds.size() && !m_destroyed; ++i) {
        delay = m_kinds[i]->processGrid(p_group, p_step, delay);
    }
}

void EnemyOrders::onStep(int p_group, int p_step) {
    double delay = 0;
    for (std::size_t i = 0; i < m_kinds.size() && !m_destroyed; ++i) {
        delay = m_kinds[i]->onStep(p_group, p_step, delay);
    }
}

void EnemyOrders::onTick(int p_delta) {
    for (std::size_t i = 0; i < m_kinds.size() && !m_destroyed; ++i) m_kinds[i]->onTick(p_delta);
}

// The flag stays up when removeOrder brings the count back to 0, so "all finished" can be told
// from "none were started".
void EnemyOrders::addOrder() {
    ++m_number_of_orders;
    m_has_orders = true;
}

void EnemyOrders::addAction() {
    ++m_number_of_actions;
    m_has_actions = true;
}

void EnemyOrders::setHas_orders(bool p_value) {
    m_has_orders = p_value;
    if (!p_value) m_number_of_orders = 0;
}

void EnemyOrders::setHas_actions(bool p_value) {
    m_has_actions = p_value;
    if (!p_value) m_number_of_actions = 0;
}

void EnemyOrders::_destroy() {
    // Each kind is released while the vector still has its full size, so a lookup made during the
    // release meets null entries.
    for (auto& kind : m_kinds) kind = nullptr;
    m_kinds.clear();
    AbstractClass::_destroy();
}

}  // namespace game
