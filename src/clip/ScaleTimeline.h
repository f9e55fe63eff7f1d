// Scales a symbol by keyed factors on its set-up scale. GScaleTimeline adds the
// hidden-symbol clock and wraps already AT its last key, so a one-shot scale
// needs that key later than the animation's duration.
#pragma once

#include "clip/TranslateTimeline.h"

namespace clip {

class ScaleTimeline : public TranslateTimeline {
public:
    using TranslateTimeline::TranslateTimeline;
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
};

class GScaleTimeline : public ScaleTimeline {
public:
    using ScaleTimeline::ScaleTimeline;
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;

private:
    TimelineClock m_clock;
};

}  // namespace clip
