/*
 * Moves values of a target from where they stand to their end values over time, along an easing
 * curve. A launch on the clock stops overlapping tweens, records the start values and queues the
 * tween; each advance then steps the queued tweens, which write eased values and run their
 * handlers when done. Ended tweens only turn inactive at first, and the clock drops them after its
 * walk. Tweens launched during a walk wait in a second list, so the walked one does not grow.
 */
#include "base/Tween.h"

#include <cmath>
#include <numbers>

#include "base/Maths.h"
#include "base/ProcessState.h"

namespace base {

namespace ease {
double linear(double p_t) { return p_t; }
double quadIn(double p_t) { return p_t * p_t; }
double quadOut(double p_t) { return -p_t * (p_t - 2); }
double quadInOut(double p_t) {
    const double t = p_t * 2;
    // The halves meet at 0.5; p_t = 0.75 gives t = 1.5 and -0.5 * (0.5 * -1.5 - 1) = 0.875.
    return t < 1 ? 0.5 * t * t : -0.5 * ((t - 1) * (t - 3) - 1);
}
// Without the exact case the curve would start at 2^-10, about 0.001, instead of 0; expoOut has
// the same gap at 1.
double expoIn(double p_t) { return p_t == 0 ? 0 : maths::exp2(10 * (p_t - 1)); }
double expoOut(double p_t) { return p_t == 1 ? 1 : 1 - maths::exp2(-10 * p_t); }
double expoInOut(double p_t) {
    if (p_t == 0 || p_t == 1) return p_t;
    const double t = p_t * 2;
    return t < 1 ? 0.5 * maths::exp2(10 * (t - 1)) : 0.5 * (2 - maths::exp2(-10 * (t - 1)));
}

namespace {
constexpr double ELASTIC_PERIOD = 0.4;
// A quarter period puts the sine at -1 where t is 0, which brings elasticIn to 1 at its end and
// joins the halves of elasticInOut at 0.5.
constexpr double ELASTIC_SHIFT = ELASTIC_PERIOD / 4;
}  // namespace

double elasticIn(double p_t) {
    if (p_t == 0 || p_t == 1) return p_t;
    const double t = p_t - 1;
    return -(maths::exp2(10 * t) * maths::sin((t - ELASTIC_SHIFT) * (2 * std::numbers::pi) / ELASTIC_PERIOD));
}
double elasticOut(double p_t) {
    if (p_t == 0 || p_t == 1) return p_t;
    return maths::exp2(-10 * p_t) * maths::sin((p_t - ELASTIC_SHIFT) * (2 * std::numbers::pi) / ELASTIC_PERIOD) + 1;
}
double elasticInOut(double p_t) {
    if (p_t == 0 || p_t == 1) return p_t;
    const double t = p_t * 2 - 1;
    const double wave = maths::sin((t - ELASTIC_SHIFT) * (2 * std::numbers::pi) / ELASTIC_PERIOD);
    return t < 0 ? -0.5 * maths::exp2(10 * t) * wave : 0.5 * maths::exp2(-10 * t) * wave + 1;
}
// With a positive p_s the curve first dips below 0, so written values leave the start-to-end
// range: p_s = 1.7 at 0.5 gives 0.25 * (2.7 * 0.5 - 1.7) = -0.0875.
Easing backIn(double p_s) {
    return [p_s](double p_t) { return p_t * p_t * ((p_s + 1) * p_t - p_s); };
}
Easing backOut(double p_s) {
    return [p_s](double p_t) {
        const double t = p_t - 1;
        return t * t * ((p_s + 1) * t + p_s) + 1;
    };
}
Easing backInOut(double p_s) {
    const double s = p_s * 1.525;
    return [s](double p_t) {
        double t = p_t * 2;
        if (t < 1) return 0.5 * (t * t * ((s + 1) * t - s));
        t -= 2;
        return 0.5 * (t * t * ((s + 1) * t + s) + 2);
    };
}
}  // namespace ease

// --- Tween -------------------------------------------------------------------

Tween& Tween::ease(Easing p_easing) {
    // The easing is called unchecked in step, so an empty one becomes linear here.
    m_easing = p_easing ? std::move(p_easing) : Easing(ease::linear);
    return *this;
}
Tween& Tween::delay(double p_seconds) {
    m_delay = p_seconds;
    m_elapsed = 0;
    return *this;
}
// Counts the runs after the first: 2 plays three times, and a negative count goes on until the
// tween is stopped or its target is gone.
Tween& Tween::repeat(int p_times) {
    m_repeat = p_times;
    return *this;
}
Tween& Tween::reflect() {
    m_reflect = true;
    return *this;
}

void Tween::setUp(void* p_target, std::shared_ptr<Life> p_targetLife, double p_duration,
                  std::vector<TweenValue> p_values) {
    m_target = p_target;
    m_targetLife = std::move(p_targetLife);
    m_duration = p_duration;
    m_values = std::move(p_values);
    m_start.clear();
    // Start values are read now, not when the delay ends, so a change made to the property during
    // the delay is overwritten by the first write.
    for (const TweenValue& value : m_values) m_start.push_back(read(value));
}

// Without a life the target cannot be watched and counts as present. A destroyed target counts as
// gone even while its memory lasts.
bool Tween::targetGone() const { return m_targetLife && (m_targetLife->destroyed || m_targetLife->freed); }

double Tween::read(const TweenValue& p_value) const {
    if (m_target == nullptr || targetGone()) return std::nan("");
    return p_value.get(m_target);
}

void Tween::write(const TweenValue& p_value, double p_v) const {
    if (m_target == nullptr || targetGone()) return;
    p_value.set(m_target, p_v);
}

bool Tween::animates(const ListenerKey& p_key) const {
    for (const TweenValue& value : m_values) {
        if (value.key == p_key) return true;
    }
    return false;
}

void Tween::step(double p_seconds) {
    if (!m_active || isDestroyed() || m_instant) return;
    // A timer (a tween of nothing) whose handlers' receivers are all destroyed
    // has nothing left to do either: it leaves the clock now.
    const bool timerSpent =
        m_target == nullptr && (m_onUpdate.call || m_onComplete.call) && !m_onUpdate.usable() && !m_onComplete.usable();
    if (targetGone() || timerSpent) {
        m_active = false;
        return;
    }
    m_elapsed += p_seconds;
    if (m_elapsed < m_delay) return;
    // With delay 1 and duration 2, an elapsed time of 2 gives 0.5. The clamp below makes the test
    // for exactly 1 reliable.
    double progress = m_duration > 0 ? (m_elapsed - m_delay) / m_duration : 1;
    if (progress > 1) progress = 1;
    const double eased = m_easing(m_reflect && m_backward ? 1 - progress : progress);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        write(m_values[i], m_start[i] + (m_values[i].end - m_start[i]) * eased);
    }
    if (progress == 1) {
        if (m_repeat == 0) {
            finish(true);
            return;
        }
        if (m_reflect) m_backward = !m_backward;
        // Later runs skip the delay, and time past the end of this run is not carried over.
        m_elapsed = m_delay;
        if (m_repeat > 0) --m_repeat;
    }
    if (m_onUpdate.usable()) m_onUpdate.call();
}

