// A burst of reward icons out of one point: each piece pops out upwards to a
// random spot and flies on to the counter of its resource, crediting itself to
// the progress on the way. The box wheel and the wheel of fortune pay out so.
#pragma once

#include <optional>
#include <vector>

#include "core/server/stats/ReasonStat.h"

namespace core {
class iDisplayObject;
}

namespace gui {

class GuiRequirements;

struct PrizeBurst {
    static constexpr double STAGGER_S = 0.05;
    static constexpr int ANGLE_MIN = 200;  // degrees: up and to either side
    static constexpr int ANGLE_MAX = 340;
    static constexpr int DISTANCE_MIN = 90;
    static constexpr int DISTANCE_MAX = 160;

    // One piece: a resource id (0 a box of p_boxId, 9 a power-up of p_powerUpId).
    struct Piece {
        int id = 0;
        int cnt = 1;
        int boxId = 0;
        int powerUpId = 0;
    };
    struct Point {
        double x = 0, y = 0;
    };
    // Where each kind of piece goes home.
    struct Targets {
        Point gems, energy, gold, boxes;
    };

    // Flies the pieces in p_container from (p_x, p_y) and answers the stagger,
    // 0.05 s per piece. Without flights to fly them the pieces are credited at once.
    static double fly(GuiRequirements& p_modules, core::iDisplayObject* p_container, bool p_showCount, double p_x,
                      double p_y, const std::vector<Piece>& p_pieces, const std::optional<core::ReasonStat>& p_reason,
                      const Targets& p_targets);
};

}  // namespace gui
