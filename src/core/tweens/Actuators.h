// The tween set of one owner: the owner steps it from its own tick with the
// tick's milliseconds and destroys it with itself. A tween added joins at the
// end of the set's next step, so it first moves at the step after; a finished
// tween is dropped within the step it finished in.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuator.h"

namespace core {

class Actuators : public AbstractClass {
public:
    Actuators() = default;

    // Stops every tween where it is (no handlers) and drops it; stays usable.
    void stopAll();
    void onUpdate(int p_milliseconds);

    // The set owns the tween; callers keep only the weak handle, which reads as
    // empty once a finished tween is freed (stop it through get()).
    template <class T>
    base::Ref<Actuator> addActuator(double p_duration, T* p_target, std::vector<base::TweenValue> p_values = {}) {
        return adopt(base::makeOwned<Actuator>(p_target, p_duration, std::move(p_values)));
    }
    // A plain timer.
    base::Ref<Actuator> addActuator(double p_duration) { return adopt(base::makeOwned<Actuator>(p_duration)); }

    std::size_t numActive() const;

protected:
    // Every tween jumps to its end values without any handler, then goes.
    void _destroy() override;

private:
    base::Ref<Actuator> adopt(base::Owned<Actuator> p_actuator);
    void onActuatorCompleted(Actuator* p_actuator);
    // Stops every tween of both lists and destroys it.
    void stopEvery(bool p_complete);

    std::vector<base::Owned<Actuator>> m_active;
    std::vector<base::Ref<Actuator>> m_finished;
    std::vector<base::Owned<Actuator>> m_pending;
    int m_walking = 0;
};

}  // namespace core
