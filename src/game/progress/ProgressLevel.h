// What the player has done in one level: how often it was won, failed, left
// and restarted, its last result, and the extra moves of the current attempt.
#pragma once

#include <string>

#include "base/Signal.h"

namespace game {

class ProgressLevel {
public:
    explicit ProgressLevel(int p_id) : id_level(p_id) {}

    int moves() const { return m_moves; }
    void setMoves(int p_moves) {
        m_moves = p_moves;
        signalOnChangeMoves.dispatch(m_moves);
    }

    int id_level = 0;
    int win_cnt = 0;
    int fail_cnt = 0;
    int exit_cnt = 0;
    int restart_cnt = 0;
    // "win", "fail", "fail_stuck", "exit" or "restart"; "" before any.
    std::string result;

    base::Signal<int> signalOnChangeMoves;

private:
    int m_moves = 0;
};

}  // namespace game
