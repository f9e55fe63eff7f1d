// A hand that shows a new player how to play over the board of an early level,
// in an endless loop: it presses a cell, drags along a chain and lifts, traces a
// chain's path, or carries a power-up from its panel onto the board. Each kind
// is scripted for one tutorial step; the guide makes them all once, lends them
// its one hand sprite and its list of running tweens, and starts and stops them.
#pragma once

#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/Tween.h"
#include "core/AbstractClass.h"

namespace core {
class Actuators;
class iDisplayObject;
class iScreen;
class iSprite;
class QMActuator;
}  // namespace core

namespace gui {

// The guide's running tweens of its arrow and hands, stopped together.
using TutorialTweens = std::vector<base::Ref<core::QMActuator>>;

class GridHand : public core::AbstractClass {
public:
    static constexpr double HAND_SCALE = 1.2;  // the lifted hand against the pressed one
    static constexpr double HAND_SPEED = 0.3;  // seconds of a press, a lift and a step
    static constexpr double REST = 0.8;        // seconds of the pauses of a loop

    // A hand on its own tick tweens (advanced by onUpdate) or on the tween clock.
    GridHand(const core::iScreen* p_screen, core::iSprite* p_hand, TutorialTweens* p_tweens, bool p_ownClock = false);
    ~GridHand() override;

    // Ends the loop; no phase of it runs again until the next show.
    virtual void stop();
    virtual void onUpdate(int p_delta);
    bool running() const { return m_running; }

    // Where the hand stands for cell (row, column), in tutorial-layer units:
    // half a cell below the cell's centre, for the board at the screen's bottom.
    static std::pair<double, double> cellPoint(const core::iScreen& p_screen, int p_r, int p_c);

protected:
    using Phase = void (GridHand::*)();
    // A tween of the hand (or a plain timer without values) whose end runs the phase.
    void tween(core::iDisplayObject* p_target, double p_seconds, std::vector<base::TweenValue> p_values, Phase p_next);
    void wait(double p_seconds, Phase p_next) { tween(nullptr, p_seconds, {}, p_next); }
    void runPhase(Phase p_phase, std::uint64_t p_cycle);
    // The loop goes on only while shown and the hand sprite is still visible.
    bool goesOn() const;
    void begin();
    core::iSprite* hand() const;
    core::iDisplayObject* handObject() const;
    void placeHand(double p_x, double p_y, double p_scale);
    std::vector<base::TweenValue> scaleTo(double p_scale) const;
    std::vector<base::TweenValue> moveTo(double p_x, double p_y) const;
    void _destroy() override;

    const core::iScreen* m_screen;
    base::Ref<core::iSprite> m_hand;
    TutorialTweens* m_tweens;
    bool m_ownClock;
    double m_basicScale = 0.5;
    base::Owned<core::Actuators> m_actuators;
    bool m_running = false;
    // Counts the shows, so a phase of an earlier loop never runs in a later one.
    std::uint64_t m_cycle = 0;
};

}  // namespace gui
