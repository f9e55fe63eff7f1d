/*
 * Moves a target's properties by adding up tick time and writing start + change * eased progress.
 * A tween ends either in update, when its last pass is through, or in stop; both clear m_active
 * and then go through complete, which reports the end. Handlers may destroy the tween, so a weak
 * reference is checked after each of them.
 */
#include "core/tweens/Actuator.h"

#include <cmath>

namespace core {

Actuator::Actuator(double p_duration) : Actuator(nullptr, nullptr, p_duration, {}) {}

Actuator::Actuator(void* p_target, std::shared_ptr<base::Life> p_life, double p_duration,
                   std::vector<base::TweenValue> p_values)
    : m_target(p_target), m_targetLife(std::move(p_life)), m_duration(p_duration) {
    for (base::TweenValue& value : p_values) {
        // Read before the value is moved into the record below. A property at 10 with end 30 gets
        // start 10 and change 20.
        const double start = read(value);
        const double change = value.end - start;
        m_properties.push_back(Property{std::move(value), start, change});
    }
}

bool Actuator::targetGone() const { return m_targetLife && (m_targetLife->destroyed || m_targetLife->freed); }

double Actuator::read(const base::TweenValue& p_value) const {
    if (m_target == nullptr || targetGone()) return std::nan("");
    return p_value.get(m_target);
}

void Actuator::write(const base::TweenValue& p_value, double p_v) const {
    if (m_target == nullptr || targetGone()) return;
    p_value.set(m_target, p_v);
}

Actuator& Actuator::ease(base::Easing p_easing) {
    // An empty easing becomes linear, because update calls m_easing without a check.
    m_easing = p_easing ? std::move(p_easing) : base::Easing(base::ease::linear);
    return *this;
}
Actuator& Actuator::delay(double p_seconds) {
    m_delay = p_seconds;
    return *this;
}
Actuator& Actuator::repeat(std::int32_t p_times) {
    m_repeat = p_times;
    return *this;
}
Actuator& Actuator::reflect() {
    m_reflect = true;
    return *this;
}

void Actuator::updateChange(const base::ListenerKey& p_property, double p_end) {
    if (m_destroyed || isDestroyed()) return;
    for (Property& property : m_properties) {
        if (property.value.key == p_property) {
            // The start stays, so the course changes at once: from 0 to 10 at half way gives 5,
            // and with a new end of 30 the next linear step at half way writes 15.
            property.change = p_end - property.start;
            return;
        }
    }
}

Actuator& Actuator::resetAfterStop() {
    std::vector<std::pair<base::TweenValue, double>> remembered;
    for (const Property& property : m_properties) remembered.emplace_back(property.value, read(property.value));
    m_remembered = std::move(remembered);
    return *this;
}

void Actuator::restore() {
    if (!m_remembered) return;
    const auto remembered = std::move(*m_remembered);
    // Emptied before the writes, so the values go back once only. A tween that runs out by itself
    // does not come here.
    m_remembered.reset();
    for (const auto& [value, v] : remembered) write(value, v);
}

bool Actuator::complete(bool p_sendEvents) {
    const base::Ref<Actuator> self(this);
    if (p_sendEvents) {
        if (m_onUpdate.usable()) m_onUpdate.call();
        if (self.isDestroyed()) return false;
        if (m_onComplete.usable()) m_onComplete.call();
        if (self.isDestroyed()) return false;
    }
    signalCompleted.dispatch(this);
    // False tells stop to leave the members alone, as the tween is gone.
    return !self.isDestroyed();
}

void Actuator::update(int p_milliseconds) {
    if (m_destroyed || isDestroyed() || !m_active) return;
    m_elapsed += p_milliseconds / 1000.0;
    if (m_elapsed < m_delay) return;
    // With delay 1 and duration 2, 1500 ms gives (1.5 - 1) / 2 = 0.25. A duration of 0 or less
    // finishes in the first step past the delay.
    double progress = m_duration > 0 ? (m_elapsed - m_delay) / m_duration : 1;
    if (progress > 1) progress = 1;
    // On a backward pass progress 0.25 is eased as 0.75, so the values run from the end to the
    // start.
    const double eased = m_easing(m_reflect && m_backward ? 1 - progress : progress);
    for (const Property& property : m_properties) write(property.value, property.start + property.change * eased);
    if (progress == 1) {
        // A repeat of 2 makes three passes in all; a negative count never reaches 0 and runs until
        // stopped.
        if (m_repeat == 0) {
            // Cleared before the handlers run, so a stop called from one of them returns at once.
            m_active = false;
            complete(true);
            return;
        }
        if (m_reflect) m_backward = !m_backward;
        // The next pass begins at once; what ran over the end is dropped.
        m_elapsed = m_delay;
        if (m_repeat > 0) --m_repeat;
    }
    if (m_sendUpdate && m_onUpdate.usable()) m_onUpdate.call();
}

void Actuator::stop(bool p_complete, bool p_sendEvents) {
    if (!m_active) return;
    if (m_destroyed || isDestroyed()) {
        m_active = false;
        return;
    }
    m_active = false;
    if (p_complete) {
        for (const Property& property : m_properties) write(property.value, property.value.end);
    }
    if (!complete(p_sendEvents)) return;
    restore();
}

// One matching key stops the whole tween, with its other properties too. An empty filter stops
// nothing.
void Actuator::stop(const std::vector<base::ListenerKey>& p_filter, bool p_complete, bool p_sendEvents) {
    for (const base::ListenerKey& key : p_filter) {
        for (const Property& property : m_properties) {
            if (property.value.key == key) {
                stop(p_complete, p_sendEvents);
                return;
            }
        }
    }
}

void Actuator::_destroy() {
    m_active = false;
    signalCompleted.removeAll();
    m_target = nullptr;
    m_targetLife.reset();
    m_onUpdate = {};
    m_onComplete = {};
    m_properties.clear();
    m_remembered.reset();
    AbstractClass::_destroy();
}

}  // namespace core
