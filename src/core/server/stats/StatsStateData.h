// The counters of the level being played, which the level fills and the
// level-end and resource statistics read.
#pragma once

#include <array>

namespace core {

class StatsStateData {
public:
    StatsStateData() { resetLevelStats(); }

    int movesTotal() const { return m_movesTotal; }
    void setMovesTotal(int p_value) { m_movesTotal = p_value; }
    int movesLeft() const { return m_movesLeft; }
    void setMovesLeft(int p_value) { m_movesLeft = p_value; }
    // Chains released.
    int movesDone() const { return m_movesDone; }
    int extraMovesBuy() const { return m_extraMovesBuy; }
    void incExtraMovesBuy(int p_count = 1) { m_extraMovesBuy += p_count; }
    int extraMovesAd() const { return m_extraMovesAd; }
    void incExtraMovesAd() { ++m_extraMovesAd; }
    int actualEnemyId() const { return m_actualEnemyId; }
    void setActualEnemyId(int p_value) { m_actualEnemyId = p_value; }
    int actualEnemyHp() const { return m_actualEnemyHp; }
    void setActualEnemyHp(int p_value) { m_actualEnemyHp = p_value; }

    // One chain released with this damage multiplier (1, 1.25 ... 2).
    void incBonusMove(double p_multiplier);
    // The chains counted under the multiplier; 0 for one that is not counted.
    int getBonusMove(double p_multiplier) const;

    void resetLevelStats();
    void destroy() {}

    int currentLevel = 0;

private:
    // The multipliers times 100 that have a count.
    static constexpr std::array<int, 5> BONUS_KEYS{100, 125, 150, 175, 200};
    static int bonusIndex(double p_multiplier);

    int m_movesTotal = 0;
    int m_movesLeft = 0;
    int m_movesDone = 0;
    int m_extraMovesBuy = 0;
    int m_extraMovesAd = 0;
    int m_actualEnemyId = 0;
    int m_actualEnemyHp = 0;
    std::array<int, BONUS_KEYS.size()> m_bonusMoves{};
};

}  // namespace core
