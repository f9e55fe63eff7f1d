/*
 * Turns the team a level is played with into two JSON objects. Both methods walk the same slots,
 * one for each entry of selectedBoosts, and use the slot number, counted from 1, as both doctor
 * number and key, so the two results can be matched by key. Slots that yield nothing are left out,
 * which can leave gaps in the keys.
 */
#include "game/LevelTeamStats.h"

#include <nlohmann/json.hpp>
#include <string>

#include "game/GameLevel.h"
#include "game/definitions/hero/DoctorDefinition.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"

namespace game {

nlohmann::ordered_json LevelTeamStats::doctors(const GameLevel& p_level, Progress& p_progress) {
    if (p_level.selectedBoosts.empty()) return nullptr;
    nlohmann::ordered_json doctors = nlohmann::ordered_json::object();
    for (int k = 1; k <= static_cast<int>(p_level.selectedBoosts.size()); ++k) {
        const ProgressDoctor* doctor = p_progress.doctors().getDoctor(k);
        if (doctor == nullptr) continue;
        doctors[std::to_string(k)] = {
            {"id", doctor->id_def()}, {"level", doctor->level()}, {"damage", doctor->damage()}};
    }
    return doctors;
}

nlohmann::ordered_json LevelTeamStats::boosts(const GameLevel& p_level, Progress& p_progress) {
    nlohmann::ordered_json boosts = nlohmann::ordered_json::object();
    const int completed = p_progress.completed_level();
    for (int k = 1; k <= static_cast<int>(p_level.selectedBoosts.size()); ++k) {
        const ProgressDoctor* doctor = p_progress.doctors().getDoctor(k);
        if (doctor == nullptr) continue;
        // The stored choice counts from 1 in the doctor's own boost list: 3 reads list[2], while 0
        // gives -1 and is skipped below.
        const int index = p_level.selectedBoosts[static_cast<std::size_t>(k - 1)] - 1;
        const auto& list = doctor->boosts();
        if (index < 0 || index >= static_cast<int>(list.size())) continue;
        const auto& entry = list[static_cast<std::size_t>(index)];
        // The level after the last completed one counts as reached: with 9 completed, a boost
        // unlocked at 10 is reported and one at 11 is not.
        if (!entry || !entry->boostDefinition || entry->unlock_level > completed + 1) continue;
        // A boost the player has no progress for is reported at level 0.
        const ProgressBoost* boost = p_progress.boosts().getBoost(entry->boostDefinition->id_def());
        boosts[std::to_string(k)] = {{"id", entry->boostDefinition->id_def()},
                                     {"level", boost != nullptr ? boost->level() : 0}};
    }
    if (boosts.empty()) return nullptr;
    return boosts;
}

}  // namespace game
