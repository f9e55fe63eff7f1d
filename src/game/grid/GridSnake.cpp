/*
 * Keeps the chain of linked tiles together with what follows from it: the boosts in it, the tiles
 * those boosts pick and the reward tiles beside it. add() and remove() mirror each other, updating
 * rewards, applying or reverting boosts and dispatching a signal. A movable boost swaps cells with
 * a newly added plain tile so that it stays at the head, and m_boosts remembers where each boost
 * started, so remove() can walk it back. The formation getters turn these lists into battle data.
 */
#include "game/grid/GridSnake.h"

#include <algorithm>

#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/grid/Grid.h"
#include "game/grid/GridSnakeChecker.h"
#include "game/progress/ProgressBoost.h"

namespace game {

namespace {

bool picks(const BoostInGrid& p_boost) {
    const auto& definition = const_cast<BoostInGrid&>(p_boost).boostInstance().boostDefinition();
    const std::string kind = definition ? definition->type() : std::string();
    return kind == "picker" || kind == "activator";
}

bool isRewardTile(const GridTile& p_tile) {
    const std::string kind = p_tile.type();
    return kind == GridItem::TYPE_REWARD || kind == GridItem::TYPE_BOX;
}

}  // namespace

GridSnake::GridSnake(Grid& p_grid, const DefinitionsSystem& p_definitions, std::map<int, int> p_damages)
    : m_grid(&p_grid), m_definitions(&p_definitions), m_damages(std::move(p_damages)) {}

void GridSnake::_init() { m_actuators = base::makeOwned<core::Actuators>(); }

// Distance alone decides here, diagonals included: from a head at (3,3) the tile at (4,4) passes
// and the one at (5,3) does not. Obstacles are left to stepAllowed().
bool GridSnake::canAdd(const GridTile& p_tile) const {
    if (m_tiles.empty()) return true;
    if (contains(&p_tile)) return false;
    const GridTile& head = *m_tiles.back();
    return std::abs(head.r() - p_tile.r()) <= 1 && std::abs(head.c() - p_tile.c()) <= 1;
}

// In a chain A, B, C only B qualifies, the tile before the head; a chain of one tile offers none.
bool GridSnake::canRemove(const GridTile& p_tile) const {
    return m_tiles.size() >= 2 && m_tiles[m_tiles.size() - 2].get() == &p_tile;
}

bool GridSnake::stepAllowed(const GridTile& p_from, const GridTile& p_to) const {
    return GridSnakeChecker(&m_grid->obstaclesChecker()).canConnect(&p_from, &p_to);
}

// The result points into m_boosts and is valid only until a record is added or erased.
BoostInSnake* GridSnake::recordOf(const BoostInGrid* p_boost) {
    for (BoostInSnake& record : m_boosts) {
        if (record.boost.get() == p_boost) return &record;
    }
    return nullptr;
}

void GridSnake::exchange(const GridTilePtr& p_a, const GridTilePtr& p_b) { m_grid->swap(p_a, p_b, false); }

void GridSnake::add(const GridTilePtr& p_tile) {
    if (!p_tile) return;
    for (BoostInSnake& record : m_boosts) {
        BoostInGrid* boost = record.boost.live();
        if (boost == nullptr || !boost->hasTile(*p_tile) || !picks(*boost)) continue;
        // The boost loses a pick to the chain and looks for another.
        if (GridTilePtr replacement = boost->getRandomTile(*p_tile, *this, *m_grid, m_tilesByBoost, m_rewards)) {
            boost->removeTile(*p_tile, m_tilesByBoost);
            boost->addRandomTile(replacement, *this, *m_grid, m_tilesByBoost, m_rewards);
        }
        break;
    }
    const GridTilePtr previous = getLastTile();
    m_tiles.push_back(p_tile);
    addRewards(p_tile);
    if (BoostInGrid* boost = p_tile->boost()) {
        // The record keeps the cell where the boost joined the chain and is not updated when the
        // boost travels; remove() relies on that.
        m_boosts.push_back(BoostInSnake{p_tile->r(), p_tile->c(), base::Ref<BoostInGrid>(boost)});
        if (!boost->activated()) boost->applyBoost(*p_tile, *this, *m_grid, m_tilesByBoost, m_rewards);
    }
    signalOnAdd.dispatch(previous, p_tile);
    // A line boost travels on with the head.
    BoostInGrid* travelling = previous ? previous->boost() : nullptr;
    if (travelling == nullptr || !travelling->movable() || p_tile->boost() != nullptr) return;
    // Take a boost at (2,2) and a new tile at (2,3): after the exchange the boost stands on (2,3)
    // as the head and the plain tile on (2,2), so the chain order still follows the cells. Rewards
    // and picks depend on the cells, so they are withdrawn before the swap and claimed again after
    // it, in chain order.
    removeRewards(*p_tile);
    removeRewards(*previous);
    travelling->revertBoost(*this, m_tilesByBoost, m_rewards);
    exchange(previous, p_tile);
    std::iter_swap(m_tiles.end() - 2, m_tiles.end() - 1);
    addRewards(p_tile);
    addRewards(previous);
    travelling->applyBoost(*previous, *this, *m_grid, m_tilesByBoost, m_rewards);
}

GridTilePtr GridSnake::remove(const GridTilePtr& p_tile) {
    if (!p_tile) return nullptr;
    GridTiles::remove(p_tile.get());
    stopShake(p_tile.get());
    removeRewards(*p_tile);
    signalOnRemove.dispatch(p_tile);
    BoostInGrid* boost = p_tile->boost();
    BoostInSnake* record = boost != nullptr ? recordOf(boost) : nullptr;
    if (record == nullptr) return p_tile;
    if (p_tile->r() == record->r && p_tile->c() == record->c) {
        if (!boost->activated()) boost->revertBoost(*this, m_tilesByBoost, m_rewards);
        m_boosts.erase(m_boosts.begin() + (record - m_boosts.data()));
        return p_tile;
    }
    // A travelling boost steps back one cell; the plain tile it passed leaves.
    boost->revertBoost(*this, m_tilesByBoost, m_rewards);
    // With a boost that went from (2,2) to (2,3), p_tile has already left the chain, so the last
    // tile is the plain one on (2,2). The swap returns the boost to (2,2), it takes over the plain
    // tile's slot, and the caller gets the plain tile as the one that left.
    const GridTilePtr plain = getLastTile();
    if (!plain) return p_tile;
    removeRewards(*plain);
    exchange(plain, p_tile);
    m_tiles.back() = p_tile;
    addRewards(p_tile);
    boost->applyBoost(*p_tile, *this, *m_grid, m_tilesByBoost, m_rewards);
    return plain;
}

GridTilePtr GridSnake::removeLast() { return m_tiles.empty() ? nullptr : remove(m_tiles.back()); }

// Removing from the end lets a travelling boost undo its swaps one by one. reset() instead drops
// the lists and leaves swapped cells and reward growth as they are.
void GridSnake::rollBack() {
    while (!m_tiles.empty()) removeLast();
    for (BoostInSnake& record : m_boosts) record.destroy();
    m_boosts.clear();
    m_tilesByBoost.clear();
    m_rewards.clear();
}

void GridSnake::reset(bool, bool) {
    m_tiles.clear();
    for (BoostInSnake& record : m_boosts) record.destroy();
    m_boosts.clear();
    m_tilesByBoost.clear();
    m_rewards.clear();
    signalOnResetSnake.dispatch();
}

void GridSnake::addRewards(const GridTilePtr& p_tile) {
    if (!p_tile || isRewardTile(*p_tile)) return;
    static constexpr int STEPS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : STEPS) {
        const GridTilePtr neighbour = m_grid->getObstacleTile(p_tile->r() + step[0], p_tile->c() + step[1]);
        if (!neighbour || neighbour->item() == nullptr || !isRewardTile(*neighbour)) continue;
        if (!stepAllowed(*p_tile, *neighbour)) continue;
        // A reward already listed is skipped, so it grows once and is recorded by the first chain
        // tile that reached it.
        if (std::find(m_rewards.begin(), m_rewards.end(), neighbour) != m_rewards.end()) continue;
        p_tile->addReward(neighbour);
        m_rewards.push_back(neighbour);
        neighbour->addScale(REWARD_GROWTH);
    }
}

