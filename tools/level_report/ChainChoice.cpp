/*
 * Scores candidate chains by their goal tiles and returns one of them. The trail for colour 0 is
 * both the starting best and the fallback, and the trail of each colour from 5 to 9 then
 * challenges it. The kill goal is consulted last and can only turn the choice back to the
 * fallback.
 */
#include "ChainChoice.h"

#include "game/GameLevel.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "game/input/PlayerInput.h"

namespace report {

namespace {
bool killGoalOpen(const game::GameLevel& p_level) {
    for (const game::GameGoal& goal : p_level.conditions()) {
        if (goal.definition->type == game::LevelConditionDefinition::TYPE_KILL && goal.count > 0) return true;
    }
    return false;
}
}  // namespace

std::vector<game::GridTilePtr> ChainChoice::choose(game::PlayerInput& p_input, const game::GameLevel& p_level) {
    std::vector<game::GridTilePtr> longest = p_input.findLongestTrail(0);
    std::vector<game::GridTilePtr> best = longest;
    int bestGoal = goalTiles(longest, p_level);
    for (int colour = FIRST_COLOUR; colour <= LAST_COLOUR; ++colour) {
        std::vector<game::GridTilePtr> chain = p_input.findLongestTrail(colour);
        const int goal = goalTiles(chain, p_level);
        if (goal > bestGoal || (goal == bestGoal && chain.size() > best.size())) {
            bestGoal = goal;
            best = std::move(chain);
        }
    }
    if (bestGoal == 0) return longest;
    // Doubling avoids the rounding of a halved length: against a longest of 11, a goal chain of 5
    // gives 10 < 11 and loses, while one of 6 is kept.
    if (killGoalOpen(p_level) && best.size() * 2 < longest.size()) return longest;
    return best;
}

int ChainChoice::goalTiles(const std::vector<game::GridTilePtr>& p_chain, const game::GameLevel& p_level) {
    int count = 0;
    for (const game::GridTilePtr& tile : p_chain) {
        if (!tile) continue;
        // A tile meeting several goals still counts once, but its rewards add to it: a box goal
        // tile holding two collectable rewards scores 3, so a score can exceed the chain's length.
        if (p_level.isCollectGoal(tile->armyID()) || p_level.isBoxGoal(*tile) || p_level.isMudGoal(*tile) ||
            p_level.isObstacleGoal(*tile)) {
            ++count;
        }
        if (auto* rewards = tile->rewards()) {
            for (const game::GridTilePtr& reward : *rewards) {
                if (reward && p_level.isCollectGoal(reward->armyID())) ++count;
            }
        }
    }
    return count;
}

}  // namespace report
