// What of the game server's copy of the progress the game takes in. An entry
// of one of the copy's lists stays only when it names a doctor, boost, box,
// power-up, card or level that the catalogues hold and its numbers lie where
// the game's own rules can put them: no negative count, a doctor's level
// within its training table and no more damage than its training gives. The
// rest is dropped with a warning. A list that brought entries and has none
// left, and a counter or time out of range, keep the progress's own, so a
// hostile reply can neither empty a save nor fill it with what the game
// would never give.
#pragma once

#include <cstdint>
#include <functional>

#include "base/Json.h"

namespace game {

class DefinitionsSystem;

class ServerCopyCheck {
public:
    explicit ServerCopyCheck(const DefinitionsSystem& p_definitions) : m_definitions(p_definitions) {}

    // p_copy as it may be loaded; p_current is the progress's own export.
    base::json::Json check(const base::json::Json& p_copy, const base::json::Json& p_current) const;

private:
    using Rule = std::function<bool(const base::json::Json&)>;

    // Keeps the entries of p_list that p_rule takes; p_own when it took none of several.
    static base::json::Json keptEntries(const base::json::Json& p_list, const base::json::Json& p_own,
                                        const char* p_what, const Rule& p_rule);

    bool isDoctor(const base::json::Json& p_entry, bool p_retrainedByMigration) const;
    bool isBoost(const base::json::Json& p_entry) const;
    bool isBox(const base::json::Json& p_entry, bool p_openedByMigration) const;
    bool isPowerUp(const base::json::Json& p_entry) const;
    bool isCard(const base::json::Json& p_id) const;
    static bool isLevel(const base::json::Json& p_entry);
    bool isDailyItem(const base::json::Json& p_entry) const;
    int trainingLevels() const;

    const DefinitionsSystem& m_definitions;
};

}  // namespace game
