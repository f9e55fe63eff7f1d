/*
 * Sorts a level into one of three kinds by its id and holds its measured rates against that kind's
 * limits. The same kind decides both the band shown and the limits flagged, so the two must change
 * together.
 */
#include "LevelBands.h"

#include "base/Numbers.h"

namespace report {

std::string LevelBands::kind(int p_id) const {
    // The first levels teach; whatever else they are, they must be won.
    if (p_id <= FIRST_LEVELS_END) return "first";
    return m_patients.contains(p_id) ? "patient" : "ordinary";
}

std::string LevelBands::band(int p_id) const {
    const std::string what = kind(p_id);
    if (what == "first") return base::numberToText(FIRST_LEVELS_MIN) + "-100";
    if (what == "patient") return base::numberToText(PATIENT_MIN) + "-" + base::numberToText(PATIENT_MAX);
    return base::numberToText(ORDINARY_MIN) + "-" + base::numberToText(ORDINARY_MAX);
}

std::string LevelBands::flags(const LevelResult& p_result) const {
    std::string out;
    const auto add = [&out](const std::string& p_flag) { out += (out.empty() ? "" : "; ") + p_flag; };
    const double rate = p_result.winRate();
    const std::string what = kind(p_result.id);
    double low = ORDINARY_MIN;
    double high = ORDINARY_MAX;
    if (what == "first") {
        low = FIRST_LEVELS_MIN;
        high = 100;
    } else if (what == "patient") {
        low = PATIENT_MIN;
        high = PATIENT_MAX;
    }
    // Both limits are inclusive: an ordinary level at exactly 55 or 90 gets no flag. One at 20
    // gets two, "too hard; under 25 %", as does a result without seeds, whose rate is 0.
    if (rate < low) add("too hard");
    if (rate > high) add("too easy");
    if (rate < FLOOR) add("under " + base::numberToText(FLOOR) + " %");
    if (p_result.stuckRate() >= STUCK_MAX) add("stuck boards");
    if (p_result.hangs > 0) add("hangs");
    return out;
}

}  // namespace report
