// A guided board of the first levels: the cells the doctor's hand draws, which
// are the only ones lit and, for the first press, the only ones that take a touch.
#pragma once

#include <utility>
#include <vector>

namespace game {

struct TutorialBoard {
    int level;
    // The board's generation within the level, from 1.
    int generation;
    // Only the first press is held to the cells; the chain may then go anywhere.
    bool firstPressOnly;
    std::vector<std::pair<int, int>> cells;

    // The guided board of this level and generation, or none.
    static const TutorialBoard* find(int p_level, int p_generation) {
        static const std::vector<TutorialBoard> BOARDS = {
            {1, 1, true, {{3, 2}, {3, 3}, {3, 4}}},
            {1, 2, true, {{2, 2}, {3, 2}, {4, 3}, {4, 4}}},
            {3, 1, true, {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {3, 3}, {3, 4}, {2, 5}, {1, 5}, {0, 5}}},
            {6, 1, false, {{2, 1}, {3, 2}, {4, 3}, {3, 4}, {2, 5}}},
        };
        for (const TutorialBoard& board : BOARDS) {
            if (board.level == p_level && board.generation == p_generation) return &board;
        }
        return nullptr;
    }
};

}  // namespace game
