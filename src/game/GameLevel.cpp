/*
 * Keeps the running state of one level: its goals, the moves left and the chosen boosts, on top of
 * a level definition and the player's progress. Battle and board events arrive as collect and
 * complete calls; each picks the goals it fits and passes them to `countDown`, where goals are
 * reduced, completed and announced. `initConditions` and `setBoosts` fill the goal and slot lists,
 * and until then the calls find nothing to work on. The goal queries read the same list without
 * changing it. A goal's `count` tells what is open, while its `completed` flag decides whether the
 * level is won.
 */
#include "game/GameLevel.h"

#include <nlohmann/json.hpp>

#include "core/utils/MathUtil.h"
#include "game/definitions/ArmyDefinition.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridTile.h"
#include "game/grid/obstacles/GridObstacle.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressLevel.h"

namespace game {

namespace {

bool isType(const GameGoal& p_goal, const char* p_type) { return p_goal.definition->type == p_type; }

}  // namespace

// The record and the progress are kept as plain pointers, so both must outlive the level. The
// definition is read at once and must not be null.
GameLevel::GameLevel(std::shared_ptr<LevelDefinition> p_definition, ProgressLevel& p_record, Progress& p_progress)
    : m_levelDefinition(std::move(p_definition)), m_level(&p_record), m_progress(&p_progress) {
    // Adds up the health of the waves that kill goals ask for. The `break` counts a wave once: one
    // with 200 health named by two goals adds 200, not 400.
    for (const auto& group : m_levelDefinition->groups()) {
        for (const auto& condition : m_levelDefinition->conditions()) {
            if (condition->type == LevelConditionDefinition::TYPE_KILL && condition->hasGroup(group->id_def())) {
                m_totalGoalHP += group->health;
                break;
            }
        }
    }
}

// Appends to the list, so a second call would double the goals. Goals start uncompleted, whatever
// their count.
void GameLevel::initConditions() {
    for (const auto& condition : m_levelDefinition->conditions()) {
        m_conditions.push_back(GameGoal{condition, condition->count, false});
    }
}

// `p_choice` holds one entry per doctor, counted from 1, with 0 for no boost: {2, 0} gives doctor
// 1 its second boost and doctor 2 none. A doctor without a usable choice gets no slot, so a slot's
// position does not tell its doctor. Slots are appended, not replaced.
void GameLevel::setBoosts(const std::vector<int>& p_choice) {
    selectedBoosts = p_choice;
    const int completedLevel = m_progress->completed_level();
    for (int doctor = 1; doctor <= DOCTORS; ++doctor) {
        ProgressDoctor* progressDoctor = m_progress->doctors().getDoctor(doctor);
        if (progressDoctor == nullptr || static_cast<int>(p_choice.size()) < doctor) continue;
        const auto& boosts = progressDoctor->boosts();
        const int index = p_choice[static_cast<std::size_t>(doctor - 1)] - 1;
        if (index < 0 || index >= static_cast<int>(boosts.size())) continue;
        const auto& entry = boosts[static_cast<std::size_t>(index)];
        if (!entry || !entry->boostDefinition) continue;
        ProgressBoost* boost = m_progress->boosts().getBoost(entry->boostDefinition->id_def());
        if (boost == nullptr) continue;
        m_boostSlots.push_back(base::makeOwned<BoostSlot>(*boost, entry, completedLevel));
    }
}

// The count stops at 0 even when the amount is larger: 2 left and 5 collected give 0. Completion
// is announced before the general change, so listeners of the change already see the flag set.
void GameLevel::countDown(GameGoal& p_goal, int p_amount) {
    p_goal.count -= p_amount;
    if (p_goal.count <= 0) {
        p_goal.count = 0;
        p_goal.completed = true;
        signalOnGoalCompleted.dispatch(p_goal);
    }
    signalOnGoalChanged.dispatch();
}

bool GameLevel::pawnMatches(const GameGoal& p_goal, int p_pawnId) const {
    const auto& pawn = p_goal.definition->pawnDefinition;
    // A goal that names no pawn, or pawn 0, accepts every colour.
    return !pawn || pawn->id_def() == p_pawnId || pawn->id_def() == 0;
}

void GameLevel::completeKillCondition(int p_groupId, int p_pawnId) {
    // Only the first matching kill goal counts, done or not, so a done goal
    // completes again and its show plays again.
    for (GameGoal& goal : m_conditions) {
        if (!isType(goal, LevelConditionDefinition::TYPE_KILL) || !goal.definition->hasGroup(p_groupId)) continue;
        const auto& pawn = goal.definition->pawnDefinition;
        // Stricter than `pawnMatches`: a named pawn must equal the given one. `GameBattle::start`
        // passes 0, so its kills skip goals naming another pawn and the search goes on to the next
        // goal.
        if (pawn && pawn->id_def() != p_pawnId) continue;
        countDown(goal, 1);
        return;
    }
}

// Every open goal that fits is counted, so one pawn can serve a goal for its colour and a goal for
// any colour together. Goals with a length are left to `collectLengthCondition`.
void GameLevel::collectCondition(int p_pawnId, int p_amount) {
    for (GameGoal& goal : m_conditions) {
        if (isType(goal, LevelConditionDefinition::TYPE_COLLECT) && goal.definition->length == 0 && goal.count > 0 &&
            pawnMatches(goal, p_pawnId)) {
            countDown(goal, p_amount);
        }
    }
}

void GameLevel::collectLengthCondition(int p_pawnId, int p_length) {
    for (GameGoal& goal : m_conditions) {
        const int length = goal.definition->length;
        // The length is a minimum: a chain of 7 serves goals of length 5 and 7 but not 8. Each
        // takes one point per chain, however long the chain is.
        if (isType(goal, LevelConditionDefinition::TYPE_COLLECT) && length > 0 && length <= p_length &&
            goal.count > 0 && pawnMatches(goal, p_pawnId)) {
            countDown(goal, 1);
        }
    }
}

// As with kill goals, the first fitting goal takes the boost and ends the search, even if it is
// already done. A goal without a boost definition accepts any boost.
void GameLevel::collectBoostCondition(int p_boostId, int /*p_pawnId*/) {
    for (GameGoal& goal : m_conditions) {
        if (!isType(goal, LevelConditionDefinition::TYPE_BOOST)) continue;
        const auto& boost = goal.definition->boostDefinition;
        if (boost && boost->id_def() != p_boostId) continue;
        countDown(goal, 1);
        return;
    }
}

// Unlike the boost goals, every open box goal gets the point, and finished ones are passed over.
void GameLevel::collectBoxCondition() {
    for (GameGoal& goal : m_conditions) {
        if (isType(goal, LevelConditionDefinition::TYPE_OPEN_BOX) && goal.count > 0) countDown(goal, 1);
    }
}

void GameLevel::collectMudCondition() {
    for (GameGoal& goal : m_conditions) {
        if (isType(goal, LevelConditionDefinition::TYPE_MUD) && goal.count > 0) countDown(goal, 1);
    }
}

void GameLevel::collectObstacleCondition(int p_obstacleId) {
    for (GameGoal& goal : m_conditions) {
        const int wanted = goal.definition->id_obstacle;
        if (isType(goal, LevelConditionDefinition::TYPE_OBSTACLE) && goal.count > 0 &&
            (wanted == 0 || wanted == p_obstacleId)) {
            countDown(goal, 1);
        }
    }
}

void GameLevel::refreshMudCondition(int p_mudCount) {
    // Sets the count only: a mud goal reset to 0 stays open until a cleared mud counts it.
    for (GameGoal& goal : m_conditions) {
        if (!isType(goal, LevelConditionDefinition::TYPE_MUD)) continue;
        // `completed` is not cleared here, so a finished mud goal given a new count is open for
        // the queries but still counts as won in `completed()`.
        goal.count = p_mudCount;
        signalOnGoalChanged.dispatch();
    }
}

bool GameLevel::openGoalOf(const char* p_type) const {
    for (const GameGoal& goal : m_conditions) {
        if (isType(goal, p_type) && goal.count > 0) return true;
    }
    return false;
}

// The tile queries need both a fitting tile and a goal with something left, so a tile stops being
// a goal as soon as the count reaches 0.
bool GameLevel::isBoxGoal(const GridTile& p_tile) const {
    return p_tile.obstacle() != nullptr && p_tile.obstacle()->isBox() &&
           openGoalOf(LevelConditionDefinition::TYPE_OPEN_BOX);
}

bool GameLevel::isMudGoal(const GridTile& p_tile) const {
    return p_tile.obstacle() != nullptr && p_tile.obstacle()->isMud() && openGoalOf(LevelConditionDefinition::TYPE_MUD);
}

bool GameLevel::isObstacleGoal(const GridTile& p_tile) const {
    if (p_tile.obstacle() == nullptr) return false;
    const auto& kind = p_tile.obstacle()->obstacleDefinition().boxDefinition;
    // The obstacle is identified by its box definition; without one it fits no goal, not even a
    // goal that accepts any obstacle.
    if (!kind) return false;
    for (const GameGoal& goal : m_conditions) {
        const int wanted = goal.definition->id_obstacle;
        if (isType(goal, LevelConditionDefinition::TYPE_OBSTACLE) && goal.count > 0 &&
            (wanted == 0 || wanted == kind->id_def())) {
            return true;
        }
    }
    return false;
}

// Asks only whether some kill goal is open, not which wave it names, so a pill on any tile then
// qualifies.
bool GameLevel::isKillGoal(const GridTile& p_tile) const {
    return p_tile.item() != nullptr && p_tile.item()->isPill() && openGoalOf(LevelConditionDefinition::TYPE_KILL);
}

// Finds only goals that name a pawn, so goals for any colour are not seen here. Without
// `p_anyLength`, goals that ask for a chain length are passed over as well.
const GameGoal* GameLevel::firstCollectOf(int p_pawnId, bool p_anyLength) const {
    for (const GameGoal& goal : m_conditions) {
        const auto& pawn = goal.definition->pawnDefinition;
        if (isType(goal, LevelConditionDefinition::TYPE_COLLECT) && pawn && pawn->id_def() == p_pawnId &&
            (p_anyLength || goal.definition->length == 0)) {
            return &goal;
        }
    }
    return nullptr;
}

bool GameLevel::isCollectGoal(int p_pawnId) const {
    const GameGoal* goal = firstCollectOf(p_pawnId, false);
    return goal != nullptr && goal->count > 0;
}

// The count is not looked at, so a wave still belongs to a kill goal after that goal is done.
bool GameLevel::isKillGoalGroup(int p_groupId) const {
    for (const GameGoal& goal : m_conditions) {
        if (isType(goal, LevelConditionDefinition::TYPE_KILL) && goal.definition->hasGroup(p_groupId)) return true;
    }
    return false;
}

// Reads the flags, not the counts. An empty list gives true, so the answer means nothing before
// `initConditions` has run.
bool GameLevel::completed() const {
    for (const GameGoal& goal : m_conditions) {
        if (!goal.completed) return false;
    }
    return true;
}

// The amount the goal started with, or 0 if no goal names the pawn. For a goal with a length this
// is a number of chains, not of pawns.
int GameLevel::getGoalCnt(int p_pawnId) const {
    const GameGoal* goal = firstCollectOf(p_pawnId, true);
    return goal != nullptr ? goal->definition->count : 0;
}

int GameLevel::getCollectedCnt(int p_pawnId) const {
    const GameGoal* goal = firstCollectOf(p_pawnId, true);
    // Derived from what is left: a goal of 20 with 8 still open gives 12.
    return goal != nullptr ? goal->definition->count - goal->count : 0;
}

// The level's full allowance, not the moves left: the definition's number for the recorded wins
// and fails plus the extra moves in the record. 20 from the definition and 5 added give 25.
int GameLevel::moves() const {
    if (!m_levelDefinition || m_level == nullptr) return 0;
    return m_levelDefinition->getMoves(m_level->win_cnt, m_level->fail_cnt) + m_level->moves();
}

// The signal goes out on every call, even when the number stays the same.
void GameLevel::setCurrent_moves(int p_moves) {
    m_current_moves = p_moves;
    signalOnChangeMoves.dispatch(p_moves);
}

void GameLevel::addMoves(int p_amount) {
    // The extra moves also go into the record, so `moves()` grows by the same amount as the moves
    // left.
    m_level->setMoves(m_level->moves() + p_amount);
    // The offer refreshes the move counter itself.
    m_current_moves += p_amount;
}

// Clears only the extra moves in the record; the moves left in the running level stay as they are.
void GameLevel::resetMoves() { m_level->setMoves(0); }

// Several slots can share a colour, and each of them gets the full amount. The last argument of
// `add` sets this apart from `addPointToBoost`, which passes true.
void GameLevel::chargeBoost(int p_pawnId, int p_amount) {
    for (const auto& slot : m_boostSlots) {
        if (slot->colorId() == p_pawnId) slot->add(p_pawnId, p_amount, false);
    }
}

void GameLevel::addPointToBoost(int p_colorId) {
    for (const auto& slot : m_boostSlots) {
        if (slot->colorId() == p_colorId) slot->add(p_colorId, 1, true);
    }
}

void GameLevel::resetBoosts() {
    for (const auto& slot : m_boostSlots) slot->resetTemporary();
}

void GameLevel::changeBoosts() {
    for (const auto& slot : m_boostSlots) slot->resetChange();
}

// The slots stay owned by the level, so the pointers must not be kept beyond `_destroy`, which
// clears them.
std::vector<iBoostSlot*> GameLevel::getReadyBoost() {
    std::vector<iBoostSlot*> ready;
    for (const auto& slot : m_boostSlots) {
        if (slot->isReady()) ready.push_back(slot.get());
    }
    return ready;
}

// Keyed by pawn, not by doctor: if two doctors had the same pawn, the later one's damage would
// stand.
std::map<int, int> GameLevel::getDamages() const {
    std::map<int, int> damages;
    for (int doctor = 1; doctor <= DOCTORS; ++doctor) {
        const ProgressDoctor* progressDoctor = m_progress->doctors().getDoctor(doctor);
        if (progressDoctor != nullptr) damages[progressDoctor->id_pawn()] = progressDoctor->damage();
    }
    return damages;
}

// Picks among the level's fighting units, leaving out rewards, boxes and the excepted id. Returns
// 0 when no candidate remains, so callers must be ready for an id that is no unit.
int GameLevel::getRandomArmy(int p_except) {
    std::vector<int> candidates;
    for (const auto& army : m_levelDefinition->army()) {
        if (!army->unit) continue;
        const std::string& type = army->unit->type;
        const int id = army->unit->id_def();
        if (type != "reward" && type != "box" && id != p_except) candidates.push_back(id);
    }
    if (candidates.empty()) return 0;
    // The helper's result is used as an index into the list, not as the id itself.
    return candidates[static_cast<std::size_t>(core::MathUtil::getRandomFromArray(candidates))];
}

std::shared_ptr<ArmyDefinition> GameLevel::getArmyDefinitionByID(int p_unitId) const {
    for (const auto& army : m_levelDefinition->army()) {
        if (army->id_def() == p_unitId) return army;
    }
    return nullptr;
}

// Cells without a boost stay empty. Entries outside the 7 by 7 board are dropped, since they would
// write past the array, and of two entries for one cell the later one wins.
GameLevel::BoostGrid GameLevel::boosts() const {
    BoostGrid grid{};
    for (const auto& boost : m_levelDefinition->boosts()) {
        if (boost->r >= 0 && boost->r < 7 && boost->c >= 0 && boost->c < 7) {
            grid[static_cast<std::size_t>(boost->r)][static_cast<std::size_t>(boost->c)] = boost;
        }
    }
    return grid;
}

bool GameLevel::isStatic(int p_r, int p_c) const {
    for (const auto& cell : m_levelDefinition->static_array()) {
        if (cell.r == p_r && cell.c == p_c) return true;
    }
    return false;
}

const std::vector<std::shared_ptr<LevelConditionDefinition>>& GameLevel::conditionDefinitions() const {
    return m_levelDefinition->conditions();
}

double GameLevel::difficulty() const { return m_levelDefinition ? m_levelDefinition->difficulty() : 0; }

int GameLevel::id() const { return m_levelDefinition ? m_levelDefinition->id_def() : 0; }

// Goals are keyed "1", "2" and so on in list order, and the ordered JSON type keeps that order, so
// "10" does not move ahead of "2". A level without goals gives a JSON null instead of an empty
// object.
nlohmann::ordered_json GameLevel::extractStatGoals(int p_actualEnemyId, int p_actualEnemyHp) const {
    if (m_conditions.empty()) return nullptr;
    nlohmann::ordered_json goals = nlohmann::ordered_json::object();
    int number = 0;
    for (const GameGoal& goal : m_conditions) {
        nlohmann::ordered_json entry = {{"type", goal.definition->type}, {"count", goal.count}};
        if (isType(goal, LevelConditionDefinition::TYPE_COLLECT)) {
            // A goal naming no pawn counts every colour; it reports pawn 0.
            const auto& pawn = goal.definition->pawnDefinition;
            entry["id_pawn"] = pawn ? pawn->id_def() : 0;
        }
        if (isType(goal, LevelConditionDefinition::TYPE_KILL)) {
            int hp = 0;
            if (goal.count > 0) {
                const auto& ids = goal.definition->id_groups;
                // Waves listed before the actual enemy count as beaten, the enemy adds its current
                // health, later waves their full health. With ids 3, 5, 8, enemy 5 at 40 and wave
                // 8 at 100, the sum is 140. If the enemy is not in the list, `passed` starts true
                // and all listed waves add full health.
                bool passed = std::find(ids.begin(), ids.end(), p_actualEnemyId) == ids.end();
                for (int id : ids) {
                    if (id == p_actualEnemyId) {
                        hp += p_actualEnemyHp;
                        passed = true;
                        continue;
                    }
                    if (!passed) continue;
                    if (auto group = m_levelDefinition->getGroupByID(id)) hp += group->health;
                }
            }
            // A finished kill goal reports 0, because the sum above is made only while something
            // is left to do.
            entry["hp"] = hp;
        }
        goals[std::to_string(++number)] = entry;
    }
    return goals;
}

void GameLevel::_destroy() {
    // The slots' displays watch them: they let go with the level.
    m_boostSlots.clear();
    core::AbstractClass::_destroy();
}

}  // namespace game
