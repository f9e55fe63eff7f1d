// A tween of the tween library (base::Tween on its own clock, independent of the
// game tick) that can put its target back when stopped and be removed on
// purpose. Screens, popups, flying rewards and pointing hands use it.
//
//   QMActuator::create(hand, 0.4, {base::prop(&Node::y, &Node::setY, 20)})
//       ->resetAfterStop().repeat().reflect();
#pragma once

#include <utility>
#include <vector>

#include "base/Tween.h"

namespace core {

class QMActuator : public base::Tween {
public:
    // Nothing for a missing target. A duration of 0 or less sets the values at
    // once and never runs; its completion handler runs as soon as it is attached.
    // With p_overwrite, other tweens of the target stop on these properties.
    template <class T>
    static base::Ref<QMActuator> create(T* p_target, double p_duration, std::vector<base::TweenValue> p_values,
                                        bool p_overwrite = true,
                                        base::TweenClock& p_clock = base::TweenClock::shared()) {
        if (p_target == nullptr) return {};
        // An instant tween always clears the way for its values.
        const bool overwrite = p_overwrite || p_duration <= 0;
        return p_clock.start<QMActuator>(p_target, p_duration, std::move(p_values), overwrite);
    }
    // Kept for callers that tidy up; the clock tidies itself.
    static void destroyTweens() {}

    // Stops on every property without handlers; with p_complete it first jumps to
    // the end values. Remembered values then go back.
    void remove(bool p_complete = false) { stop(p_complete, false); }
    // Remembers the target's values now; the next stop writes them back.
    QMActuator& resetAfterStop();

protected:
    void _stopped() override;

private:
    std::vector<std::pair<base::TweenValue, double>> m_remembered;
    bool m_restore = false;
};

}  // namespace core
