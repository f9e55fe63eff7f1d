// The colour generator of the shipped game: it projects how many turns each
// collect goal would take at the pace so far, less an allowance for the
// level's difficulty, and weights colours behind their goal up (more so when
// no chain of them is available) and colours ahead of it down.
#pragma once

#include "game/grid/generators/GridGeneratorFrame.h"

namespace game {

class iDevelopScreen;

class GridGeneratorDDAPredictive : public GridGeneratorFrame {
public:
    static constexpr const char* BALANCE_GROUP = "predictive";

    GridGeneratorDDAPredictive(Grid& p_grid, GameTurn& p_turn, const DefinitionsSystem& p_definitions,
                               iTrailSource* p_input, iDevelopScreen* p_develop = nullptr)
        : GridGeneratorFrame(p_grid, p_turn, p_definitions, p_input), m_develop(p_develop) {}

    bool onGeneratingFinished(iGameLevel& p_level, int p_shuffleCount) override;
    // The projection of the unit's goal: infinite when nothing is collected
    // after a turn, NaN before the first.
    double projection(iGameLevel& p_level, int p_unit) const;
    // 1 to 5; an undefined projection is band 5.
    int band(iGameLevel& p_level, double p_projection) const;

protected:
    void prepare(iGameLevel& p_level, const TileGrid* p_planned) override;

private:
    iDevelopScreen* m_develop;
};

}  // namespace game