void GridSnake::removeRewards(GridTile& p_tile) {
    std::vector<GridTilePtr>* recorded = p_tile.rewards();
    if (recorded == nullptr) return;
    for (const GridTilePtr& reward : *recorded) {
        const auto found = std::find(m_rewards.begin(), m_rewards.end(), reward);
        // Only a reward still listed shrinks again, which pairs each growth with a single
        // reduction.
        if (found == m_rewards.end()) continue;
        m_rewards.erase(found);
        reward->addScale(-REWARD_GROWTH);
    }
    recorded->clear();
}

BattleFormation GridSnake::formationOf(const GridTile& p_tile, bool p_withPowerUp) const {
    BattleFormation formation;
    formation.id_color = p_tile.connectID();
    formation.id_pawn = formation.id_color;
    formation.x = static_cast<int>(p_tile.icon_x());
    formation.y = static_cast<int>(p_tile.icon_y());
    // A boost replaces the pawn id with its own colour, and that id selects the damage, 0 when the
    // map has no entry. A boost multiplier of 2 with a power-up of 3 gives 6. The attackers still
    // come from the tile's colour id.
    if (BoostInGrid* boost = p_tile.boost()) {
        const ProgressBoost& instance = boost->boostInstance();
        formation.id_boost = instance.id_def();
        formation.id_pawn = instance.getColorID();
        formation.damageMultiplier = instance.multiplier();
    }
    if (p_withPowerUp) formation.damageMultiplier *= p_tile.powerUpMultiplier;
    const auto damage = m_damages.find(formation.id_pawn);
    formation.unitDamage = damage != m_damages.end() ? damage->second : 0;
    if (const PawnDefinitions* army = m_definitions->armyDefinitions(); army != nullptr && formation.id_color > 0) {
        if (const auto pawn = army->getDefinition(formation.id_color)) formation.attackers = pawn->cnt;
    }
    return formation;
}