void Tween::finish(bool p_sendEvents) {
    // Cleared before the handlers run, so a stop() from inside one returns at once.
    m_active = false;
    if (!p_sendEvents) return;
    // Keep ourselves alive through handlers that release us.
    const Ref<Tween> self(this);
    if (m_onUpdate.usable()) m_onUpdate.call();
    // The update handler may have destroyed this tween. The Ref owns no memory, but a released
    // tween is freed only at Reaper::collect, so its members can still be read.
    if (self.isDestroyed()) return;
    if (m_onComplete.usable()) m_onComplete.call();
}

void Tween::stop(bool p_complete, bool p_sendEvents) {
    if (!m_active) return;
    // Inactive while the end values are written, so a setter that stops this tween again does
    // nothing.
    m_active = false;
    if (p_complete) {
        for (const TweenValue& value : m_values) write(value, value.end);
    }
    m_active = true;
    finish(p_sendEvents);
    _stopped();
}

// One shared key stops the whole tween: a tween of two properties also lets go of the second when
// only the first is named.
void Tween::stopProperties(const std::vector<ListenerKey>& p_keys, bool p_complete, bool p_sendEvents) {
    for (const ListenerKey& key : p_keys) {
        if (animates(key)) {
            stop(p_complete, p_sendEvents);
            return;
        }
    }
}

