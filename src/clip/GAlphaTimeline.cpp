/*
 * Interpolates keyed percentages and writes the result over the symbol's alpha as a fraction. The
 * time comes from the symbol's clock, is wrapped to the last key, and is then eased by the base
 * class.
 */
#include "clip/GAlphaTimeline.h"

#include "clip/Animation.h"
#include "clip/ClipStructure.h"

namespace clip {

namespace {

constexpr double PERCENT = 100;

}  // namespace

GAlphaTimeline::GAlphaTimeline(int p_frameCount)
    : CurveTimeline(p_frameCount), frames(static_cast<std::size_t>(p_frameCount) * STRIDE, 0) {}

void GAlphaTimeline::setFrame(int p_frameIndex, double p_time, double p_alpha) {
    const auto i = static_cast<std::size_t>(p_frameIndex) * STRIDE;
    frames[i] = p_time;
    frames[i + 1] = p_alpha;
}

void GAlphaTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                           double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    double t = m_clock.localTime(*symbol, p_time);
    const double span = frames[frames.size() - STRIDE];
    // A lone key has no stretch to repeat, so it is held instead of wrapped.
    if (frames.size() >= 2 * STRIDE && t > span) t = TimelineClock::wrap(t, span);
    // Before the first key the symbol keeps the alpha it has, also after a wrap.
    if (t < frames[0]) return;
    if (t >= span) {
        symbol->alpha = frames.back() / PERCENT * p_alpha;
        return;
    }
    const int next = Animation::binarySearch(frames, t, STRIDE);
    const double prev = frames[static_cast<std::size_t>(next - 1)];
    const double percent = percentBetween(frames, next, STRIDE, t);
    // Keys of 100 and 40, halfway along a linear segment, give 70, so alpha becomes 0.7 times
    // p_alpha.
    const double value = prev + (frames[static_cast<std::size_t>(next + 1)] - prev) * percent;
    symbol->alpha = value / PERCENT * p_alpha;
}

void GAlphaTimeline::dispose() {
    frames.clear();
    CurveTimeline::dispose();
}

}  // namespace clip
