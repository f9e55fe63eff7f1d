// How an enemy's units stand and turn: the body's place and circle, the ring in
// which its units spawn, and the germ they are.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/PawnDefinition.h"

namespace game {

struct EnemyFormationDefinition {
    static constexpr const char* TYPE_BASIC = "basic";
    static constexpr const char* TYPE_SHIELD = "shield";

    int x = 0;
    int y = 0;
    std::shared_ptr<PawnDefinition> pawnDefinition;
    int angle = 0;
    int cnt = 0;
    int max_cnt = 0;
    int radius_start = 0;
    int radius_end = 0;
    bool fixed = false;
    std::string type;
    // Turning speed on the circle; the enemy side turns the body by -rotation x 100 degrees a tick.
    double rotation = 0;
    int rotation_angle = 0;
    int rotation_radius = 0;
    double unit_rotation = 0;
    std::vector<int> resistance;

    bool isResistant(int p_pawnId) const {
        return std::find(resistance.begin(), resistance.end(), p_pawnId) != resistance.end();
    }
    void setResistance(const std::vector<std::string>& p_pieces);
    void destroy() { resistance.clear(); }
};

}  // namespace game
