// The colour generator that keeps the board near the level's limits of weak
// and strong groups: for every random tile it tries each colour, sees how the
// chainable groups would change, and prefers colours by that change. It also
// keeps reward and box units within their limits on the board and per level,
// and places the gem rewards the player earned outside the level.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/grid/generators/GridGeneratorFrame.h"
#include "game/grid/match/Matches.h"

namespace game {

class ProgressRewards;

class GridGeneratorWeakStrong : public GridGeneratorFrame {
public:
    static constexpr int PER_MILLE = 1000;

    GridGeneratorWeakStrong(Grid& p_grid, GameTurn& p_turn, ProgressRewards* p_rewards,
                            const DefinitionsSystem& p_definitions, iTrailSource* p_input)
        : GridGeneratorFrame(p_grid, p_turn, p_definitions, p_input), m_rewards(p_rewards) {}

    bool onGeneratingFinished(iGameLevel& p_level, int p_shuffleCount) override;

    // The change a colour makes to the groups, as a letter from "A" to "G", or "X".
    static char detectAffectType(const Matches& p_previous, const Matches& p_current);
    bool canGenerateReward(iGameLevel& p_level, int p_unit) const;
    int stepCount(int p_unit) const { return count(m_numberInThisStep, p_unit); }
    int boardCount(int p_unit) const { return count(m_numberOfItemOnGrid, p_unit); }
    int committedCount(int p_unit) const { return count(m_numberOfItemGenerated, p_unit); }

protected:
    void prepare(iGameLevel& p_level, const TileGrid* p_planned) override;
    bool takePrescribed(iGameLevel& p_level, int p_unit, const PawnDefinition& p_pawn) override;
    void chooseRandom(iGameLevel& p_level, const TileGrid* p_planned, GridTile& p_tile) override;
    void finish(iGameLevel& p_level, const TileGrid* p_planned) override;

private:
    static int count(const std::map<int, int>& p_table, int p_unit) {
        const auto it = p_table.find(p_unit);
        return it == p_table.end() ? 0 : it->second;
    }
    // A gem the player earned outside the level, when one is due: true when
    // the tile is to become a gem.
    bool generateNextReward();
    bool canGenerateGemReward() const { return boardCount(GEM) + stepCount(GEM) < 1; }
    // The first reward candidate, by its chance per mille; 0 for none.
    int selectNextReward(iGameLevel& p_level, const std::vector<int>& p_candidates) const;
    int selectNextColor(iGameLevel& p_level, const Matches& p_previous) const;
    // Adds the level's colours whose change is in the set, while there are none yet.
    void addCandidates(const LevelDefinition& p_definition, const std::string& p_set, std::vector<int>& p_candidates,
                       std::vector<double>& p_weights) const;
    // The reward and box items of each unit on the planned board.
    void calculateCounts(const TileGrid* p_planned);

    ProgressRewards* m_rewards;
    std::map<int, int> m_numberInThisStep;
    std::map<int, int> m_numberOfItemOnGrid;
    std::map<int, int> m_numberOfItemGenerated;
    std::map<int, char> m_categories;
    base::Owned<GridObstaclesChecker> m_checker;
};

}  // namespace game