void Tween::_destroy() {
    m_active = false;
    m_onUpdate = {};
    m_onComplete = {};
    m_values.clear();
    m_target = nullptr;
    m_targetLife.reset();
    Object::_destroy();
}

// --- TweenClock -----------------------------------------------------------------

TweenClock::~TweenClock() = default;

TweenClock& TweenClock::shared() {
    static TweenClock s_clock;
    return s_clock;
}

namespace {
// A new process starts with no tween running on the shared clock.
const ProcessState::Part TWEEN_CLOCK_STATE{"base::TweenClock", [] { TweenClock::shared().stopAll(); }};
}  // namespace

void TweenClock::launch(Owned<Tween> p_tween, void* p_target, std::shared_ptr<Life> p_life, double p_duration,
                        std::vector<TweenValue> p_values, bool p_overwrite) {
    Tween& tween = *p_tween;
    tween.m_clock = this;
    if (p_overwrite && p_target != nullptr && !p_values.empty()) {
        std::vector<ListenerKey> keys;
        keys.reserve(p_values.size());
        for (const TweenValue& value : p_values) keys.push_back(value.key);
        // Walked by index because stopping a tween can run handlers that launch others, and a push
        // into the vector would invalidate iterators.
        for (auto* list : {&m_tweens, &m_joining}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                Tween* other = (*list)[i].get();
                if (other != nullptr && other->m_target == p_target && other->m_active) other->stopProperties(keys);
            }
        }
    }
    // Must follow the stops above, which may still write to the properties whose start values are
    // read here.
    tween.setUp(p_target, std::move(p_life), p_duration, std::move(p_values));
    if (p_duration <= 0) {
        // End values are written at once, whatever the delay; step then passes the tween over and
        // the sweep in advance drops it.
        tween.m_instant = true;
        for (const TweenValue& value : tween.m_values) tween.write(value, value.end);
    }
    (m_advancing ? m_joining : m_tweens).push_back(std::move(p_tween));
}

void TweenClock::advance(double p_seconds) {
    m_advancing = true;
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        if (Tween* tween = m_tweens[i].get()) tween->step(p_seconds);
    }
    m_advancing = false;
    // Erasing a handle destroys its tween now, while the memory stays until Reaper::collect.
    // Joining tweens are added after this sweep and get their first step in the next advance.
    std::erase_if(m_tweens, [](const Owned<Tween>& t) { return !t || !t->active() || t->m_instant; });
    for (auto& tween : m_joining) m_tweens.push_back(std::move(tween));
    m_joining.clear();
}

void TweenClock::stopAddress(const void* p_target, bool p_complete) {
    for (auto* list : {&m_tweens, &m_joining}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween* tween = (*list)[i].get();
            // Timers have a null target, so a null address stops them too.
            if (tween != nullptr && tween->m_target == p_target) tween->stop(p_complete);
        }
    }
}

void TweenClock::stopAll() {
    for (auto* list : {&m_tweens, &m_joining}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (Tween* tween = (*list)[i].get()) tween->stop();
        }
    }
    // During an advance the lists must stay, since its walk is still indexing m_tweens; the
    // stopped tweens are inactive and go in a later sweep.
    if (!m_advancing) {
        m_tweens.clear();
        m_joining.clear();
    }
}

std::size_t TweenClock::count() const {
    std::size_t n = 0;
    // Stopped tweens can linger until the next sweep, so list sizes would count too many.
    for (const auto& tween : m_tweens) n += tween && tween->active() ? 1 : 0;
    for (const auto& tween : m_joining) n += tween && tween->active() ? 1 : 0;
    return n;
}

}  // namespace base
