/*
 * Keeps one due flag per stage, at the same index as the stage, and walks both lists together in
 * run.
 */
#include "core/StartupStages.h"

#include <stdexcept>

namespace core {

StartupStages::StartupStages(std::vector<Stage> p_stages)
    : m_stages(std::move(p_stages)), m_due(m_stages.size(), false) {}

std::size_t StartupStages::indexOf(std::string_view p_name) const {
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        if (m_stages[i].name == p_name) return i;
    }
    throw std::logic_error("no start-up stage " + std::string(p_name));
}

void StartupStages::schedule(std::string_view p_name) { m_due[indexOf(p_name)] = true; }

bool StartupStages::due(std::string_view p_name) const { return m_due[indexOf(p_name)]; }

void StartupStages::run() {
    for (std::size_t i = 0; i < m_stages.size(); ++i) {
        if (!m_due[i]) continue;
        if (m_stages[i].ready && !m_stages[i].ready()) continue;
        // Cleared before the run, so a stage that schedules itself from inside its own run stays
        // due for the next walk.
        m_due[i] = false;
        m_stages[i].run();
        if (!m_stages[i].next.empty()) schedule(m_stages[i].next);
    }
}

}  // namespace core
