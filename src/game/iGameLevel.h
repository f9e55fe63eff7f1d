// The running level as the board sees it: its definition, its static cells, its
// colours and doctors' damage, and the goals that falling obstacles count
// toward. Level play implements it; the board only asks and reports.
#pragma once

#include <map>
#include <memory>
#include <vector>

namespace game {

class ArmyDefinition;
class iBoostSlot;
class LevelDefinition;

class iGameLevel {
public:
    virtual ~iGameLevel() = default;

    // The level's file as this attempt plays it.
    virtual const LevelDefinition& definition() const = 0;
    // The level's own moves plus the moves bought during this play.
    virtual int moves() const = 0;
    virtual double difficulty() const = 0;
    // Whether the level lists the cell among the cells no input reaches.
    virtual bool isStatic(int p_r, int p_c) const = 0;
    // A uniformly chosen unit colour of the level (no reward or box pawn) other
    // than p_except; 0 when there is none.
    virtual int getRandomArmy(int p_except = 0) = 0;
    // The first colour entry of that unit, or null.
    virtual std::shared_ptr<ArmyDefinition> getArmyDefinitionByID(int p_unitId) const = 0;
    // The count of the first "collect" goal for the unit, and how much of it is
    // done; 0 without such a goal.
    virtual int getGoalCnt(int p_unitId) const = 0;
    virtual int getCollectedCnt(int p_unitId) const = 0;
    // The charged and unlocked boost slots, in slot order.
    virtual std::vector<iBoostSlot*> getReadyBoost() { return {}; }
    // The damage of each doctor, by the pawn id of the colour it fights with.
    virtual std::map<int, int> getDamages() const = 0;

    // One toward every unfinished goal of that kind.
    virtual void collectBoxCondition() = 0;
    virtual void collectMudCondition() = 0;
    virtual void collectObstacleCondition(int p_obstacleId) = 0;
};

}  // namespace game
