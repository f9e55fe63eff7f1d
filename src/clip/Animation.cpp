/*
 * Holds a clip animation's timelines, applies them in list order, and provides the key search for
 * flat lists in which each key takes a fixed number of places.
 */
#include "clip/Animation.h"

#include "clip/ClipErrors.h"

namespace clip {

Animation::Animation(std::string p_name, std::vector<std::unique_ptr<Timeline>> p_timelines, double p_duration,
                     std::string p_type)
    : duration(p_duration), m_name(std::move(p_name)), m_timelines(std::move(p_timelines)), m_type(std::move(p_type)) {
    // Tests the member because p_name has already been moved from.
    if (m_name.empty()) throw ArgumentError("name cannot be null.");
}

void Animation::apply(ClipStructure& p_structure, double p_lastTime, double p_time, bool p_loop, double p_endTime) {
    for (const auto& timeline : m_timelines) timeline->apply(p_structure, p_lastTime, p_time, 1, p_endTime);
}

namespace {

// Both searches share the walk; they differ in what a one- or two-key list gives.
int search(const std::vector<double>& p_values, double p_target, int p_step, int p_twoKeys, int p_outside) {
    const int count = static_cast<int>(p_values.size()) / p_step;
    int low = 0;
    int high = count - 2;
    // With two keys the answer is fixed without comparing any time.
    if (high == 0) return p_twoKeys;
    int current = high / 2;
    while (true) {
        const int probe = (current + 1) * p_step;
        // Reached with fewer than two keys, where no second key exists to probe.
        if (probe < 0 || probe >= static_cast<int>(p_values.size())) return p_outside;
        if (p_values[static_cast<std::size_t>(probe)] <= p_target) {
            low = current + 1;
        } else {
            high = current;
        }
        // With keys 0, 1, 2, 3 and target 1.5, the probes at 2 and 1 leave low and high at 1,
        // giving place 2. A target at or past the last key still gives the last key's place.
        if (low == high) return (low + 1) * p_step;
        current = (low + high) / 2;
    }
}

}  // namespace

int Animation::binarySearch(const std::vector<double>& p_values, double p_target, int p_step) {
    return search(p_values, p_target, p_step, p_step, p_step);
}

int Animation::binarySearch1(const std::vector<double>& p_values, double p_target) {
    return search(p_values, p_target, 1, 1, 0);
}

void Animation::dispose() {
    for (const auto& timeline : m_timelines) timeline->dispose();
    // The name and duration stay readable; apply then has nothing to pose.
    m_timelines.clear();
    m_type.clear();
}

}  // namespace clip
