/*
 * Projects the turns a goal needs at the current pace, sorts that projection into five bands
 * around the level's moves, and uses the band both for the gem chance and for the unit weights.
 * The base class calls prepare once per generate call, before any tile is chosen. A lower band
 * number means further behind.
 */
#include "game/grid/generators/GridGeneratorDDAPredictive.h"

#include <cmath>
#include <limits>

#include "game/GameTurn.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

// The gem chance in percent of bands 1 and 2; none in the others.
constexpr double GEM_CHANCE_BEHIND = 30;
constexpr double GEM_CHANCE_SLIGHTLY_BEHIND = 15;
constexpr int BANDS = 5;

}  // namespace

bool GridGeneratorDDAPredictive::onGeneratingFinished(iGameLevel& /*p_level*/, int /*p_shuffleCount*/) {
    return GridOperations(*m_grid).existMatch();
}

double GridGeneratorDDAPredictive::projection(iGameLevel& p_level, int p_unit) const {
    const double goal = p_level.getGoalCnt(p_unit);
    const double collected = p_level.getCollectedCnt(p_unit);
    const double turns = m_turn->turn;
    const ConfigDefinition* config = m_definitions->configDefinition();
    const double allowance = (config ? config->predictive_koef1 : 0) * p_level.difficulty();
    // Handled apart because the division below would be by zero; the two results lead band to
    // opposite ends, 1 and 5.
    if (collected == 0) {
        return turns > 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN();
    }
    // With goal 20, 5 collected and 4 turns used the pace needs 16 turns; an allowance of 1.5
    // brings that to 14.5.
    return goal * turns / collected - allowance;
}

int GridGeneratorDDAPredictive::band(iGameLevel& p_level, double p_projection) const {
    const ConfigDefinition* config = m_definitions->configDefinition();
    const double moves = p_level.moves();
    const double margin = config ? config->predictive_koef2 : 0;
    if (std::isnan(p_projection)) return BANDS;
    if (std::isinf(p_projection) && p_projection > 0) return 1;
    // With 20 moves and a margin of 4, a projection of 24 is band 1, 22 is band 2, 20 is band 3,
    // 18 is band 4 and 16 is band 5.
    if (p_projection >= moves + margin) return 1;
    if (p_projection > moves) return 2;
    if (p_projection == moves) return 3;
    if (p_projection > moves - margin) return 4;
    return BANDS;
}

void GridGeneratorDDAPredictive::prepare(iGameLevel& p_level, const TileGrid* p_planned) {
    const bool afterStart = m_turn->generateStep > 1;

    m_gemChance = 0;
    // Passing true means that rewards and boxes placed by the start grid do not hold back the gem;
    // only those that came later do.
    if (!plannedReward(p_planned, true) && afterStart && p_level.getGoalCnt(GEM) > 0) {
        const int gemBand = band(p_level, projection(p_level, GEM));
        m_gemChance = gemBand == 1 ? GEM_CHANCE_BEHIND : gemBand == 2 ? GEM_CHANCE_SLIGHTLY_BEHIND : 0;
    }
    // The factor multiplies the probability: 10 with a factor of 1.5 becomes 15. The band is
    // ignored here because it has already picked the row.
    weighByGoals(
        p_level, BALANCE_GROUP, m_develop,
        [this, &p_level](int p_unit) { return band(p_level, projection(p_level, p_unit)); },
        [](double p_probability, double p_factor, int /*p_band*/) { return p_probability * p_factor; });
}

}  // namespace game
