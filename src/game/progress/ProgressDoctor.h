// One of the player's five doctors: trained level, damage, and the essences
// earned by training that pay for boost upgrades.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "game/definitions/hero/DoctorDefinition.h"

namespace game {

// Holds the state only; ProgressDoctors sets the starting damage, applies training and saves. The
// setters take values as given, without limits, and store nothing.
class ProgressDoctor {
public:
    explicit ProgressDoctor(std::shared_ptr<DoctorDefinition> p_definition) : m_definition(std::move(p_definition)) {}

    int damage() const { return m_damage; }
    void setDamage(int p_damage) {
        // Dispatched after the field is set, so a listener reading damage() sees the new value;
        // setting an equal value dispatches too.
        m_damage = p_damage;
        signalOnChangeDamage.dispatch(m_damage);
    }
    int essences() const { return m_essences; }
    void setEssences(int p_essences) {
        m_essences = p_essences;
        signalOnChangeEssences.dispatch(m_essences);
    }
    int level() const { return m_level; }
    void setLevel(int p_level) { m_level = p_level; }
    const std::shared_ptr<DoctorDefinition>& definition() const { return m_definition; }
    // Level, damage and essences stay as they were when the definition is replaced.
    void setDefinition(std::shared_ptr<DoctorDefinition> p_definition) { m_definition = std::move(p_definition); }

    // The damage a doctor gets once its first boost slot opens; no signal.
    void set_unlocked_damage() { m_damage = m_definition ? m_definition->damage : m_damage; }

    const std::vector<std::shared_ptr<DoctorBoostDefinition>>& boosts() const;
    // Without a definition this is 0, so a search by a real id passes the doctor over.
    int id_def() const { return m_definition ? m_definition->id_def() : 0; }
    int id_pawn() const { return m_definition ? m_definition->id_pawn : 0; }
    int start_damage() const { return m_definition ? m_definition->damage_start : 0; }
    std::string name() const { return m_definition ? m_definition->name : std::string(); }
    std::string asset_file() const { return m_definition ? m_definition->asset_file() : std::string(); }

    base::Signal<int> signalOnChangeDamage;
    base::Signal<int> signalOnChangeEssences;

private:
    std::shared_ptr<DoctorDefinition> m_definition;
    int m_level = 1;
    // Stays 0 until set from outside, as the constructor does not read start_damage().
    int m_damage = 0;
    int m_essences = 0;
};

}  // namespace game
