// Turns a symbol by keyed angles added to its set-up rotation, the short way
// round. GRotateTimeline adds the hidden-symbol clock and loops on its last key.
#pragma once

#include "clip/CurveTimeline.h"
#include "clip/TimelineClock.h"

namespace clip {

class RotateTimeline : public CurveTimeline {
public:
    static constexpr int STRIDE = 2;
    explicit RotateTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    int getSymbolIndex() const override { return symbolIndex; }
    void setFrame(int p_frameIndex, double p_time, double p_angle);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override;

    // Into -180..180 by whole turns.
    static double wrapDegrees(double p_degrees);
};

class GRotateTimeline : public RotateTimeline {
public:
    using RotateTimeline::RotateTimeline;
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;

private:
    TimelineClock m_clock;
};

}  // namespace clip
