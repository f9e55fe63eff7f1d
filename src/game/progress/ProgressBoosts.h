// The grades of the doctors' boosts and whether each was bought, saved under
// "boosts". Asking for a boost makes its record, which is saved from then on.
#pragma once

#include <memory>
#include <vector>

#include "base/Json.h"
#include "game/progress/ProgressBoost.h"
#include "game/progress/ProgressStore.h"

namespace game {

class DefinitionsSystem;

class ProgressBoosts {
public:
    static constexpr const char* KEY = "boosts";

    ProgressBoosts(const DefinitionsSystem& p_definitions, ProgressStore& p_store);

    void parse(const base::json::Json& p_array);
    // Creates the record (grade 1, not bought) when the catalogue has the boost.
    // Records stay where they are, so a held pointer stays good.
    ProgressBoost* getBoost(int p_boostId);
    base::json::Json exportData() const;
    void save();
    void reset();
    void updateLevel(int p_boostId);
    int numberOfBoostsWithDamage(int p_boostId, int p_minGrade) const;
    const std::vector<std::unique_ptr<ProgressBoost>>& boosts() const { return m_boosts; }
    void destroy();

private:
    const DefinitionsSystem* m_definitions;
    ProgressStore& m_store;
    std::vector<std::unique_ptr<ProgressBoost>> m_boosts;
};

}  // namespace game
