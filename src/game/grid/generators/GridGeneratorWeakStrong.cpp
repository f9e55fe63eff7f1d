/*
 * Steers random tiles towards the level's group limits and keeps count of the limited reward
 * units. prepare has to run first, as it clears the letters and builds the checker that
 * chooseRandom uses; finish recounts the planned board and drops the checker. onGeneratingFinished
 * then judges the live board and moves the step counts into the level totals. Step, board and
 * level counts together decide whether another reward fits, so a placed reward is counted at once.
 */
#include "game/grid/generators/GridGeneratorWeakStrong.h"

#include "core/Console.h"
#include "core/Debug.h"
#include "core/utils/MathUtil.h"
#include "game/GameTurn.h"
#include "game/definitions/ArmyDefinition.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/iGameLevel.h"
#include "game/progress/ProgressRewards.h"

namespace game {

namespace {

bool isReward(const std::string& p_type) { return p_type == GridItem::TYPE_REWARD || p_type == GridItem::TYPE_BOX; }

// The categories a colour choice prefers, in order, by how the board stands
// against its limits of strong and weak groups.
const std::vector<std::string>& preferences(int p_strong, int p_weak, int p_maxStrong, int p_maxWeak) {
    // Each string is a set of letters and the sets are tried from first to last; the order inside
    // a string has no meaning. With no groups yet there is one set, so the weights alone decide.
    static const std::vector<std::string> empty = {"ABCDEFG"};
    static const std::vector<std::string> bothRoom = {"ACDEF", "B", "G"};
    static const std::vector<std::string> weakFull = {"ADEF", "G", "B", "C"};
    static const std::vector<std::string> strongFull = {"ACF", "B", "E", "D", "G"};
    static const std::vector<std::string> bothFull = {"AF", "B", "C", "E", "G", "D"};
    if (p_strong == 0 && p_weak == 0) return empty;
    // With limits of 2 strong and 4 weak groups, a board of 1 strong and 4 weak takes weakFull,
    // and one of 2 strong and 3 weak takes strongFull.
    if (p_strong < p_maxStrong) return p_weak < p_maxWeak ? bothRoom : weakFull;
    return p_weak < p_maxWeak ? strongFull : bothFull;
}

}  // namespace

// weak and strong are tiles in groups, the Count fields are numbers of groups; the first test that
// fits wins. With minimum sizes 3 and 5, a group growing from 3 to 4 gives dW 1 and dWC 0, so A.
// Growing from 4 to 5 gives dW -4, dWC -1, dS 5 and dSC 1, so E.
char GridGeneratorWeakStrong::detectAffectType(const Matches& p_previous, const Matches& p_current) {
    const int dW = p_current.weak - p_previous.weak;
    const int dS = p_current.strong - p_previous.strong;
    const int dWC = p_current.weakCount - p_previous.weakCount;
    const int dSC = p_current.strongCount - p_previous.strongCount;
    if (dW >= 1 && dS == 0 && dSC == 0 && dWC <= 0) return 'A';
    if (dS >= 1 && dSC == 0 && dWC == 0) return 'B';
    if (dW >= 1 && dS == 0 && dSC == 0 && dWC >= 1) return 'C';
    if (dW == 0 && dS >= 1 && dSC >= 1 && dWC == 0) return 'D';
    if (dW <= -1 && dS >= 1 && dSC >= 1 && dWC <= -1) return 'E';
    if (dW == 0 && dS == 0 && dSC == 0 && dWC == 0) return 'F';
    if (dW <= -1 && dS >= 1 && dSC == 0 && dWC <= -1) return 'G';
    // Strong groups that merge: two groups of 5 joined by the tile give dS 1 and dSC -1.
    if (dSC <= -1 && dS >= 1) return 'G';
    core::Debug::debug(" neznamy stav! ");
    return 'X';
}

bool GridGeneratorWeakStrong::canGenerateReward(iGameLevel& p_level, int p_unit) const {
    const auto entry = p_level.getArmyDefinitionByID(p_unit);
    if (!entry) return false;
    // max limits the units present at one time, total those of the whole level, and both include
    // the step not yet booked. With max 2, one unit on the board and one in this step leave no
    // room.
    if (stepCount(p_unit) + boardCount(p_unit) >= entry->max) return false;
    return stepCount(p_unit) + committedCount(p_unit) < entry->total;
}

void GridGeneratorWeakStrong::prepare(iGameLevel& p_level, const TileGrid* p_planned) {
    for (const auto& entry : p_level.definition().army()) {
        // emplace leaves an existing count alone, so units of a step that is still open stay
        // counted; onGeneratingFinished sets them back to zero.
        if (entry && entry->unit) m_numberInThisStep.emplace(entry->unit->id_def(), 0);
    }
    m_categories.clear();
    m_checker = p_planned != nullptr
                    ? base::makeOwned<GridObstaclesChecker>(*p_planned, m_grid->obstaclesLine(), m_grid->lockedTiles())
                    : nullptr;
    m_gemChance = 0;
}

bool GridGeneratorWeakStrong::takePrescribed(iGameLevel& p_level, int p_unit, const PawnDefinition& p_pawn) {
    if (!isReward(p_pawn.type)) return true;
    // In generate step 1 a prescribed reward is taken even beyond its limits, but it is still
    // counted and so uses up room.
    if (!canGenerateReward(p_level, p_unit) && m_turn->generateStep != 1) return false;
    ++m_numberInThisStep[p_unit];
    return true;
}

bool GridGeneratorWeakStrong::generateNextReward() {
    if (m_rewards == nullptr || m_rewards->gems() <= 0) return false;
    if (!canGenerateGemReward() || m_rewards->moves_to_gem() > 0) return false;
    const ConfigDefinition* config = m_definitions->configDefinition();
    // The gem is spent and the next wait drawn before the tile changes, so a caller that gets true
    // has to place the gem.
    m_rewards->setGems(m_rewards->gems() - 1);
    m_rewards->setMoves_to_gem(config ? core::MathUtil::intervalRandomInt(config->gem_moves_min, config->gem_moves_max)
                                      : 0);
    return true;
}

int GridGeneratorWeakStrong::selectNextReward(iGameLevel& p_level, const std::vector<int>& p_candidates) const {
    if (p_candidates.empty()) return 0;
    // Only the first candidate, in army order, gets a draw; if it fails, the tile becomes a
    // colour. A probability of 250 passes on draws from 1 to 250.
    const int unit = p_candidates.front();
    const auto entry = p_level.getArmyDefinitionByID(unit);
    return entry && core::MathUtil::intervalRandomInt(1, PER_MILLE) <= entry->probability ? unit : 0;
}

void GridGeneratorWeakStrong::addCandidates(const LevelDefinition& p_definition, const std::string& p_set,
                                            std::vector<int>& p_candidates, std::vector<double>& p_weights) const {
    // This turns the calls in selectNextColor into a chain of fallbacks: the first set that yields
    // a unit wins and later calls add nothing.
    if (!p_candidates.empty()) return;
    for (const auto& entry : p_definition.army()) {
        if (!entry || !entry->unit || isReward(entry->unit->type)) continue;
        const auto category = m_categories.find(entry->unit->id_def());
        if (category == m_categories.end() || p_set.find(category->second) == std::string::npos) continue;
        p_candidates.push_back(entry->unit->id_def());
        p_weights.push_back(entry->probability);
    }
}

int GridGeneratorWeakStrong::selectNextColor(iGameLevel& p_level, const Matches& p_previous) const {
    const LevelDefinition& definition = p_level.definition();
    const auto& sets =
        preferences(p_previous.strongCount, p_previous.weakCount, definition.max_strong(), definition.max_weak());
    std::vector<int> candidates;
    std::vector<double> weights;
    for (const std::string& set : sets) addCandidates(definition, set, candidates, weights);
    // Nothing qualifies: any colour of the level by its weight.
    addCandidates(definition, "ABCDEFGX", candidates, weights);
    if (candidates.empty()) return 0;
    double sum = 0;
    for (double weight : weights) sum += weight;
    // Weights that sum to zero give nothing to draw by, so the first candidate is taken.
    if (sum <= 0) return candidates.front();
    return candidates[static_cast<std::size_t>(core::MathUtil::randomIndexByWeights(weights))];
}

void GridGeneratorWeakStrong::chooseRandom(iGameLevel& p_level, const TileGrid* p_planned, GridTile& p_tile) {
    const LevelDefinition& definition = p_level.definition();
    Matches previous(definition.min_weak(), definition.min_strong());
    Matches current(definition.min_weak(), definition.min_strong());
    // Measured before the loop, because the trials overwrite the unit in p_tile. Without a plan
    // both results stay zero, so the colours get F and only their weights count.
    if (p_planned != nullptr) previous.detectMatchThrees(*p_planned, m_checker.get());
    std::vector<int> rewardCandidates;
    for (const auto& entry : definition.army()) {
        if (!entry || !entry->unit) continue;
        const int unit = entry->unit->id_def();
        p_tile.setIdDef(unit, entry->unit->type);
        const auto known = m_categories.find(unit);
        // An X lasts until prepare clears the letters, so the unit is not measured again for later
        // tiles.
        if (known != m_categories.end() && known->second == 'X') continue;
        if (isReward(entry->unit->type)) {
            if (canGenerateReward(p_level, unit) && m_turn->generateStep != 1) rewardCandidates.push_back(unit);
            continue;
        }
        if (p_planned != nullptr) current.detectMatchThrees(*p_planned, m_checker.get());
        m_categories[unit] = detectAffectType(previous, current);
    }
    // An earned gem goes before the level's own rewards, and those before colours. The gem test
    // changes the player's store, so it must run only once per tile.
    int chosen = generateNextReward() ? GEM : selectNextReward(p_level, rewardCandidates);
    if (chosen == 0) chosen = selectNextColor(p_level, previous);
    if (chosen == 0) return;
    setUnit(p_tile, chosen);
    if (const auto found = pawn(chosen); found && isReward(found->type)) ++m_numberInThisStep[chosen];
}

void GridGeneratorWeakStrong::finish(iGameLevel& /*p_level*/, const TileGrid* p_planned) {
    calculateCounts(p_planned);
    m_checker = nullptr;
}

void GridGeneratorWeakStrong::calculateCounts(const TileGrid* p_planned) {
    // Rebuilt from nothing, so units that have left the board drop out of the counts.
    m_numberOfItemOnGrid.clear();
    if (p_planned != nullptr) {
        for (const auto& row : *p_planned) {
            for (const auto& tile : row) {
                if (tile && tile->item() != nullptr && isReward(tile->type()))
                    ++m_numberOfItemOnGrid[tile->connectID()];
            }
        }
    }
}

bool GridGeneratorWeakStrong::onGeneratingFinished(iGameLevel& /*p_level*/, int p_shuffleCount) {
    const auto matches = GridOperations(*m_grid).detectMatches();
    const std::string weak = std::to_string(matches->weakCount);
    const std::string strong = std::to_string(matches->strongCount);
    core::Debug::info("Matches after generating: W: " + weak + " S: " + strong);
    core::Console::text("W:" + weak + " | S:" + strong);
    const bool found = matches->weakCount > 0 || matches->strongCount > 0;
    // At shuffle count 0 a board without groups leaves the step open and its counts in place. From
    // 1 on the step is booked anyway, though the answer is still false.
    if (found || p_shuffleCount >= 1) {
        for (auto& [unit, placed] : m_numberInThisStep) {
            // The level totals grow only here; zeroing the step count afterwards prevents a second
            // booking.
            if (placed > 0) m_numberOfItemGenerated[unit] += placed;
            placed = 0;
        }
        m_numberInThisStep[GEM] = 0;
        m_turn->weak = matches->weakCount;
        m_turn->strong = matches->strongCount;
    }
    return found;
}

}  // namespace game
