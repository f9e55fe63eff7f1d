// The easing between the keys of a timeline: each segment from one key to the
// next is linear, stepped or a Bezier curve sampled once into nine points.
#pragma once

#include <vector>

#include "clip/Timeline.h"

namespace clip {

class CurveTimeline : public Timeline {
public:
    static constexpr int LINEAR = 0;
    static constexpr int STEPPED = 1;
    static constexpr int BEZIER = 2;
    static constexpr int BEZIER_SEGMENTS = 10;
    static constexpr int BEZIER_SIZE = BEZIER_SEGMENTS * 2 - 1;

    explicit CurveTimeline(int p_frameCount);

    int frameCount() const { return static_cast<int>(m_curves.size()) / BEZIER_SIZE + 1; }
    // The last key has no segment: setting its curve changes nothing.
    void setStepped(int p_frameIndex);
    void setCurve(int p_frameIndex, double p_cx1, double p_cy1, double p_cx2, double p_cy2);
    double getCurvePercent(int p_frameIndex, double p_percent) const;

    void dispose() override { m_curves.clear(); }

protected:
    // The eased share of the way from the key before p_next (a place index of
    // p_frames) to the key at p_next, at time p_time.
    double percentBetween(const std::vector<double>& p_frames, int p_next, int p_stride, double p_time) const;

private:
    std::vector<double> m_curves;
};

}  // namespace clip