std::vector<BattleFormation> GridSnake::getFormations() const {
    std::vector<BattleFormation> formations;
    for (const GridTilePtr& tile : m_tiles) formations.push_back(formationOf(*tile, true));
    return formations;
}

std::vector<BattleFormation> GridSnake::getFormationsBoosts() const {
    std::vector<BattleFormation> formations;
    for (const GridTilePtr& tile : m_tilesByBoost) {
        // Picked tiles that also belong to the chain are already in getFormations(), so they are
        // left out here to avoid counting them twice.
        if (!tile || contains(tile.get()) || tile->connectID() == 0) continue;
        formations.push_back(formationOf(*tile, false));
    }
    return formations;
}

std::vector<BattleFormation> GridSnake::getRewardsFormations() const {
    std::vector<BattleFormation> formations;
    for (const GridTilePtr& tile : m_rewards) {
        BattleFormation formation;
        formation.id_color = tile->connectID();
        formation.id_pawn = formation.id_color;
        formation.x = static_cast<int>(tile->icon_x());
        formation.y = static_cast<int>(tile->icon_y());
        formations.push_back(formation);
    }
    return formations;
}

void GridSnake::stopShake(const GridTile* p_tile) {
    const auto found = m_shakes.find(p_tile);
    if (found == m_shakes.end()) return;
    if (core::Actuator* timer = found->second.live()) timer->stop();
    m_shakes.erase(found);
}

void GridSnake::showShakeAnimation(int p_id) {
    if (m_actuators) m_actuators->stopAll();
    m_shakes.clear();
    double delay = 0;
    for (const GridTilePtr& tile : m_tiles) {
        // The timer gets a weak pointer, so a tile released during its wait simply does not shake.
        // With a gap of 0.1 s three tiles start at 0, 0.1 and 0.2 s.
        std::weak_ptr<GridTile> weak = tile;
        base::Ref<core::Actuator> timer = m_actuators->addActuator(delay);
        timer->onComplete(this, &GridSnake::onShake, weak, p_id);
        m_shakes[tile.get()] = timer;
        delay += SHAKE_GAP_S;
    }
}

void GridSnake::onShake(std::weak_ptr<GridTile> p_tile, int p_id) {
    if (GridTilePtr tile = p_tile.lock()) {
        // The timer has fired, so its entry goes; the key is a raw pointer and should not outlast
        // the tile.
        m_shakes.erase(tile.get());
        tile->showShakeAnimation(p_id);
    }
}

void GridSnake::showShineAnimation() {
    // Shakes still waiting are cancelled, so none starts over the shine.
    if (m_actuators) m_actuators->stopAll();
    m_shakes.clear();
    for (const GridTilePtr& tile : m_tiles) tile->showShineAnimation();
}

void GridSnake::onTick(int p_delta) {
    if (m_actuators) m_actuators->onUpdate(p_delta);
}

void GridSnake::_destroy() {
    // The shake timers go first, before the tile lists are cleared.
    m_actuators = nullptr;
    m_tilesByBoost.clear();
    m_rewards.clear();
    GridTiles::_destroy();
}

}  // namespace game
