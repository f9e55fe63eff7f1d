// Hides and shows a symbol at keyed times; a symbol shown again returns to its
// set-up pose. With two or more keys the last key only marks the span and never
// applies. Stands first in its animation, so the other timelines see its flag.
#pragma once

#include <vector>

#include "clip/Timeline.h"

namespace clip {

class Symbol;

class GHideTimeline : public Timeline {
public:
    static constexpr int STRIDE = 2;
    explicit GHideTimeline(int p_frameCount);

    int symbolIndex = 0;
    std::vector<double> frames;
    int frameCount() const { return static_cast<int>(frames.size()) / STRIDE; }
    int getSymbolIndex() const override { return symbolIndex; }
    void setFrame(int p_frameIndex, double p_time, bool p_val);
    void apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha, double p_endTime) override;
    void dispose() override { frames.clear(); }

    static void setHidden(Symbol& p_symbol, bool p_hidden);
};

}  // namespace clip
