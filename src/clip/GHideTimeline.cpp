/*
 * Keeps the keys as flat time and flag pairs; apply folds the time into the span, finds the key in
 * force and hands its flag to setHidden.
 */
#include "clip/GHideTimeline.h"

#include "clip/Animation.h"
#include "clip/ClipStructure.h"
#include "clip/TimelineClock.h"

namespace clip {

GHideTimeline::GHideTimeline(int p_frameCount) : frames(static_cast<std::size_t>(p_frameCount) * STRIDE, 0) {}

void GHideTimeline::setFrame(int p_frameIndex, double p_time, bool p_val) {
    const auto i = static_cast<std::size_t>(p_frameIndex) * STRIDE;
    frames[i] = p_time;
    frames[i + 1] = p_val ? 1 : 0;
}

void GHideTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                          double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    const double span = frames[frames.size() - STRIDE];
    double t = p_time;
    if (frames.size() >= 2 * STRIDE && t > span) t = TimelineClock::wrap(t, span);
    if (t < frames[0]) return;
    // After a wrap from 1.9 to 0.3, a key at 0 would look already passed; -1 lets it apply again.
    double lastTime = p_lastTime > t ? -1 : p_lastTime;  // the time has wrapped
    const int key =
        t > span ? static_cast<int>(frames.size()) - STRIDE : Animation::binarySearch(frames, t, STRIDE) - STRIDE;
    // A key older than the previous update's time has had its turn, so its flag isn't set again.
    if (frames[static_cast<std::size_t>(key)] < lastTime) return;
    setHidden(*symbol, frames[static_cast<std::size_t>(key) + 1] != 0);
}

void GHideTimeline::setHidden(Symbol& p_symbol, bool p_hidden) {
    // An unchanged flag must stop here, or showing a visible symbol would reset its pose.
    if (p_symbol.hidden == p_hidden) return;
    if (!p_hidden) p_symbol.resetTimeline();
    p_symbol.hidden = p_hidden;
    p_symbol.ignoreParentVisibility = p_hidden;
}

}  // namespace clip
