// The tween library: numeric properties of one target moved over seconds on a
// clock of their own, with easing, delay, repeat, reflect, overwrite and handlers.
//
// A property is a getter and setter pair, never a name. The target is held
// weakly: once it is destroyed the tween stops quietly and writes nothing more.
// Handlers name their receiver and are skipped once it is destroyed.
//
//   clock.start(node, 0.3, {prop(&Node::alpha, &Node::setAlpha, 0.0)})
//       ->ease(ease::quadOut)
//       .onComplete(this, &Popup::onHidden);
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace base {

using Easing = std::function<double(double)>;

namespace ease {
double linear(double p_t);
double quadIn(double p_t);
double quadOut(double p_t);
double quadInOut(double p_t);
double expoIn(double p_t);
double expoOut(double p_t);
double expoInOut(double p_t);
double elasticIn(double p_t);  // period 0.4
double elasticOut(double p_t);
double elasticInOut(double p_t);
Easing backIn(double p_overshoot = 1.70158);
Easing backOut(double p_overshoot = 1.70158);
Easing backInOut(double p_overshoot = 1.70158);
}  // namespace ease

// The class of a pointer to member function.
template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) const> {
    using type = C;
};
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) const noexcept> {
    using type = C;
};
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...) noexcept> {
    using type = C;
};

// The address under which the library keeps a tween's target: its Object part
// when it is an Object, so that a property declared on any of its classes finds
// its own part again, however the classes are inherited; else the address itself,
// whose type the property's class must then be.
template <class T>
void* tweenAddress(T* p_target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<Object*>(const_cast<std::remove_cv_t<T>*>(p_target));
    } else {
        return const_cast<void*>(static_cast<const void*>(p_target));
    }
}

// One animated property, type-erased over its target (kept by tweenAddress).
struct TweenValue {
    ListenerKey key;  // the getter's identity, for overwrite and filters
    std::function<double(void*)> get;
    std::function<void(void*, double)> set;
    double end = 0;
};

// The property's own class inside a target kept by tweenAddress; nullptr when the
// target is not of that class.
template <class C>
C* tweenOwner(void* p_target) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return dynamic_cast<C*>(static_cast<Object*>(p_target));
    } else {
        return static_cast<C*>(p_target);
    }
}

// prop(&Node::alpha, &Node::setAlpha, 1.0): a getter returning a number and a
// setter taking one, and the value to reach. A target of another class reads as
// not a number and takes no writes.
template <class G, class S>
TweenValue prop(G p_getter, S p_setter, double p_end) {
    using T = std::remove_cv_t<typename MemberClass<G>::type>;
    using U = std::remove_cv_t<typename MemberClass<S>::type>;
    TweenValue value;
    value.key = makeListenerKey<T>(nullptr, p_getter);
    value.get = [p_getter](void* p_target) {
        const T* owner = tweenOwner<T>(p_target);
        return owner != nullptr ? static_cast<double>((owner->*p_getter)()) : std::nan("");
    };
    value.set = [p_setter](void* p_target, double p_v) {
        if (U* owner = tweenOwner<U>(p_target)) (owner->*p_setter)(p_v);
    };
    value.end = p_end;
    return value;
}

class TweenClock;

class Tween : public Object {
public:
    Tween() = default;

    Tween& ease(Easing p_easing);
    Tween& delay(double p_seconds);
    Tween& repeat(int p_times = -1);
    Tween& reflect();

    // Called after every step with the values written.
    template <class R, class F>
    Tween& onUpdate(R* p_receiver, F p_callable) {
        m_onUpdate = makeHandler(p_receiver, p_callable);
        return *this;
    }
    // Called when the last pass ends. On a tween of zero duration it runs at once.
    template <class R, class F>
    Tween& onComplete(R* p_receiver, F p_callable) {
        m_onComplete = makeHandler(p_receiver, p_callable);
        if (m_instant && m_active) finish(true);
        return *this;
    }

