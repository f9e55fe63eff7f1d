/*
 * Turns keyed angles into changes of a symbol's rotation. The keys lie flat in frames as pairs of
 * time and angle, so the last key's time sits STRIDE from the end and its angle is the last value.
 * The G variant maps the time through its clock, then hands it to the plain apply.
 */
#include "clip/RotateTimeline.h"

#include <cmath>

#include "clip/Animation.h"
#include "clip/ClipStructure.h"

namespace clip {

namespace {

constexpr double HALF_TURN = 180;
constexpr double TURN = 360;
// Past this a turn-by-turn loop would never end; such angles are garbage anyway.
constexpr double LOOP_LIMIT = 1e6;

}  // namespace

RotateTimeline::RotateTimeline(int p_frameCount)
    : CurveTimeline(p_frameCount), frames(static_cast<std::size_t>(p_frameCount) * STRIDE, 0) {}

void RotateTimeline::setFrame(int p_frameIndex, double p_time, double p_angle) {
    const auto i = static_cast<std::size_t>(p_frameIndex) * STRIDE;
    frames[i] = p_time;
    frames[i + 1] = p_angle;
}

// A sum of 350 becomes -10, while 180 and -180 both stay as they are. NaN or infinity gives 0, so
// such an angle adds no turn.
double RotateTimeline::wrapDegrees(double p_degrees) {
    if (!std::isfinite(p_degrees)) return 0;
    if (std::abs(p_degrees) > LOOP_LIMIT) p_degrees = std::fmod(p_degrees, TURN);
    while (p_degrees > HALF_TURN) p_degrees -= TURN;
    while (p_degrees < -HALF_TURN) p_degrees += TURN;
    return p_degrees;
}

void RotateTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                           double p_endTime) {
    Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty() || p_time < frames[0]) return;
    const double setup = symbol->data()->rotation;
    // From the last key on its angle is held, so the search below has a later key to find.
    if (p_time >= frames[frames.size() - STRIDE]) {
        const double amount = wrapDegrees(setup + frames.back() - symbol->rotation);
        symbol->rotation += amount * p_alpha;
        return;
    }
    const int next = Animation::binarySearch(frames, p_time, STRIDE);
    const double prevAngle = frames[static_cast<std::size_t>(next - 1)];
    const double percent = percentBetween(frames, next, STRIDE, p_time);
    // From 170 to -170 the difference of -340 wraps to 20, so the turn goes through 180.
    const double step = wrapDegrees(frames[static_cast<std::size_t>(next + 1)] - prevAngle);
    const double angle = prevAngle + step * percent;
    // With set-up 10, keyed angle 90, rotation 20 and weight 0.5, the amount is 80 and the
    // rotation becomes 60.
    const double amount = wrapDegrees(setup + angle - symbol->rotation);
    symbol->rotation += amount * p_alpha;
}

void RotateTimeline::dispose() {
    frames.clear();
    CurveTimeline::dispose();
}

void GRotateTimeline::apply(ClipStructure& p_structure, double p_lastTime, double p_time, double p_alpha,
                            double p_endTime) {
    const Symbol* symbol = symbolAt(p_structure, symbolIndex);
    if (symbol == nullptr || frames.empty()) return;
    double local = m_clock.localTime(*symbol, p_time);
    const double span = frames[frames.size() - STRIDE];
    // A lone key has no span to loop over. Exactly at the span the last key still shows; with a
    // span of 2, 2.5 becomes 0.5.
    if (frames.size() >= 2 * STRIDE && local > span) local = TimelineClock::wrap(local, span);
    RotateTimeline::apply(p_structure, p_lastTime, local, p_alpha, p_endTime);
}

}  // namespace clip
