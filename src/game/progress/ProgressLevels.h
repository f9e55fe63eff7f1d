// One record per level the player has started, saved under "levels". The
// records feed the bonus moves of a level failed again and again.
#pragma once

#include <memory>
#include <vector>

#include "base/Json.h"
#include "game/progress/ProgressLevel.h"
#include "game/progress/ProgressStore.h"

namespace game {

class ProgressLevels {
public:
    static constexpr const char* KEY = "levels";

    explicit ProgressLevels(ProgressStore& p_store) : m_store(p_store) {}

    // Creates and appends the record when there is none. A record, once made,
    // stays at its address until the next parse or reset.
    ProgressLevel* getLevel(int p_levelId);
    // Replaces every record. Levels being played keep their records alive.
    void parse(const base::json::Json& p_array);
    base::json::Json extractData() const;
    void save();
    void reset();
    void destroy() { m_levels.clear(); }
    const std::vector<std::shared_ptr<ProgressLevel>>& levels() const { return m_levels; }
    // The record shared, for a running level that must outlive a parse.
    std::shared_ptr<ProgressLevel> shareLevel(int p_levelId);

private:
    ProgressStore& m_store;
    std::vector<std::shared_ptr<ProgressLevel>> m_levels;
};

}  // namespace game
