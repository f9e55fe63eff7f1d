/*
 * Stores flips as time, value pairs and writes the one in force to the symbol. apply uses the time
 * as given, without wrapping it, and the subclass changes only which axis setFlip touches.
 */
#include "clip/FlipXTimeline.h"

#include "clip/Animation.h"
#include "clip/ClipStructure.h"

namespace clip {

FlipXTimeline::FlipXTimeline(int p_frameCount) : frames(static_cast<std::size_t>(p_frameCount) * STRIDE, 0) {}

void FlipXTimeline::setFrame(int p_frameIndex, double p_time, bool p_flip) {
    const auto i = static_cast<std::size_t>(p_frameIndex) * STRIDE;
    frames[i] = p_time;
    frames[i + 1] = p_flip ? 1 : 0;
}

void FlipXTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                          double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty() || p_time < frames[0]) return;
    const int key = p_time >= frames[frames.size() - STRIDE] ? static_cast<int>(frames.size()) - STRIDE
                                                             : Animation::binarySearch(frames, p_time, STRIDE) - STRIDE;
    // Skips a key already passed. A key at 0.5 applies when time goes from 0.4 to 0.6, but not on
    // the next step from 0.6.
    if (frames[static_cast<std::size_t>(key)] < p_lastTime) return;
    setFlip(*symbol, frames[static_cast<std::size_t>(key) + 1] != 0);
}

void FlipXTimeline::setFlip(Symbol& p_symbol, bool p_flip) const { p_symbol.flipX = p_flip; }

void FlipYTimeline::setFlip(Symbol& p_symbol, bool p_flip) const { p_symbol.flipY = p_flip; }

}  // namespace clip
