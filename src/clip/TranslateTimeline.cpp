/*
 * Stores keys flat in frames as time, x and y, blends between the two keys around the time and
 * moves the symbol towards set-up position plus offset. ScaleTimeline reuses the storage and
 * keyedValues, reading x and y as factors. The G variant turns the animation time into a local,
 * looped one before calling the plain apply.
 */
#include "clip/TranslateTimeline.h"

#include "clip/Animation.h"
#include "clip/ClipStructure.h"

namespace clip {

TranslateTimeline::TranslateTimeline(int p_frameCount)
    : CurveTimeline(p_frameCount), frames(static_cast<std::size_t>(p_frameCount) * STRIDE, 0) {}

void TranslateTimeline::setFrame(int p_frameIndex, double p_time, double p_x, double p_y) {
    const auto i = static_cast<std::size_t>(p_frameIndex) * STRIDE;
    frames[i] = p_time;
    frames[i + 1] = p_x;
    frames[i + 2] = p_y;
}

// On false, p_x and p_y are left untouched and apply leaves the pose alone.
bool TranslateTimeline::keyedValues(double p_time, double& p_x, double& p_y) const {
    if (frames.empty() || p_time < frames[0]) return false;
    if (p_time >= frames[frames.size() - STRIDE]) {
        p_x = frames[frames.size() - 2];
        p_y = frames[frames.size() - 1];
        return true;
    }
    const int next = Animation::binarySearch(frames, p_time, STRIDE);
    const auto n = static_cast<std::size_t>(next);
    const double percent = percentBetween(frames, next, STRIDE, p_time);
    // The index next points at the later key's time, so the earlier key's x and y lie just before
    // it.
    const double prevX = frames[n - 2];
    const double prevY = frames[n - 1];
    p_x = prevX + (frames[n + 1] - prevX) * percent;
    p_y = prevY + (frames[n + 2] - prevY) * percent;
    return true;
}

void TranslateTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                              double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    double x = 0;
    double y = 0;
    if (symbol == nullptr || !keyedValues(p_time, x, y)) return;
    // With set-up x 10, offset 5, current x 11 and weight 0.5, the target is 15 and x becomes 13.
    symbol->x += (symbol->data()->x + x - symbol->x) * p_alpha;
    symbol->y += (symbol->data()->y + y - symbol->y) * p_alpha;
}

void TranslateTimeline::dispose() {
    frames.clear();
    CurveTimeline::dispose();
}

void GTranslateTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                               double p_endTime) {
    const Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    double local = m_clock.localTime(*symbol, p_time);
    const double span = frames[frames.size() - STRIDE];
    // At exactly the last key's time that key still shows; the loop starts past it.
    if (local > span) local = TimelineClock::wrap(local, span);
    TranslateTimeline::apply(p_structure, p_lastTime, local, p_alpha, p_endTime);
}

}  // namespace clip
