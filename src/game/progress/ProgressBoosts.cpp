/*
 * Keeps a list of boost records that grows on demand: loading and upgrading both look a boost up
 * through getBoost, which adds a missing record from the catalogue. Loading and lookups change
 * memory only, while reset and updateLevel also write the whole list to the store.
 */
#include "game/progress/ProgressBoosts.h"

#include <exception>

#include "core/Debug.h"
#include "game/definitions/DefinitionsSystem.h"

namespace game {

ProgressBoosts::ProgressBoosts(const DefinitionsSystem& p_definitions, ProgressStore& p_store)
    : m_definitions(&p_definitions), m_store(p_store) {}

ProgressBoost* ProgressBoosts::getBoost(int p_boostId) {
    for (const auto& boost : m_boosts) {
        if (boost->id_def() == p_boostId) return boost.get();
    }
    // Reached only when no record matches. After destroy the catalogue is gone too, so the lookup
    // ends in null.
    const BoostDefinitions* catalogue = m_definitions ? m_definitions->boostDefinitions() : nullptr;
    if (catalogue == nullptr || p_boostId <= 0) return nullptr;
    std::shared_ptr<BoostDefinition> definition = catalogue->get(p_boostId);
    if (!definition) return nullptr;
    m_boosts.push_back(std::make_unique<ProgressBoost>(std::move(definition)));
    return m_boosts.back().get();
}

void ProgressBoosts::parse(const base::json::Json& p_array) {
    try {
        // Records outlive a load, so a boost absent from the new list has to drop back to grade 1
        // here.
        for (const auto& boost : m_boosts) boost->setLevel(1);
        if (!p_array.is_array()) return;
        for (const base::json::Json& object : p_array) {
            const int level = base::json::integer(object, "level");
            // Checked before getBoost, so that an entry without a positive grade creates no
            // record.
            if (level <= 0) continue;
            ProgressBoost* boost = getBoost(base::json::integer(object, "id_boost"));
            if (boost == nullptr) continue;
            boost->setLevel(level);
            boost->setBought(base::json::integer(object, "bought"));
        }
    } catch (const std::exception& e) {
        core::Debug::error("Boosts.parse", e.what());
    }
}

base::json::Json ProgressBoosts::exportData() const {
    base::json::Json array = base::json::Json::array();
    for (const auto& boost : m_boosts) {
        array.push_back({{"id_boost", boost->id_def()}, {"level", boost->level()}, {"bought", boost->bought()}});
    }
    return array;
}

void ProgressBoosts::save() { m_store.set(KEY, base::json::dump(exportData())); }

void ProgressBoosts::reset() {
    for (const auto& boost : m_boosts) boost->setLevel(1);
    save();
}

void ProgressBoosts::updateLevel(int p_boostId) {
    ProgressBoost* boost = getBoost(p_boostId);
    if (boost == nullptr) return;
    // A boost with no record yet starts at grade 1 and so goes to 2 if its type has that grade. At
    // the top grade setLevel holds the value, but the signal still fires and the list is saved.
    boost->setLevel(boost->level() + 1);
    save();
}

int ProgressBoosts::numberOfBoostsWithDamage(int p_boostId, int p_minGrade) const {
    int count = 0;
    for (const auto& boost : m_boosts) {
        // Id 0 counts over all records: grades 1, 3 and 4 with a minimum of 3 give 2. Boosts
        // without a record are not counted, as none is created here.
        if (p_boostId != 0 && boost->id_def() != p_boostId) continue;
        count += boost->level() >= p_minGrade ? 1 : 0;
    }
    return count;
}

void ProgressBoosts::destroy() {
    m_boosts.clear();
    m_definitions = nullptr;
}

}  // namespace game
