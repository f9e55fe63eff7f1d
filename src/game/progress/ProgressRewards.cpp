/*
 * Keeps the reward counters in one JSON object and hands the whole object to the store as text
 * when one changes. Setters go through write, which saves first, and then signal the value read
 * back. Loading signals without saving, while reset saves without signalling.
 */
#include "game/progress/ProgressRewards.h"

#include <exception>

#include "core/Debug.h"

namespace game {

void ProgressRewards::parse(const base::json::Json& p_value) {
    if (p_value.is_null() || !p_value.is_object()) {
        core::Debug::error("Rewards.parse - p_value is null");
        return;
    }
    m_data = p_value;
    try {
        // The blocks catch separately: if dispatch throws at grade 3, the signals for grades 4 to
        // 6 are lost, but those for gems and the box counter still go out.
        for (int grade = 1; grade <= GRADES; ++grade) signalChangeGrade.dispatch(grade, this->grade(grade));
    } catch (const std::exception&) {
        core::Debug::error("Rewards.parse - error1");
    }
    try {
        signalChangeGems.dispatch(gems());
    } catch (const std::exception&) {
        core::Debug::error("Rewards.parse - error2");
    }
    try {
        signalChangeCooldown.dispatch(box_collected());
    } catch (const std::exception&) {
        core::Debug::error("Rewards.parse - error3");
    }
}

void ProgressRewards::write(const char* p_key, int p_value) {
    if (!m_data.is_object()) m_data = base::json::Json::object();
    m_data[p_key] = p_value;
    save();
}

void ProgressRewards::setGems(int p_value) {
    write("gems", p_value);
    signalChangeGems.dispatch(gems());
}

void ProgressRewards::setMoves_to_gem(int p_value) {
    write("moves_to_gem", p_value);
    signalChangeMoves.dispatch(moves_to_gem());
}

void ProgressRewards::setBox_collected(int p_value) {
    write("box_collected", p_value);
    signalChangeCooldown.dispatch(box_collected());
}

void ProgressRewards::reset() {
    // destroy has emptied m_data, so saving now would replace the stored text and lose its unknown
    // keys.
    if (m_destroyed) return;
    if (!m_data.is_object()) m_data = base::json::Json::object();
    m_data["gems"] = 0;
    m_data["moves_to_gem"] = 0;
    m_data["box_collected"] = 0;
    m_data["grade1"] = GRADE1_START;
    for (int grade = 2; grade <= GRADES; ++grade) m_data["grade" + std::to_string(grade)] = 0;
    save();
}

void ProgressRewards::save() { m_store.set(KEY, base::json::dump(m_data)); }

void ProgressRewards::destroy() {
    m_destroyed = true;
    m_data = base::json::Json::object();
    signalChangeGrade.removeAll();
}

}  // namespace game
