// One of the doctors' boosts as the player owns it: its grade and whether it
// was bought. A boost placed on a level's board is one too.
#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "game/definitions/boost/BoostDefinition.h"

namespace game {

class ProgressBoost {
public:
    ProgressBoost() = default;
    explicit ProgressBoost(std::shared_ptr<BoostDefinition> p_definition) : m_boostDefinition(std::move(p_definition)) {}
    virtual ~ProgressBoost() = default;
    // Copies carry the state, never the listeners.
    ProgressBoost(const ProgressBoost& p_other)
        : m_boostDefinition(p_other.m_boostDefinition), m_level(p_other.m_level), m_bought(p_other.m_bought) {}
    ProgressBoost& operator=(const ProgressBoost&) = delete;

    const std::shared_ptr<BoostDefinition>& boostDefinition() const { return m_boostDefinition; }
    void setBoostDefinition(std::shared_ptr<BoostDefinition> p_definition) { m_boostDefinition = std::move(p_definition); }

    int level() const { return m_level; }
    // Lowered to the highest grade of the boost's type; there is no lower bound.
    void setLevel(int p_level);
    int bought() const { return m_bought; }
    void setBought(int p_bought) { m_bought = p_bought; }

    int power() const { return m_boostDefinition ? m_boostDefinition->getPowerByGrade(m_level) : 0; }
    int target_count() const { return m_boostDefinition ? m_boostDefinition->getTargetCountByGrade(m_level) : 0; }
    double multiplier() const { return m_boostDefinition ? m_boostDefinition->getMultiplierByGrade(m_level) : 0; }
    std::shared_ptr<AssetDefinition> getAsset() const { return m_boostDefinition ? m_boostDefinition->asset : nullptr; }
    int getColorID() const { return m_boostDefinition ? m_boostDefinition->id_pawn : 0; }
    int getArmyID() const { return getColorID(); }
    int id_def() const { return m_boostDefinition ? m_boostDefinition->id_def() : 0; }

    base::Signal<int> signalOnChangeLevel;

private:
    std::shared_ptr<BoostDefinition> m_boostDefinition;
    int m_level = 1;
    int m_bought = 0;
};

}  // namespace game