    // Stops the tween. With p_complete the end values are written first; with
    // p_sendEvents the update and completion handlers then run.
    void stop(bool p_complete = false, bool p_sendEvents = false);
    // Stops only if it animates one of the given properties.
    void stopProperties(const std::vector<ListenerKey>& p_keys, bool p_complete = false, bool p_sendEvents = false);

    bool active() const { return m_active; }
    const void* target() const { return m_target; }
    const std::vector<TweenValue>& values() const { return m_values; }
    bool animates(const ListenerKey& p_key) const;
    double duration() const { return m_duration; }

    // Reads and writes the target's current value of a property; nothing when gone.
    double read(const TweenValue& p_value) const;
    void write(const TweenValue& p_value, double p_v) const;

protected:
    // Runs after every stop (not after a natural end).
    virtual void _stopped() {}
    void _destroy() override;

private:
    friend class TweenClock;

    struct Handler {
        std::shared_ptr<Life> life;
        std::function<void()> call;
        bool usable() const { return call && !(life && (life->destroyed || life->freed)); }
    };
    template <class R, class F>
    static Handler makeHandler(R* p_receiver, F p_callable) {
        return Handler{lifeOf(p_receiver), bindListener<R, F>(p_receiver, p_callable)};
    }

    void setUp(void* p_target, std::shared_ptr<Life> p_targetLife, double p_duration, std::vector<TweenValue> p_values);
    void step(double p_seconds);
    bool targetGone() const;
    void finish(bool p_sendEvents);

    TweenClock* m_clock = nullptr;
    void* m_target = nullptr;
    std::shared_ptr<Life> m_targetLife;
    std::vector<TweenValue> m_values;
    std::vector<double> m_start;
    double m_duration = 0;
    double m_delay = 0;
    double m_elapsed = 0;
    int m_repeat = 0;
    bool m_reflect = false;
    bool m_backward = false;
    bool m_active = true;
    bool m_instant = false;
    Easing m_easing = ease::linear;
    Handler m_onUpdate;
    Handler m_onComplete;
};

// Advances its tweens; the game has one, stepped by the frame loop with real
// seconds (virtual ones in tests).
class TweenClock {
public:
    TweenClock() = default;
    ~TweenClock();
    TweenClock(const TweenClock&) = delete;
    TweenClock& operator=(const TweenClock&) = delete;

    static TweenClock& shared();

    // Starts a tween of p_target now. With p_overwrite, other tweens of the same
    // target stop on the properties this one animates (values stay, no handlers).
    // A duration of 0 or less writes the end values at once and never runs.
    template <class TweenT = Tween, class T>
    Ref<TweenT> start(T* p_target, double p_duration, std::vector<TweenValue> p_values = {}, bool p_overwrite = true) {
        auto owned = makeOwned<TweenT>();
        Ref<TweenT> ref = owned.ref();
        launch(Owned<Tween>(std::move(owned)), tweenAddress(p_target), lifeOf(p_target), p_duration,
               std::move(p_values), p_overwrite);
        return ref;
    }
    // A plain timer: a tween of nothing whose completion fires after p_seconds.
    Ref<Tween> timer(double p_seconds) { return start<Tween, Object>(nullptr, p_seconds); }

    void advance(double p_seconds);
    // Stops every tween of a target, optionally jumping to the end values.
    template <class T>
    void stopTarget(T* p_target, bool p_complete = false) {
        stopAddress(tweenAddress(p_target), p_complete);
    }
    void stopAll();
    std::size_t count() const;

private:
    void stopAddress(const void* p_target, bool p_complete);
    void launch(Owned<Tween> p_tween, void* p_target, std::shared_ptr<Life> p_life, double p_duration,
                std::vector<TweenValue> p_values, bool p_overwrite);

    std::vector<Owned<Tween>> m_tweens;
    std::vector<Owned<Tween>> m_joining;
    bool m_advancing = false;
};

}  // namespace base
