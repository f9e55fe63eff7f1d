// What every colour generator does for each new tile: a prescribed unit or
// boost first, the ready doctors' boosts on the last random tiles of a refill
// that reaches the chain's length, and otherwise a random unit with the gem
// chance and the unit weights that each generator works out its own way.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/grid/generators/iGridGenerator.h"

namespace game {

class DefinitionsSystem;
class Grid;
class PawnDefinition;
class iDevelopScreen;
class iTrailSource;
struct GameTurn;

class GridGeneratorFrame : public iGridGenerator {
public:
    static constexpr int GEM = 1;

    std::vector<GridTilePtr> generate(iGameLevel& p_level, const TileGrid* p_planned,
                                      std::vector<GridTilePtr>& p_newTiles, const LevelDefinition::Grid* p_definition,
                                      const BoostGrid* p_boosts) override;

protected:
    GridGeneratorFrame(Grid& p_grid, GameTurn& p_turn, const DefinitionsSystem& p_definitions, iTrailSource* p_input)
        : m_grid(&p_grid), m_turn(&p_turn), m_definitions(&p_definitions), m_input(p_input) {}

    // Once per call, before the tiles.
    virtual void prepare(iGameLevel& p_level, const TileGrid* p_planned) = 0;
    // A unit prescribed by the level; false makes the tile a random one.
    virtual bool takePrescribed(iGameLevel& /*p_level*/, int /*p_unit*/, const PawnDefinition& /*p_pawn*/) {
        return true;
    }
    // A random tile that got no boost.
    virtual void chooseRandom(iGameLevel& p_level, const TileGrid* p_planned, GridTile& p_tile);
    // After the last tile.
    virtual void finish(iGameLevel& /*p_level*/, const TileGrid* /*p_planned*/) {}

    // The gem roll (once per call) and the weighted unit choice.
    void chooseByWeights(GridTile& p_tile);
    void setUnit(GridTile& p_tile, int p_unit, bool p_wasDefined = false) const;
    // Sets the unit's weight for this call, listing the unit if it is new.
    void setWeight(int p_unit, double p_weight);
    std::shared_ptr<PawnDefinition> pawn(int p_unit) const;
    // The balance of a dynamic-difficulty generator: after the first refill each
    // army unit still short of its collect goal is weighted by p_weight from its
    // probability, its band and the factor of that band's row in the config's
    // p_balanceGroup (the second value when a chain of it is ready); other units
    // keep their probability, and every unit keeps it when the band has no row.
    // The gem chance and each weight are shown on p_develop.
    using BandOfUnit = std::function<int(int p_unit)>;
    using BandWeight = std::function<double(double p_probability, double p_factor, int p_band)>;
    void weighByGoals(iGameLevel& p_level, const char* p_balanceGroup, iDevelopScreen* p_develop,
                      const BandOfUnit& p_band, const BandWeight& p_weight);
    // Whether a planned reward or box stands on the board; with p_notDefinedOnly
    // only those the level's start grid did not place.
    static bool plannedReward(const TileGrid* p_planned, bool p_notDefinedOnly);
    static std::string twoDecimals(double p_value);

    Grid* m_grid;
    GameTurn* m_turn;
    const DefinitionsSystem* m_definitions;
    iTrailSource* m_input;
    // This call's gem chance in percent, and the weight of each unit id.
    double m_gemChance = 0;
    bool m_gemRolled = false;
    std::vector<std::pair<int, double>> m_weights;
};

}  // namespace game
