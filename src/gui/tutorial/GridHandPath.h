// A hand that traces the path of a chain over the board at its pressed size,
// leg by leg, rests and starts over; it touches no tile (levels 2 to 6).
#pragma once

#include "gui/tutorial/GridHand.h"

namespace gui {

class GridHandPath : public GridHand {
public:
    struct Leg {
        int r;
        int c;
        double seconds;  // to reach this cell from the one before
    };
    // The first cell, then the legs in order.
    GridHandPath(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens, int p_r, int p_c,
                 std::vector<Leg> p_legs);

    void show();

private:
    void cycle();
    void nextLeg();
    void restAtEnd();

    int m_r;
    int m_c;
    std::vector<Leg> m_legs;
    std::size_t m_leg = 0;
};

}  // namespace gui
