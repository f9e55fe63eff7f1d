// Mirrors a symbol at keyed times. A flip key applies on the frame the time
// reaches it and holds past the last key; flips never loop.
#pragma once

#include <vector>

#include "clip/Timeline.h"

namespace clip {

class Symbol;

class FlipXTimeline : public Timeline {
public:
    static constexpr int STRIDE = 2;
    explicit FlipXTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    int frameCount() const { return static_cast<int>(frames.size()) / STRIDE; }
    int getSymbolIndex() const override { return -1; }
    void setFrame(int p_frameIndex, double p_time, bool p_flip);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override { frames.clear(); }

protected:
    virtual void setFlip(Symbol& p_symbol, bool p_flip) const;
};

class FlipYTimeline : public FlipXTimeline {
public:
    using FlipXTimeline::FlipXTimeline;

protected:
    void setFlip(Symbol& p_symbol, bool p_flip) const override;
};

}  // namespace clip
