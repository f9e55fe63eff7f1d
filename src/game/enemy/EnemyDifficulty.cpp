/*
 * Measures the player's progress against the level's moves and turns the gap into a health change,
 * taking the first band that matches.
 */
#include "game/enemy/EnemyDifficulty.h"

#include "base/Numbers.h"

namespace game {

EnemyDifficulty::Change EnemyDifficulty::predictive(const Pace& p_pace, double p_koef1, double p_koef2) {
    // Infinite when no goal health is taken yet; no number with no turn either.
    const double projected = p_pace.totalGoal * p_pace.turn / (p_pace.totalGoal - p_pace.remaining);
    // With 100 in total, 60 left and 10 turns played the projection is 100 * 10 / 40 = 25 turns.
    // If p_koef1 is 0, p_koef2 is 3 and the level has 20 moves, that reaches 23 and matches the
    // first band.
    const double expected = projected - p_koef1 * p_pace.difficulty;
    const double moves = p_pace.moves;
    const double health = p_pace.health;
    if (expected >= moves + p_koef2) return {"1", base::truncate(-health * 0.25)};
    if (moves < expected && expected < moves + p_koef2) return {"2", base::truncate(-health / 7)};
    if (expected == moves) return {"3", 0};
    if (moves - p_koef2 < expected && expected < moves) return {"4", base::truncate(health / 6)};
    // A projection that is no number fails every test above and ends here too.
    return {"5", base::truncate(health / 3)};
}

EnemyDifficulty::Change EnemyDifficulty::reactive(const Pace& p_pace) {
    // The cast keeps 10 of 20 moves at 0.5 instead of 0. With 40 of 100 health taken the pace is
    // 0.4 - 0.5 = -0.1, the second band.
    const double pace = 1 - p_pace.remaining / p_pace.totalGoal - p_pace.turn / static_cast<double>(p_pace.moves);
    const double health = p_pace.health;
    const double d = p_pace.difficulty;
    if (-1 <= pace && pace <= -0.5) return {"1", base::truncate(-health * d)};
    if (-0.5 < pace && pace < 0) return {"2", base::truncate(-health * (1 - d))};
    if (0 <= pace && pace < 0.5) return {"3", 0};
    return {"4", base::truncate(health * d)};
}

}  // namespace game
