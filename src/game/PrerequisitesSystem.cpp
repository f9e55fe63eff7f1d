/*
 * Groups the prerequisites by level and compares doctors' levels with the minimum they ask for.
 * The index is built on first use, so the lookups work without an earlier call to init. Progress
 * is read afresh at each check, not stored in the index.
 */
#include "game/PrerequisitesSystem.h"

#include "core/Debug.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"

namespace game {

void PrerequisitesSystem::init() {
    if (m_index) return;
    // Set before the catalogue is looked for, so getForLevel can search the index even when there
    // is no catalogue; it then stays empty.
    m_index.emplace();
    const PrerequisiteDefinitions* catalogue = m_definitions ? m_definitions->prerequisitesDefinitions() : nullptr;
    if (catalogue == nullptr) return;
    for (const auto& prerequisite : catalogue->all()) (*m_index)[prerequisite->level_id].push_back(prerequisite);
}

const PrerequisitesSystem::List* PrerequisitesSystem::getForLevel(int p_levelId) {
    init();
    const auto it = m_index->find(p_levelId);
    return it == m_index->end() ? nullptr : &it->second;
}

bool PrerequisitesSystem::isLockedByDoctorConditions(int p_levelId, int p_doctorId) {
    const List* list = getForLevel(p_levelId);
    if (list == nullptr) return false;
    for (const auto& prerequisite : *list) {
        // The first entry for this doctor decides; later ones for the same doctor are not looked
        // at.
        if (prerequisite->doctor && prerequisite->doctor_id == p_doctorId) return !check(*prerequisite);
    }
    return false;
}

bool PrerequisitesSystem::check(const PrerequisiteDefinition& p_prerequisite) {
    init();
    if (p_prerequisite.type != PrerequisiteDefinition::TYPE_DOCTOR) {
        core::Debug::warning("Undefined prerequisite type: " + p_prerequisite.type);
        return false;
    }
    const ProgressDoctor* doctor = m_progress ? m_progress->doctors().getDoctor(p_prerequisite.doctor_id) : nullptr;
    // Missing progress or an unknown doctor counts as level 0, so a minimum of 1 fails.
    const int level = doctor ? doctor->level() : 0;
    return level >= p_prerequisite.min_level;
}

void PrerequisitesSystem::destroy() {
    m_index.reset();
    m_progress = nullptr;
    m_definitions = nullptr;
}

}  // namespace game
