// A named animation of a clip: its timelines, hide timelines first, and its
// duration, which ends a track that does not loop. No timeline wraps at the
// duration: each loops on its own last key.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clip/Timeline.h"

namespace clip {

class ClipStructure;

class Animation {
public:
    Animation(std::string p_name, std::vector<std::unique_ptr<Timeline>> p_timelines, double p_duration,
              std::string p_type = "loop");
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, bool p_loop, double p_endTime);

    // The first place of the first key later than p_target, keys of p_step places.
    static int binarySearch(const std::vector<double>& p_values, double p_target, int p_step);
    // The same for one place per key: 0 past a single key.
    static int binarySearch1(const std::vector<double>& p_values, double p_target);

    const std::vector<std::unique_ptr<Timeline>>& timelines() const { return m_timelines; }
    const std::string& name() const { return m_name; }
    const std::string& type() const { return m_type; }
    double duration = 0;
    std::string toString() const { return m_name; }
    void dispose();

private:
    std::string m_name;
    std::vector<std::unique_ptr<Timeline>> m_timelines;
    std::string m_type;
};

}  // namespace clip
