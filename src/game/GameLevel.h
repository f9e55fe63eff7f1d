// One play of one level beside its file and the player's record of it: the
// goals and how far they are done, the moves of the play, the five doctors'
// boost slots, and the answers the board, the battle and the enemies ask of
// the level. The GUI makes one when a level opens, the game system for a
// restart and the solver for each game; each calls initConditions and
// setBoosts once.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "game/GameGoal.h"
#include "game/boosts/BoostSlot.h"
#include "game/iGameLevel.h"

namespace game {

class GridTile;
class LevelBoostDefinition;
class ProgressLevel;
class Progress;

class GameLevel : public core::AbstractClass, public iGameLevel {
public:
    static constexpr int DOCTORS = 5;
    using BoostGrid = std::array<std::array<std::shared_ptr<LevelBoostDefinition>, 7>, 7>;

    GameLevel(std::shared_ptr<LevelDefinition> p_definition, ProgressLevel& p_record, Progress& p_progress);

    // One goal per goal of the file, in file order.
    void initConditions();
    // Element n is the 1-based choice among doctor n + 1's boosts.
    void setBoosts(const std::vector<int>& p_choice);

    // Goal counting.
    void completeKillCondition(int p_groupId, int p_pawnId);
    void collectCondition(int p_pawnId, int p_amount);
    void collectLengthCondition(int p_pawnId, int p_length);
    void collectBoostCondition(int p_boostId, int p_pawnId);
    void collectBoxCondition() override;
    void collectMudCondition() override;
    void collectObstacleCondition(int p_obstacleId) override;
    void refreshMudCondition(int p_mudCount);

    // Goal tests.
    bool isBoxGoal(const GridTile& p_tile) const override;
    bool isMudGoal(const GridTile& p_tile) const override;
    bool isObstacleGoal(const GridTile& p_tile) const override;
    bool isKillGoal(const GridTile& p_tile) const override;
    bool isCollectGoal(int p_pawnId) const override;
    bool isKillGoalGroup(int p_groupId) const;
    // Every goal is completed (a level without goals is).
    bool completed() const;
    int getGoalCnt(int p_pawnId) const override;
    int getCollectedCnt(int p_pawnId) const override;

    // Moves: the file's for the player's counts plus those bought earlier.
    int moves() const override;
    int current_moves() const { return m_current_moves; }
    void setCurrent_moves(int p_moves);
    // Bought moves: kept in the level's record, added to this play.
    void addMoves(int p_amount);
    // Drops the bought moves.
    void resetMoves();

    // Boost slots.
    const std::vector<base::Owned<BoostSlot>>& boostSlots() const { return m_boostSlots; }
    void chargeBoost(int p_pawnId, int p_amount);
    void addPointToBoost(int p_colorId);
    void resetBoosts();
    void changeBoosts();
    std::vector<iBoostSlot*> getReadyBoost() override;

    // Lookups.
    std::map<int, int> getDamages() const override;
    int getRandomArmy(int p_except = 0) override;
    std::shared_ptr<ArmyDefinition> getArmyDefinitionByID(int p_unitId) const override;
    BoostGrid boosts() const;
    bool isStatic(int p_r, int p_c) const override;
    int totalGoalHP() const { return static_cast<int>(m_totalGoalHP); }
    double difficulty() const override;
    int id() const;
    const LevelDefinition& definition() const override { return *m_levelDefinition; }
    const std::shared_ptr<LevelDefinition>& sharedDefinition() const { return m_levelDefinition; }
    ProgressLevel& level() const { return *m_level; }
    const std::vector<GameGoal>& conditions() const { return m_conditions; }
    // The goals as the file gives them, before any is counted.
    const std::vector<std::shared_ptr<LevelConditionDefinition>>& conditionDefinitions() const;

    // The goals as the level statistics report them; null without goals.
    nlohmann::ordered_json extractStatGoals(int p_actualEnemyId, int p_actualEnemyHp) const;

    void onTick(int /*p_milliseconds*/) {}

    std::vector<int> selectedBoosts;

    base::Signal<const GameGoal&> signalOnGoalCompleted;
    base::Signal<> signalOnGoalChanged;
    base::Signal<int> signalOnChangeMoves;

protected:
    void _destroy() override;

private:
    void countDown(GameGoal& p_goal, int p_amount);
    bool pawnMatches(const GameGoal& p_goal, int p_pawnId) const;
    const GameGoal* firstCollectOf(int p_pawnId, bool p_anyLength) const;
    bool openGoalOf(const char* p_type) const;

    std::shared_ptr<LevelDefinition> m_levelDefinition;
    ProgressLevel* m_level;
    std::vector<GameGoal> m_conditions;
    std::vector<base::Owned<BoostSlot>> m_boostSlots;
    Progress* m_progress;
    int m_current_moves = 0;
    double m_totalGoalHP = 0;
};

}  // namespace game
