/*
 * Weights new tiles by comparing the share of each goal collected with the share of moves used.
 * The base class calls prepare once per generate call, which sets the gem chance first and then
 * hands weighByGoals two callbacks: one picks a unit's band from the balance rows, the other turns
 * that band's factor into a weight. Bands 1 to 3 add to a unit's probability and band 4 subtracts
 * from it, assuming positive factors and a difficulty between 0 and 1.
 */
#include "game/grid/generators/GridGeneratorDDA.h"

#include "game/GameTurn.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/grid/Grid.h"
#include "game/grid/GridOperations.h"
#include "game/iGameLevel.h"

namespace game {

namespace {

constexpr int LAST_BAND = 4;
// The gem chance, scaled down by the level's difficulty, while the gem goal lags.
constexpr double GEM_FAR_BEHIND = 100;
constexpr double GEM_BEHIND = 50;
constexpr double FAR_BEHIND_FROM = -1;
constexpr double FAR_BEHIND_TO = -0.5;

}  // namespace

bool GridGeneratorDDA::onGeneratingFinished(iGameLevel& /*p_level*/, int /*p_shuffleCount*/) {
    return GridOperations(*m_grid).existMatch();
}

int GridGeneratorDDA::band(iGameLevel& p_level, int p_unit) const {
    const ConfigDefinition* config = m_definitions->configDefinition();
    const auto* rows = config ? config->getBalance(BALANCE_GROUP) : nullptr;
    const int moves = p_level.moves();
    const int goal = p_level.getGoalCnt(p_unit);
    if (moves == 0 || goal == 0 || rows == nullptr) return LAST_BAND;
    // With 5 of 20 collected at turn 15 of 30 the lead is 0.25 - 0.5 = -0.25; a negative lead
    // means the goal lags.
    const double lead =
        static_cast<double>(p_level.getCollectedCnt(p_unit)) / goal - static_cast<double>(m_turn->turn) / moves;
    const auto row = [rows](std::size_t p_index) { return p_index < rows->size() ? &(*rows)[p_index] : nullptr; };
    if (const auto* first = row(0); first && first->start <= lead && lead <= first->end) return 1;
    // Both ends are open here, unlike in the first row, so a lead on the border with row one stays
    // in band 1. A lead that no row covers ends in band 4.
    if (const auto* second = row(1); second && second->start < lead && lead < second->end) return 2;
    if (const auto* third = row(2); third && third->start <= lead && lead < third->end) return 3;
    return LAST_BAND;
}

void GridGeneratorDDA::prepare(iGameLevel& p_level, const TileGrid* p_planned) {
    const bool afterStart = m_turn->generateStep > 1;
    const double difficulty = p_level.difficulty();

    m_gemChance = 0;
    const int gemGoal = p_level.getGoalCnt(GEM);
    if (!plannedReward(p_planned, false) && afterStart && gemGoal > 0 && p_level.moves() != 0) {
        const double lead = static_cast<double>(p_level.getCollectedCnt(GEM)) / gemGoal -
                            static_cast<double>(m_turn->turn) / p_level.moves();
        // At difficulty 0.2 a lead of -0.6 gives a chance of 80 and a lead of -0.3 gives 40. A
        // lead of zero or more, or below -1, leaves it at 0.
        if (lead >= FAR_BEHIND_FROM && lead <= FAR_BEHIND_TO) {
            m_gemChance = GEM_FAR_BEHIND * (1 - difficulty);
        } else if (lead > FAR_BEHIND_TO && lead < 0) {
            m_gemChance = GEM_BEHIND * (1 - difficulty);
        }
    }
    // Weights below zero are used as they are.
    weighByGoals(
        p_level, BALANCE_GROUP, m_develop, [this, &p_level](int p_unit) { return band(p_level, p_unit); },
        [difficulty](double p_probability, double p_factor, int p_band) {
            // With probability 10, factor 5 and difficulty 0.4, bands 1 to 3 give 10 + 5 * 0.6 =
            // 13 and band 4 gives 10 - 5 * 0.4 = 8.
            return p_band < LAST_BAND ? p_probability + p_factor * (1 - difficulty)
                                      : p_probability - p_factor * difficulty;
        });
}

}  // namespace game
