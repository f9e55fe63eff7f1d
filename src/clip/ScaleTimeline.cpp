/*
 * Reads its keys through keyedValues of TranslateTimeline and moves the symbol's scale towards
 * set-up scale times factor.
 */
#include "clip/ScaleTimeline.h"

#include "clip/ClipStructure.h"

namespace clip {

void ScaleTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                          double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    double x = 0;
    double y = 0;
    if (symbol == nullptr || !keyedValues(p_time, x, y)) return;
    // With set-up 2, factor 1.5, current scale 1 and weight 0.5, the target is 3 and the scale
    // becomes 2.
    symbol->scaleX += (symbol->data()->scaleX * x - symbol->scaleX) * p_alpha;
    symbol->scaleY += (symbol->data()->scaleY * y - symbol->scaleY) * p_alpha;
}

void GScaleTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                           double p_endTime) {
    const Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    double local = m_clock.localTime(*symbol, p_time);
    const double span = frames[frames.size() - STRIDE];
    // A local time equal to the span wraps to 0; a span of 0, as with a lone key at 0, leaves it
    // unchanged.
    if (local >= span) local = TimelineClock::wrap(local, span);
    ScaleTimeline::apply(p_structure, p_lastTime, local, p_alpha, p_endTime);
}

}  // namespace clip
