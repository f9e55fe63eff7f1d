// The daily reward calendar the player claims from once per UTC day: a queue
// whose head is today's reward and whose next items are the coming days. A
// claim takes the head; a queue run short gets a whole new cycle; a day missed
// starts the cycle over. Saved under "daily".
#pragma once

#include <memory>
#include <vector>

#include "base/Json.h"
#include "game/daily/IDailyItem.h"
#include "game/progress/ProgressStore.h"

namespace game {

class DefinitionsSystem;
class PowerUpsDefinitions;

class ProgressDaily {
public:
    static constexpr const char* KEY = "daily";
    static constexpr int FEATURED = 4;

    ProgressDaily(const DefinitionsSystem& p_definitions, ProgressStore& p_store);

    bool isActive() const;
    bool resetNeeded() const;
    bool generationNeeded() const;
    void generateWithReset(int p_diseaseId);
    void generate(int p_diseaseId);
    // A missing saved value is logged and changes nothing.
    void parse(const base::json::Json& p_saved, const PowerUpsDefinitions* p_powerUps);
    IDailyItem* getFirst() const { return m_data.empty() ? nullptr : m_data.front().get(); }
    std::vector<IDailyItem*> getNFeatured(int p_max = FEATURED) const;
    int getActualDay() const;
    void claim();
    void setVisited(bool p_visited) { m_visited = p_visited; }
    void save();
    void reset();
    base::json::Json exportData() const;
    // The queue itself; the migration edits its items and then saves.
    std::vector<std::unique_ptr<IDailyItem>>& data() { return m_data; }
    int claimedAt() const { return m_claimedAt; }
    int generatedAt() const { return m_generatedAt; }
    void destroy() { m_data.clear(); }

private:
    std::size_t dayCount() const;

    const DefinitionsSystem* m_definitions;
    ProgressStore& m_store;
    std::vector<std::unique_ptr<IDailyItem>> m_data;
    int m_claimedAt = 0;
    int m_generatedAt = 0;
    bool m_visited = false;
};

}  // namespace game
