/*
 * Holds the doctors' records, beginning with ids 1 to DOCTOR_COUNT, and carries them to and from
 * the store. Loading only fills memory, while reset, training, spending essences and refreshDamage
 * each write the whole list. Training and slot unlocking meet in the damage value: refreshDamage
 * takes a doctor whose damage still equals its start value as one not yet raised.
 */
#include "game/progress/ProgressDoctors.h"

#include <exception>

#include "core/Debug.h"
#include "game/definitions/DefinitionsSystem.h"

namespace game {

namespace {
using base::json::integer;
}  // namespace

ProgressDoctors::ProgressDoctors(const DefinitionsSystem& p_definitions, ProgressStore& p_store)
    : m_definitions(&p_definitions), m_store(p_store) {
    for (int id = 1; id <= DOCTOR_COUNT; ++id) {
        auto doctor = std::make_unique<ProgressDoctor>(definitionOf(id));
        // A new record has damage 0, so the start value must be set here for refreshDamage to
        // recognise the doctor.
        doctor->setDamage(doctor->start_damage());
        m_doctors.push_back(std::move(doctor));
    }
}

// Null when the catalogue is absent, which is also the case after destroy.
std::shared_ptr<DoctorDefinition> ProgressDoctors::definitionOf(int p_id) const {
    const DoctorDefinitions* catalogue = m_definitions ? m_definitions->doctorDefinitions() : nullptr;
    return catalogue ? catalogue->get(p_id) : nullptr;
}

// Doctors not named in the list keep their current values, and anything but an array changes
// nothing.
void ProgressDoctors::parse(const base::json::Json& p_array) {
    try {
        if (!p_array.is_array()) return;
        for (const base::json::Json& object : p_array) {
            const int id = integer(object, "id_hero");
            ProgressDoctor* doctor = getDoctor(id);
            // An id with no record gets one if the catalogue knows it; otherwise the entry is
            // skipped.
            if (doctor == nullptr) {
                std::shared_ptr<DoctorDefinition> definition = definitionOf(id);
                if (!definition) continue;
                m_doctors.push_back(std::make_unique<ProgressDoctor>(std::move(definition)));
                doctor = m_doctors.back().get();
            }
            doctor->setDamage(integer(object, "damage"));
            doctor->setEssences(integer(object, "essences"));
            const int level = integer(object, "level");
            // A level of 0 is read as 1, the level a new doctor has.
            doctor->setLevel(level == 0 ? 1 : level);
        }
    } catch (const std::exception& e) {
        core::Debug::error("Doctors.parse", e.what());
    }
}

base::json::Json ProgressDoctors::exportData() const {
    base::json::Json array = base::json::Json::array();
    for (const auto& doctor : m_doctors) {
        array.push_back({{"id_hero", doctor->id_def()},
                         {"level", doctor->level()},
                         {"damage", doctor->damage()},
                         {"essences", doctor->essences()}});
    }
    return array;
}

ProgressDoctor* ProgressDoctors::getDoctor(int p_id) const {
    for (const auto& doctor : m_doctors) {
        if (doctor->id_def() == p_id) return doctor.get();
    }
    return nullptr;
}

void ProgressDoctors::reset() {
    for (const auto& doctor : m_doctors) {
        doctor->setDamage(doctor->start_damage());
        doctor->setLevel(1);
        doctor->setEssences(0);
    }
    save();
}

void ProgressDoctors::save() { m_store.set(KEY, base::json::dump(exportData())); }

void ProgressDoctors::updateLevel(int p_doctorId) {
    ProgressDoctor* doctor = getDoctor(p_doctorId);
    if (doctor == nullptr) return;
    doctor->setLevel(doctor->level() + 1);
    // Training adds to the current damage, so it builds on the start or the unlocked value alike.
    // A doctor at level 1 with no essences ends at level 2 with one essence.
    doctor->setDamage(doctor->damage() + TRAINING_DAMAGE);
    doctor->setEssences(doctor->essences() + 1);
    save();
}

void ProgressDoctors::removeEssences(int p_doctorId) {
    ProgressDoctor* doctor = getDoctor(p_doctorId);
    if (doctor == nullptr) return;
    // The price is taken without looking at the balance, so the caller has to know beforehand that
    // the doctor can pay.
    doctor->setEssences(doctor->essences() - ConfigDefinition::ESSENCES_RATIO);
    save();
}

void ProgressDoctors::refreshDamage(int p_completedLevel) {
    try {
        for (const auto& doctor : m_doctors) {
            // Damage that has moved off the start value is kept; overwriting it with the unlocked
            // damage would lose what training added.
            if (doctor->damage() != doctor->start_damage()) continue;
            // The level after the last completed one counts as reached: with level 4 completed, a
            // slot opening at 5 qualifies and one at 6 does not.
            for (const auto& slot : doctor->boosts()) {
                // A slot that opens only by purchase is no level to reach.
                if (slot && slot->unlock_level > 0 && slot->unlock_level <= p_completedLevel + 1) {
                    doctor->set_unlocked_damage();
                    // One open slot is enough, since further slots would set the same damage
                    // again.
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        core::Debug::error("Doctors.refreshDamage", e.what());
    }
    // Outside the try block, so the list is written even after a caught exception or when no
    // doctor changed.
    save();
}

int ProgressDoctors::numberOfDoctorsWithDamage(int p_doctorId, int p_minDamage) const {
    int count = 0;
    for (const auto& doctor : m_doctors) {
        // Id 0 counts over all doctors; with another id the result is the number of records with
        // that id that reach the minimum.
        if (p_doctorId != 0 && doctor->id_def() != p_doctorId) continue;
        count += doctor->damage() >= p_minDamage ? 1 : 0;
    }
    return count;
}

// Frees the records, so pointers obtained from getDoctor must not be used afterwards. The store is
// not written.
void ProgressDoctors::destroy() {
    m_doctors.clear();
    m_definitions = nullptr;
}

}  // namespace game
