// Fades a symbol by keyed percentages; the world pass multiplies them down the
// bones. Runs on the hidden-symbol clock and loops on its last key.
#pragma once

#include "clip/CurveTimeline.h"
#include "clip/TimelineClock.h"

namespace clip {

class GAlphaTimeline : public CurveTimeline {
public:
    static constexpr int STRIDE = 2;
    explicit GAlphaTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    int getSymbolIndex() const override { return symbolIndex; }
    void setFrame(int p_frameIndex, double p_time, double p_alpha);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override;

private:
    TimelineClock m_clock;
};

}  // namespace clip
