/*
 * Keeps a list of level records that grows on demand and turns it to and from a JSON array in the
 * progress store. Lookups go through shareLevel, so parse fills the cleared list by asking for
 * each id in turn. Changes made through a returned record reach the store only at the next save.
 */
#include "game/progress/ProgressLevels.h"

#include <exception>

#include "core/Debug.h"

namespace game {

// The returned pointer shares ownership with the list, so its holder keeps the record even after
// m_levels is cleared.
std::shared_ptr<ProgressLevel> ProgressLevels::shareLevel(int p_levelId) {
    for (const auto& level : m_levels) {
        if (level->id_level == p_levelId) return level;
    }
    m_levels.push_back(std::make_shared<ProgressLevel>(p_levelId));
    return m_levels.back();
}

ProgressLevel* ProgressLevels::getLevel(int p_levelId) { return shareLevel(p_levelId).get(); }

// Two entries with one id land in the same record, the later values winning. An exception ends the
// reading but keeps the records made so far, and nothing is written back to the store.
void ProgressLevels::parse(const base::json::Json& p_array) {
    m_levels.clear();
    try {
        if (!p_array.is_array()) return;
        for (const base::json::Json& object : p_array) {
            ProgressLevel* level = getLevel(base::json::integer(object, "id_level"));
            level->setMoves(base::json::integer(object, "moves"));
            level->win_cnt = base::json::integer(object, "win_cnt");
            level->fail_cnt = base::json::integer(object, "fail_cnt");
            level->exit_cnt = base::json::integer(object, "exit_cnt");
            level->restart_cnt = base::json::integer(object, "restart_cnt");
            level->result = base::json::text(object, "result");
        }
    } catch (const std::exception& e) {
        core::Debug::error("Levels.parse", e.what());
    }
}

base::json::Json ProgressLevels::extractData() const {
    base::json::Json array = base::json::Json::array();
    for (const auto& level : m_levels) {
        array.push_back({{"id_level", level->id_level},
                         {"moves", level->moves()},
                         {"win_cnt", level->win_cnt},
                         {"fail_cnt", level->fail_cnt},
                         {"exit_cnt", level->exit_cnt},
                         {"restart_cnt", level->restart_cnt},
                         {"result", level->result}});
    }
    return array;
}

void ProgressLevels::save() { m_store.set(KEY, base::json::dump(extractData())); }

void ProgressLevels::reset() {
    m_levels.clear();
    save();
}

}  // namespace game
