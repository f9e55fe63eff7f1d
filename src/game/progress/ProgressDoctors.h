// The state of the player's five doctors, saved under "heroes": training
// raises a doctor's level and damage and gives an essence; boost upgrades
// spend essences.
#pragma once

#include <memory>
#include <vector>

#include "base/Json.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressStore.h"

namespace game {

class DefinitionsSystem;

class ProgressDoctors {
public:
    static constexpr const char* KEY = "heroes";
    static constexpr int DOCTOR_COUNT = 5;
    // What one training gives.
    static constexpr int TRAINING_DAMAGE = 3;

    ProgressDoctors(const DefinitionsSystem& p_definitions, ProgressStore& p_store);

    void parse(const base::json::Json& p_array);
    base::json::Json exportData() const;
    ProgressDoctor* getDoctor(int p_id) const;
    const std::vector<std::unique_ptr<ProgressDoctor>>& doctors() const { return m_doctors; }
    void reset();
    void save();
    void updateLevel(int p_doctorId);
    void removeEssences(int p_doctorId);
    void refreshDamage(int p_completedLevel);
    int numberOfDoctorsWithDamage(int p_doctorId, int p_minDamage) const;
    void destroy();

private:
    std::shared_ptr<DoctorDefinition> definitionOf(int p_id) const;

    const DefinitionsSystem* m_definitions;
    ProgressStore& m_store;
    std::vector<std::unique_ptr<ProgressDoctor>> m_doctors;
};

}  // namespace game
