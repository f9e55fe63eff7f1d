/*
 * Stores one easing curve per pair of neighbouring keys and turns a share of time into an eased
 * share of value. All curves sit in one flat array, 19 numbers each: a type, then nine x, y points
 * used by Bezier segments alone. The setters fill a segment, percentBetween finds the raw share
 * for a time, and getCurvePercent bends it.
 */
#include "clip/CurveTimeline.h"

#include <algorithm>
#include <cmath>

#include "clip/ClipErrors.h"

namespace clip {

CurveTimeline::CurveTimeline(int p_frameCount) {
    if (p_frameCount < 1) throw ArgumentError("frameCount must be at least 1.");
    // N keys have N - 1 segments, so one key leaves the array empty and frameCount() still gives
    // 1.
    m_curves.assign(static_cast<std::size_t>(p_frameCount - 1) * BEZIER_SIZE, LINEAR);
}

void CurveTimeline::setStepped(int p_frameIndex) {
    if (p_frameIndex < 0 || p_frameIndex >= frameCount() - 1) return;
    m_curves[static_cast<std::size_t>(p_frameIndex) * BEZIER_SIZE] = STEPPED;
}

void CurveTimeline::setCurve(int p_frameIndex, double p_cx1, double p_cy1, double p_cx2, double p_cy2) {
    // Rejects the last key as well as indices out of range, since either would write past the
    // array.
    if (p_frameIndex < 0 || p_frameIndex >= frameCount() - 1) return;
    // Forward differences of the cubic with steps of 0.1.
    constexpr double SUBDIV1 = 1.0 / BEZIER_SEGMENTS;
    constexpr double SUBDIV2 = SUBDIV1 * SUBDIV1;
    constexpr double SUBDIV3 = SUBDIV2 * SUBDIV1;
    constexpr double PRE1 = 3 * SUBDIV1;
    constexpr double PRE2 = 3 * SUBDIV2;
    constexpr double PRE4 = 6 * SUBDIV2;
    constexpr double PRE5 = 6 * SUBDIV3;
    const double tmp1x = -p_cx1 * 2 + p_cx2;
    const double tmp1y = -p_cy1 * 2 + p_cy2;
    const double tmp2x = (p_cx1 - p_cx2) * 3 + 1;
    const double tmp2y = (p_cy1 - p_cy2) * 3 + 1;
    double dfx = p_cx1 * PRE1 + tmp1x * PRE2 + tmp2x * SUBDIV3;
    double dfy = p_cy1 * PRE1 + tmp1y * PRE2 + tmp2y * SUBDIV3;
    double ddfx = tmp1x * PRE4 + tmp2x * PRE5;
    double ddfy = tmp1y * PRE4 + tmp2y * PRE5;
    const double dddfx = tmp2x * PRE5;
    const double dddfy = tmp2y * PRE5;

    std::size_t i = static_cast<std::size_t>(p_frameIndex) * BEZIER_SIZE;
    m_curves[i++] = BEZIER;
    // The curve runs from (0, 0) to (1, 1). Neither end is stored: the first sample is at 0.1 of
    // the curve parameter, the ninth at 0.9.
    double x = dfx;
    double y = dfy;
    for (const std::size_t end = i + BEZIER_SIZE - 1; i < end; i += 2) {
        m_curves[i] = x;
        m_curves[i + 1] = y;
        dfx += ddfx;
        dfy += ddfy;
        ddfx += dddfx;
        ddfy += dddfy;
        x += dfx;
        y += dfy;
    }
}

double CurveTimeline::getCurvePercent(int p_frameIndex, double p_percent) const {
    if (p_frameIndex < 0 || p_frameIndex >= frameCount() - 1) return p_percent;
    const std::size_t start = static_cast<std::size_t>(p_frameIndex) * BEZIER_SIZE;
    const double type = m_curves[start];
    if (type == LINEAR) return p_percent;
    if (type == STEPPED) return 0;
    const std::size_t first = start + 1;
    const std::size_t end = first + BEZIER_SIZE - 1;
    for (std::size_t i = first; i < end; i += 2) {
        const double x = m_curves[i];
        if (x < p_percent) continue;
        const double prevX = i == first ? 0 : m_curves[i - 2];
        const double prevY = i == first ? 0 : m_curves[i - 1];
        // Guards the division below when two samples share an x.
        if (x == prevX) return m_curves[i + 1];
        return prevY + (m_curves[i + 1] - prevY) * (p_percent - prevX) / (x - prevX);
    }
    // Past the ninth sample the curve is a straight line to the unstored end (1, 1).
    const double x = m_curves[end - 2];
    const double y = m_curves[end - 1];
    if (x == 1) return y;
    return y + (1 - y) * (p_percent - x) / (1 - x);
}

double CurveTimeline::percentBetween(const std::vector<double>& p_frames, int p_next, int p_stride,
                                     double p_time) const {
    const double prevTime = p_frames[static_cast<std::size_t>(p_next - p_stride)];
    const double nextTime = p_frames[static_cast<std::size_t>(p_next)];
    const double span = prevTime - nextTime;
    // Both differences are negative between keys: keys at 1 and 3 with time 1.5 give 1 - (-1.5 /
    // -2) = 0.25. Keys at the same time give 0.
    double percent = span != 0 ? 1 - (p_time - nextTime) / span : 0;
    percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 1.0);
    // Place 4 with stride 2 is key 2, reached through segment 1.
    return getCurvePercent(p_next / p_stride - 1, percent);
}

}  // namespace clip
