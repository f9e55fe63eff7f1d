// The game's own tween, advanced by the game tick inside the tween set of its
// owner (a screen, the board, an enemy...). It moves numeric properties of one
// target from their values at creation to the end values over seconds, with
// delay, easing, repeat and reflect; with no properties it is a plain timer.
// Properties are getter/setter pairs (base::prop); the target is held weakly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Signal.h"
#include "base/Tween.h"
#include "core/AbstractClass.h"

namespace core {

// The identity of a property by its getter, for stop filters and updateChange.
template <class G>
base::ListenerKey propertyKey(G p_getter) {
    using T = std::remove_cv_t<typename base::MemberClass<G>::type>;
    return base::makeListenerKey<T>(nullptr, p_getter);
}

class Actuator : public AbstractClass {
public:
    // A timer: nothing is moved, the completion fires after the duration.
    explicit Actuator(double p_duration);
    template <class T>
    Actuator(T* p_target, double p_duration, std::vector<base::TweenValue> p_values)
        : Actuator(base::tweenAddress(p_target), base::lifeOf(p_target), p_duration, std::move(p_values)) {}

    // With p_filter the tween stops only if it moves one of those properties.
    void stop(bool p_complete = false, bool p_sendEvents = false);
    void stop(const std::vector<base::ListenerKey>& p_filter, bool p_complete = false, bool p_sendEvents = false);
    // Remembers the target's values now; a later stop writes them back.
    Actuator& resetAfterStop();
    void update(int p_milliseconds);

    // Handlers name their receiver and may carry arguments of their own.
    template <class R, class F, class... A>
    Actuator& onUpdate(R* p_receiver, F p_callable, A... p_args) {
        m_onUpdate = makeHandler(p_receiver, p_callable, p_args...);
        m_sendUpdate = true;
        return *this;
    }
    template <class R, class F, class... A>
    Actuator& onComplete(R* p_receiver, F p_callable, A... p_args) {
        m_onComplete = makeHandler(p_receiver, p_callable, p_args...);
        return *this;
    }
    Actuator& ease(base::Easing p_easing);
    Actuator& delay(double p_seconds);
    Actuator& repeat(std::int32_t p_times = -1);
    Actuator& reflect();
    // A new end value for the first record of that property.
    void updateChange(const base::ListenerKey& p_property, double p_end);

    bool active() const { return m_active; }
    double elapsed() const { return m_elapsed; }

    base::Signal<Actuator*> signalCompleted;

protected:
    void _destroy() override;

private:
    struct Property {
        base::TweenValue value;
        double start = 0;
        double change = 0;
    };
    struct Handler {
        std::shared_ptr<base::Life> life;
        std::function<void()> call;
        bool usable() const { return call && !(life && (life->destroyed || life->freed)); }
    };
    template <class R, class F, class... A>
    static Handler makeHandler(R* p_receiver, F p_callable, A... p_args) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            return Handler{base::lifeOf(p_receiver),
                           [p_receiver, p_callable, p_args...]() { (p_receiver->*p_callable)(p_args...); }};
        } else {
            return Handler{base::lifeOf(p_receiver), [p_callable, p_args...]() { p_callable(p_args...); }};
        }
    }

    Actuator(void* p_target, std::shared_ptr<base::Life> p_life, double p_duration,
             std::vector<base::TweenValue> p_values);
    bool targetGone() const;
    double read(const base::TweenValue& p_value) const;
    void write(const base::TweenValue& p_value, double p_v) const;
    // Handlers (with events), then the completion signal; false when a handler
    // destroyed the tween.
    bool complete(bool p_sendEvents);
    void restore();

    void* m_target = nullptr;
    std::shared_ptr<base::Life> m_targetLife;
    std::vector<Property> m_properties;
    double m_duration = 0;
    double m_delay = 0;
    double m_elapsed = 0;
    base::Easing m_easing = base::ease::linear;
    Handler m_onUpdate;
    bool m_sendUpdate = false;
    Handler m_onComplete;
    bool m_active = true;
    std::int32_t m_repeat = 0;
    bool m_reflect = false;
    bool m_backward = false;
    std::optional<std::vector<std::pair<base::TweenValue, double>>> m_remembered;
};

}  // namespace core
