// Moves a symbol by keyed offsets added to its set-up position.
// GTranslateTimeline adds the hidden-symbol clock and loops past its last key.
#pragma once

#include "clip/CurveTimeline.h"
#include "clip/TimelineClock.h"

namespace clip {

class TranslateTimeline : public CurveTimeline {
public:
    static constexpr int STRIDE = 3;
    explicit TranslateTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    int getSymbolIndex() const override { return symbolIndex; }
    void setFrame(int p_frameIndex, double p_time, double p_x, double p_y);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override;

protected:
    // The keyed x and y at p_time; false before the first key.
    bool keyedValues(double p_time, double& p_x, double& p_y) const;
};

class GTranslateTimeline : public TranslateTimeline {
public:
    using TranslateTimeline::TranslateTimeline;
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;

private:
    TimelineClock m_clock;
};

}  // namespace clip
