/*
 * Fills the new tiles in order, trying for each a given boost, then a prescribed unit, then a
 * ready boost slot, and last a weighted random unit. Subclasses plug in through prepare, which
 * must leave m_gemChance and m_weights ready before the first tile, and may override
 * takePrescribed, chooseRandom and finish. weighByGoals builds the weights for them, and
 * chooseByWeights draws from these. The gem chance, the roll flag and the weights are state of one
 * generate call.
 */
#include "game/grid/generators/GridGeneratorFrame.h"

#include <fmt/format.h>
#include <cstdlib>

#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/definitions/ArmyDefinition.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/iBoostSlot.h"
#include "game/iDevelopScreen.h"
#include "game/iGameLevel.h"
#include "game/iPlayerInput.h"
#include "game/progress/ProgressBoost.h"

namespace game {

namespace {

constexpr int GEM_CHANCE_OF = 100;

std::string boostType(const ProgressBoost& p_boost) {
    return p_boost.boostDefinition() ? p_boost.boostDefinition()->type() : std::string();
}

}  // namespace

std::shared_ptr<PawnDefinition> GridGeneratorFrame::pawn(int p_unit) const {
    const PawnDefinitions* army = m_definitions->armyDefinitions();
    return army != nullptr ? army->getDefinition(p_unit) : nullptr;
}

// A unit missing from the army definitions still gets its id, with the plain army type in place of
// its own.
void GridGeneratorFrame::setUnit(GridTile& p_tile, int p_unit, bool p_wasDefined) const {
    const auto found = pawn(p_unit);
    p_tile.setIdDef(p_unit, found ? found->type : GridItem::TYPE_ARMY, p_wasDefined);
}

bool GridGeneratorFrame::plannedReward(const TileGrid* p_planned, bool p_notDefinedOnly) {
    if (p_planned == nullptr) return false;
    for (const auto& row : *p_planned) {
        for (const auto& tile : row) {
            if (!tile || tile->item() == nullptr) continue;
            const std::string type = tile->type();
            if (type != GridItem::TYPE_REWARD && type != GridItem::TYPE_BOX) continue;
            // A tile marked as defined by the start grid counts only when p_notDefinedOnly is
            // false. The mark is the third argument of setIdDef, which generate sets for units
            // read from p_definition.
            if (!p_notDefinedOnly || !tile->wasDefined()) return true;
        }
    }
    return false;
}

std::string GridGeneratorFrame::twoDecimals(double p_value) { return fmt::format("{:.2f}", p_value); }

// Reports m_gemChance as it stands on entry, so callers must work it out first. Without a config
// or balance rows each unit keeps its own probability.
void GridGeneratorFrame::weighByGoals(iGameLevel& p_level, const char* p_balanceGroup, iDevelopScreen* p_develop,
                                      const BandOfUnit& p_band, const BandWeight& p_weight) {
    const ConfigDefinition* config = m_definitions->configDefinition();
    const auto* rows = config ? config->getBalance(p_balanceGroup) : nullptr;
    const bool afterStart = m_turn->generateStep > 1;
    if (p_develop != nullptr) p_develop->setBalance(GEM, twoDecimals(m_gemChance), "");

    // Weights of the previous call must not survive, since units may have left the army or changed
    // band.
    m_weights.clear();
    for (const auto& entry : p_level.definition().army()) {
        if (!entry) continue;
        const int unit = entry->unit ? entry->unit->id_def() : 0;
        const std::string type = entry->unit ? entry->unit->type : std::string();
        double weight = entry->probability;
        std::string flag;
        const int goal = p_level.getGoalCnt(unit);
        // Units without a goal, units whose count equals the goal, rewards and boxes skip the
        // balance and keep their probability.
        if (afterStart && goal > 0 && type != GridItem::TYPE_REWARD && type != GridItem::TYPE_BOX &&
            p_level.getCollectedCnt(unit) != goal) {
            const int unitBand = p_band(unit);
            const bool trail = m_input != nullptr && m_input->existTrail(unit);
            // Bands count from 1 and rows from 0, so band 3 needs at least three rows and reads
            // index 2.
            if (rows != nullptr && static_cast<int>(rows->size()) >= unitBand) {
                const auto& row = (*rows)[static_cast<std::size_t>(unitBand - 1)];
                weight = p_weight(entry->probability, trail ? row.value2 : row.value, unitBand);
            }
            flag = std::string(trail ? "true " : "false ") + std::to_string(unitBand);
        }
        // An army that lists a unit twice ends up with one weight for it, that of the later entry.
        setWeight(unit, weight);
        if (p_develop != nullptr) p_develop->setBalance(unit, twoDecimals(weight), flag);
    }
}

// The tiles are changed in place, and the returned vector holds the same tiles. Null entries are
// skipped and do not count against remaining.
std::vector<GridTilePtr> GridGeneratorFrame::generate(iGameLevel& p_level, const TileGrid* p_planned,
                                                      std::vector<GridTilePtr>& p_newTiles,
                                                      const LevelDefinition::Grid* p_definition,
                                                      const BoostGrid* p_boosts) {
    std::vector<iBoostSlot*> ready = p_level.getReadyBoost();
    // Starts at the chain's length and drops by one for each tile handled, prescribed ones
    // included.
    int remaining = static_cast<int>(m_grid->snakePositions.size());
    m_gemRolled = false;
    prepare(p_level, p_planned);
    for (const GridTilePtr& tile : p_newTiles) {
        if (!tile) continue;
        const int r = tile->r();
        const int c = tile->c();
        std::string prescribed = LevelDefinition::RANDOM_TILE;
        // A given definition grid wins outright; the level's units for this move are looked up
        // only without one, and 0 there means no prescription.
        if (p_definition != nullptr) {
            prescribed = (*p_definition)[r][c];
        } else if (const int unit = p_level.definition().generateForMove(m_turn->generateStep, r, c); unit != 0) {
            prescribed = std::to_string(unit);
        }
        bool done = false;
        // A boost for this cell beats any prescribed unit.
        if (p_boosts != nullptr && (*p_boosts)[r][c]) {
            const auto& boost = (*p_boosts)[r][c];
            tile->setIdDef(0, boostType(*boost));
            tile->setBoostInstance(boost);
            done = true;
        } else if (prescribed != LevelDefinition::RANDOM_TILE && prescribed != LevelDefinition::NO_TILE) {
            const int unit = static_cast<int>(std::strtol(prescribed.c_str(), nullptr, 10));
            // A unit the catalogue does not know becomes a random one.
            if (const auto found = pawn(unit); found && takePrescribed(p_level, unit, *found)) {
                tile->setIdDef(unit, found->type, p_definition != nullptr);
                done = true;
            }
        }
        if (!done) {
            // Slots are held back until the tiles left are no more than the boosts waiting. With a
            // chain of 5 and 2 ready boosts, three random tiles come first and the last two take
            // the boosts. If prescribed tiles use up places, the test stays true for the next
            // random tile.
            if (p_definition == nullptr && !ready.empty() && static_cast<int>(ready.size()) >= remaining &&
                ready.front()->boost()) {
                iBoostSlot* slot = ready.front();
                // The boost is taken before the slot is reset, and the slot then leaves the list
                // so that the next tile gets the next boost.
                const auto boost = slot->boost();
                tile->setIdDef(0, boostType(*boost));
                tile->setBoostInstance(boost);
                slot->reset();
                ready.erase(ready.begin());
            } else {
                chooseRandom(p_level, p_planned, *tile);
            }
        }
        --remaining;
    }
    finish(p_level, p_planned);
    return p_newTiles;
}

void GridGeneratorFrame::chooseRandom(iGameLevel& /*p_level*/, const TileGrid* /*p_planned*/, GridTile& p_tile) {
    chooseByWeights(p_tile);
}

void GridGeneratorFrame::chooseByWeights(GridTile& p_tile) {
    // The flag is set before the draw, so a failed roll also uses up the call's only chance. Tiles
    // filled by a boost or a prescribed unit do not reach this point and leave the roll for a
    // later tile.
    if (m_gemChance > 0 && !m_gemRolled) {
        m_gemRolled = true;
        // A chance of 30 is drawn as weights 30 and 70, and index 0 means the gem.
        if (core::MathUtil::randomIndexByWeights({m_gemChance, GEM_CHANCE_OF - m_gemChance}) == 0) {
            setUnit(p_tile, GEM);
            return;
        }
    }
    // An empty army leaves the tile without a colour, as the level asked.
    if (m_weights.empty()) return;
    // Copied in the order of m_weights, so the drawn index points back to the right unit.
    std::vector<double> weights;
    weights.reserve(m_weights.size());
    for (const auto& entry : m_weights) weights.push_back(entry.second);
    const int index = core::MathUtil::randomIndexByWeights(weights);
    setUnit(p_tile, m_weights[static_cast<std::size_t>(index)].first);
}

void GridGeneratorFrame::setWeight(int p_unit, double p_weight) {
    for (auto& [unit, weight] : m_weights) {
        if (unit == p_unit) {
            weight = p_weight;
            return;
        }
    }
    m_weights.emplace_back(p_unit, p_weight);
}

}  // namespace game
