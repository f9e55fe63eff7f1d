/*
 * Moves the hand through the cells of m_legs in an endless round. cycle sets it on the first cell
 * and resets m_leg, nextLeg names itself as the follower of each move, and restAtEnd begins again.
 */
#include "gui/tutorial/GridHandPath.h"

#include "core/render/iSprite.h"

namespace gui {

GridHandPath::GridHandPath(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens, int p_r,
                           int p_c, std::vector<Leg> p_legs)
    : GridHand(p_screen, p_hand, p_tweens), m_r(p_r), m_c(p_c), m_legs(std::move(p_legs)) {}

void GridHandPath::show() {
    begin();
    cycle();
}

void GridHandPath::cycle() {
    if (m_screen == nullptr) return;
    const auto [x, y] = cellPoint(*m_screen, m_r, m_c);
    placeHand(x, y, m_basicScale);
    m_leg = 0;
    wait(REST, static_cast<Phase>(&GridHandPath::nextLeg));
}

void GridHandPath::nextLeg() {
    if (!goesOn()) return;
    // With two legs this method runs three times: two moves, then the pause.
    if (m_leg >= m_legs.size()) {
        wait(REST, static_cast<Phase>(&GridHandPath::restAtEnd));
        return;
    }
    // The index advances before the tween starts, so its end picks up the next leg.
    const Leg& leg = m_legs[m_leg++];
    const auto [x, y] = cellPoint(*m_screen, leg.r, leg.c);
    tween(handObject(), leg.seconds, moveTo(x, y), static_cast<Phase>(&GridHandPath::nextLeg));
}

void GridHandPath::restAtEnd() {
    if (!goesOn()) return;
    cycle();
}

}  // namespace gui
