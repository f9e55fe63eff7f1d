// The colour generator that steers by how far each collect goal is ahead of
// the share of moves used: colours behind get more weight, colours ahead less,
// and a gem may be offered when the gem goal lags.
#pragma once

#include "game/grid/generators/GridGeneratorFrame.h"

namespace game {

class iDevelopScreen;

class GridGeneratorDDA : public GridGeneratorFrame {
public:
    static constexpr const char* BALANCE_GROUP = "reactive";

    GridGeneratorDDA(Grid& p_grid, GameTurn& p_turn, const DefinitionsSystem& p_definitions, iTrailSource* p_input,
                     iDevelopScreen* p_develop = nullptr)
        : GridGeneratorFrame(p_grid, p_turn, p_definitions, p_input), m_develop(p_develop) {}

    bool onGeneratingFinished(iGameLevel& p_level, int p_shuffleCount) override;
    // 1 to 4 by the goal's lead over the moves used; 4 also when it cannot be formed.
    int band(iGameLevel& p_level, int p_unit) const;

protected:
    void prepare(iGameLevel& p_level, const TileGrid* p_planned) override;

private:
    iDevelopScreen* m_develop;
};

}  // namespace game
