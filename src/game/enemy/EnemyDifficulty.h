// The dynamic difficulty of the enemies: how much health a new wave gains or
// loses at its switch, from how fast the player has taken the goal waves'
// health so far against the moves of the level.
#pragma once

#include <string>

namespace game {

struct EnemyDifficulty {
    // The band that matched ("1" to "5") and the whole change of health.
    struct Change {
        std::string band;
        int health = 0;
    };

    struct Pace {
        double health = 0;      // H: the new wave's health at the switch
        double totalGoal = 0;   // T: the goal waves' health at the start
        double remaining = 0;   // R: what is left of it
        int turn = 0;           // t: turns played
        int moves = 0;          // M: the level's moves
        double difficulty = 0;  // d: the level's difficulty
    };

    // Turns the whole goal health would take at the pace so far, less k1 x d,
    // against the moves: far behind loses a quarter, slightly behind a seventh,
    // on the spot nothing, slightly ahead gains a sixth, far ahead a third.
    static Change predictive(const Pace& p_pace, double p_koef1, double p_koef2);
    // The share of goal health taken against the share of moves used.
    static Change reactive(const Pace& p_pace);
};

}  // namespace game
