/*
 * Keeps the reward queue with the times of the last claim and of the cycle's start, and stores
 * them together as one JSON text. generate() appends rewards built from the calendar, parse()
 * refills the queue from a save, and claim() drops the head; each of them ends in save().
 * resetNeeded() and generationNeeded() only report, so the caller has to run the matching generate
 * method.
 */
#include "game/daily/ProgressDaily.h"

#include "core/Debug.h"
#include "core/Now.h"
#include "game/daily/DailyItemFactory.h"
#include "game/daily/DailyItemParser.h"
#include "game/definitions/DefinitionsSystem.h"

namespace game {

ProgressDaily::ProgressDaily(const DefinitionsSystem& p_definitions, ProgressStore& p_store)
    : m_definitions(&p_definitions), m_store(p_store) {}

std::size_t ProgressDaily::dayCount() const {
    const DailyDefinitions* days = m_definitions->dailyDefinitions();
    return days ? days->size() : 0;
}

// A claim made after today's midnight is greater than midnight() and closes the day; an older one,
// or 0 for none, leaves it open. The visited flag closes it too and is not saved.
bool ProgressDaily::isActive() const { return !m_visited && m_claimedAt <= core::Now::midnight(); }

bool ProgressDaily::resetNeeded() const {
    const int today = core::Now::midnight();
    const int yesterday = today - core::Now::DAY;
    // A claim made yesterday keeps the queue, one from the day before does not. The m_generatedAt
    // < today test spares a queue generated today, whose m_claimedAt of 0 would otherwise look
    // like a missed day.
    return m_generatedAt <= 0 || m_data.empty() || (m_generatedAt < today && m_claimedAt < yesterday);
}

// With 7 calendar days, 6 queued rewards already give true, and generate() then appends up to 7
// more.
bool ProgressDaily::generationNeeded() const { return m_data.size() < dayCount(); }

void ProgressDaily::generateWithReset(int p_diseaseId) {
    m_data.clear();
    m_claimedAt = 0;
    // generate() leaves this time alone, so getActualDay() keeps counting across appended cycles.
    m_generatedAt = core::Now::timestamp();
    generate(p_diseaseId);
}

void ProgressDaily::generate(int p_diseaseId) {
    const DailyItemFactory factory(p_diseaseId, m_definitions->boxDefinitions(), m_definitions->powerUpsDefinitions());
    if (const DailyDefinitions* days = m_definitions->dailyDefinitions()) {
        for (const auto& day : days->all()) {
            std::unique_ptr<IDailyItem> item = factory.create(*day);
            if (!item) {
                core::Debug::error("Nepodarilo sa vytvorit daily odmenu id: " + std::to_string(day->id_def()));
                // Skipping a day moves the later rewards one place forward in the queue.
                continue;
            }
            m_data.push_back(std::move(item));
        }
    }
    save();
}

void ProgressDaily::parse(const base::json::Json& p_saved, const PowerUpsDefinitions* p_powerUps) {
    if (!p_saved.is_object()) {
        core::Debug::error("ProgressDaily.parse");
        return;
    }
    m_data.clear();
    const DailyItemParser parser(p_powerUps);
    if (const base::json::Json* items = base::json::find(p_saved, "data"); items && items->is_array()) {
        for (const base::json::Json& object : *items) {
            if (auto item = parser.parse(object)) m_data.push_back(std::move(item));
        }
    }
    m_claimedAt = base::json::integer(p_saved, "claimed_at");
    m_generatedAt = base::json::integer(p_saved, "generated_at");
    save();
}

std::vector<IDailyItem*> ProgressDaily::getNFeatured(int p_max) const {
    std::vector<IDailyItem*> out;
    // Starts at 1 because index 0 is today's reward. The pointers still belong to the queue and
    // dangle once their items are removed.
    for (std::size_t i = 1; i < m_data.size() && static_cast<int>(out.size()) < p_max; ++i) {
        out.push_back(m_data[i].get());
    }
    return out;
}

// Counts full days from the moment of generation, not from midnight: just after it the result is 0
// + 1 = 1, and exactly one DAY later it is 2.
int ProgressDaily::getActualDay() const { return (core::Now::timestamp() - m_generatedAt) / core::Now::DAY + 1; }

void ProgressDaily::claim() {
    m_claimedAt = core::Now::timestamp();
    // This destroys the head, so whoever grants the reward has to read getFirst() before calling
    // claim().
    if (!m_data.empty()) m_data.erase(m_data.begin());
    save();
}

void ProgressDaily::save() { m_store.set(KEY, base::json::dump(exportData())); }

void ProgressDaily::reset() {
    m_data.clear();
    m_claimedAt = 0;
    m_generatedAt = 0;
    save();
}

// These keys have to stay the same as those read by parse() and DailyItemParser.
base::json::Json ProgressDaily::exportData() const {
    base::json::Json items = base::json::Json::array();
    for (const auto& item : m_data) {
        items.push_back({{"type", item->type()}, {"type_id", item->typeId()}, {"count", item->count()}});
    }
    return {{"data", items}, {"claimed_at", m_claimedAt}, {"generated_at", m_generatedAt}};
}

}  // namespace game
