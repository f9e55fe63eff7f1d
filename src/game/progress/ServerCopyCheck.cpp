/*
 * Filters a server copy of the progress before it is loaded, using the catalogues and the
 * progress's own export. check works on a duplicate: it passes the lists through keptEntries, each
 * with its own rule, and then judges the daily times and reward counters one by one. The rules
 * share the helpers number, within and idOf, which decide how missing and malformed values count.
 * What is refused is reported through ServerValues::dropped. Keys that check does not name pass
 * through as they came.
 */
#include "game/progress/ServerCopyCheck.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/server/ServerValues.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/DailyResource.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressResources.h"

namespace game {

namespace {

using base::json::Json;

// Held in 64 bits so that values are compared before they are narrowed to int.
constexpr std::int64_t MAX_INT = std::numeric_limits<std::int32_t>::max();
constexpr int DOCTOR_PRICE_TABLE = 1;
// Copies older than these versions are rewritten by the migrations: the
// first retrains the doctors from their boosts, the fifth opens every stored
// box and clears them, so no box id of the copy is kept.
constexpr int DOCTORS_RETRAINED_BELOW = 1;
constexpr int BOXES_OPENED_BELOW = 5;
// A box's entry that names no resource makes a daily item of resource -1.
constexpr int NO_RESOURCE = -1;
constexpr std::array<std::string_view, 6> LEVEL_RESULTS = {"", "win", "fail", "fail_stuck", "exit", "restart"};
// These must match the keys ProgressRewards reads; a grade added there needs its key here to be
// range-checked.
constexpr std::array<const char*, 9> REWARD_COUNTERS = {"gems",   "moves_to_gem", "box_collected", "grade1", "grade2",
                                                        "grade3", "grade4",       "grade5",        "grade6"};
constexpr std::array<const char*, 2> DAILY_TIMES = {"claimed_at", "generated_at"};

// The number under p_key, read as the parts read it: absent or null is 0.
std::optional<std::int64_t> number(const Json& p_entry, const char* p_key) {
    const Json* value = base::json::find(p_entry, p_key);
    if (value == nullptr || value->is_null()) return 0;
    return core::ServerValues::wholeNumber(*value);
}

// A missing value counts as 0, so it passes where p_low is 0 but fails where p_low is 1, as for a
// boost's level. A value that wholeNumber does not accept fails whatever the range.
bool within(const Json& p_entry, const char* p_key, std::int64_t p_low, std::int64_t p_high) {
    const std::optional<std::int64_t> value = number(p_entry, p_key);
    return value && *value >= p_low && *value <= p_high;
}

// An id the catalogues could hold: a whole number of the int range.
std::optional<int> idOf(const Json& p_value) {
    const std::optional<std::int64_t> id = core::ServerValues::wholeNumber(p_value);
    if (!id || *id < std::numeric_limits<int>::min() || *id > MAX_INT) return std::nullopt;
    return static_cast<int>(*id);
}

// Unlike number, a missing id gives nothing rather than 0, so the rules refuse an entry without
// one.
std::optional<int> idOf(const Json& p_entry, const char* p_key) {
    const Json* value = base::json::find(p_entry, p_key);
    return value != nullptr ? idOf(*value) : std::nullopt;
}

// Puts p_own's value of p_key in place of a refused one, or leaves the key out.
void keepOwn(Json& p_object, const Json& p_own, const char* p_key, const std::string& p_what) {
    // The key must already be in p_object, because operator[] would otherwise add it as null. The
    // report comes first, while the refused value is still there.
    core::ServerValues::dropped(p_what, p_object[p_key]);
    if (p_own.is_object() && p_own.contains(p_key)) {
        p_object[p_key] = p_own[p_key];
    } else {
        p_object.erase(p_key);
    }
}

const Json& memberOf(const Json& p_object, const char* p_key) {
    // Static because a reference to it is returned; callers can test the result for its type
    // without a separate check for a missing key.
    static const Json NONE;
    const Json* value = base::json::find(p_object, p_key);
    return value != nullptr ? *value : NONE;
}

}  // namespace

Json ServerCopyCheck::keptEntries(const Json& p_list, const Json& p_own, const char* p_what, const Rule& p_rule) {
    if (!p_list.is_array()) return p_list;
    Json kept = Json::array();
    for (const Json& entry : p_list) {
        if (p_rule(entry)) {
            kept.push_back(entry);
        } else {
            core::ServerValues::dropped(std::string(p_what) + " entry", entry);
        }
    }
    // A list that came with entries and keeps none would wipe the player's own.
    if (kept.empty() && !p_list.empty() && p_own.is_array()) return p_own;
    // A list that came empty ends here and stays empty. One that lost some entries is not topped
    // up from p_own: three cards with one unknown leave two.
    return kept;
}

Json ServerCopyCheck::check(const Json& p_copy, const Json& p_current) const {
    if (!p_copy.is_object()) return p_copy;
    Json out = p_copy;
    // The copy's version decides how strict two rules are. At version 0 both doctor damage and box
    // ids are judged loosely, at 1 to 4 only box ids, and from 5 neither.
    const int version = base::json::integer(p_copy, "version");
    const auto list = [&](const char* p_key, const Rule& p_rule) {
        // The contains test keeps operator[] from adding a null list for a key the copy never had.
        if (out.contains(p_key)) out[p_key] = keptEntries(out[p_key], memberOf(p_current, p_key), p_key, p_rule);
    };
    list("heroes", [&](const Json& p_entry) { return isDoctor(p_entry, version < DOCTORS_RETRAINED_BELOW); });
    list("boosts", [&](const Json& p_entry) { return isBoost(p_entry); });
    list("boxes", [&](const Json& p_entry) { return isBox(p_entry, version < BOXES_OPENED_BELOW); });
    list("powerups", [&](const Json& p_entry) { return isPowerUp(p_entry); });
    list("cards", [&](const Json& p_id) { return isCard(p_id); });
    list("levels", [](const Json& p_entry) { return isLevel(p_entry); });

    // The pointer into out stays valid because, while it is used, only members inside daily are
    // replaced or erased and no key is added to out itself.
    if (Json* daily = out.contains("daily") && out["daily"].is_object() ? &out["daily"] : nullptr) {
        const Json& own = memberOf(p_current, "daily");
        if (daily->contains("data")) {
            (*daily)["data"] = keptEntries((*daily)["data"], memberOf(own, "data"), "daily item",
                                           [&](const Json& p_entry) { return isDailyItem(p_entry); });
        }
        for (const char* key : DAILY_TIMES) {
            if (daily->contains(key) && !within(*daily, key, 0, MAX_INT))
                keepOwn(*daily, own, key, "daily " + std::string(key));
        }
    }
    if (Json* rewards = out.contains("rewards") && out["rewards"].is_object() ? &out["rewards"] : nullptr) {
        const Json& own = memberOf(p_current, "rewards");
        for (const char* key : REWARD_COUNTERS) {
            // Counters are judged singly: with gems at -5 and 3 in the player's own progress, gems
            // becomes 3 and the other counters stay. Without an own value the key is left out.
            if (rewards->contains(key) && !within(*rewards, key, 0, MAX_INT)) {
                keepOwn(*rewards, own, key, "reward counter " + std::string(key));
            }
        }
    }
    return out;
}

// Gives the highest level a doctor may have, which is the number of levels in the price table.
// Without that table it is 1, so only levels 0 and 1 pass.
int ServerCopyCheck::trainingLevels() const {
    const BoostUpgradeDefinitions* tables = m_definitions.boostUpgradesDefinitions();
    const auto table = tables != nullptr ? tables->get(DOCTOR_PRICE_TABLE) : nullptr;
    return table ? static_cast<int>(table->levels.size()) : 1;
}

bool ServerCopyCheck::isDoctor(const Json& p_entry, bool p_retrainedByMigration) const {
    const DoctorDefinitions* doctors = m_definitions.doctorDefinitions();
    const std::optional<int> id = idOf(p_entry, "id_hero");
    const auto doctor = id && doctors != nullptr ? doctors->get(*id) : nullptr;
    if (!doctor) return false;
    // Level 0 or none reads as 1; a doctor is trained while below the table's last level.
    const std::optional<std::int64_t> level = number(p_entry, "level");
    // Checked before the damage limit is worked out, since the level is multiplied into it.
    if (!level || *level < 0 || *level > trainingLevels()) return false;
    // Each training adds its damage to the start or the unlocked damage; the
    // first migration works the damage out again from the boosts.
    const std::int64_t trainings = std::max<std::int64_t>(*level, 1) - 1;
    // A doctor at level 4 has had three trainings, so its limit is the larger of the two damages
    // plus three times TRAINING_DAMAGE. Levels 0 and 1 add nothing.
    const std::int64_t strongest = p_retrainedByMigration ? MAX_INT
                                                          : std::max(doctor->damage_start, doctor->damage) +
                                                                trainings * ProgressDoctors::TRAINING_DAMAGE;
    return within(p_entry, "damage", 0, strongest) && within(p_entry, "essences", 0, MAX_INT);
}

bool ServerCopyCheck::isBoost(const Json& p_entry) const {
    const BoostDefinitions* boosts = m_definitions.boostDefinitions();
    const std::optional<int> id = idOf(p_entry, "id_boost");
    const auto boost = id && boosts != nullptr ? boosts->get(*id) : nullptr;
    // The level limit is the boost's own, taken from the catalogue. A missing bought reads as 0
    // and passes.
    return boost && within(p_entry, "level", 1, boost->maxLevel()) && within(p_entry, "bought", 0, 1);
}

bool ServerCopyCheck::isBox(const Json& p_entry, bool p_openedByMigration) const {
    const BoxDefinitions* boxes = m_definitions.boxDefinitions();
    const std::optional<int> id = idOf(p_entry, "id_box");
    // Boxes of an older game are opened by their own old file and then cleared.
    const bool known = id && (p_openedByMigration ? *id > 0 : boxes != nullptr && boxes->get(*id) != nullptr);
    return known && within(p_entry, "amount", 0, MAX_INT);
}

bool ServerCopyCheck::isPowerUp(const Json& p_entry) const {
    const PowerUpsDefinitions* powerUps = m_definitions.powerUpsDefinitions();
    const std::optional<int> id = idOf(p_entry, "id_powerup");
    return id && powerUps != nullptr && powerUps->get(*id) != nullptr && within(p_entry, "cnt", 0, MAX_INT);
}

// Cards are listed as bare ids, so the entry itself is read as the number instead of a member of
// it.
bool ServerCopyCheck::isCard(const Json& p_id) const {
    const CardDefinitions* cards = m_definitions.cardDefinitions();
    const std::optional<int> id = idOf(p_id);
    return id && cards != nullptr && cards->get(*id) != nullptr;
}

bool ServerCopyCheck::isLevel(const Json& p_entry) {
    const std::optional<int> id = idOf(p_entry, "id_level");
    // Level ids run without a gap check from 1 to the last level of LAST_DISEASE.
    if (!id || *id < 1 || *id > LevelDefinitions::lastLevelOf(LevelDefinitions::LAST_DISEASE)) return false;
    for (const char* count : {"moves", "win_cnt", "fail_cnt", "exit_cnt", "restart_cnt"}) {
        if (!within(p_entry, count, 0, MAX_INT)) return false;
    }
    const Json& result = memberOf(p_entry, "result");
    if (result.is_null()) return true;
    // The type is tested first because get throws on a value that is not a string. The match is
    // exact: "win" passes, "won" drops the whole level entry.
    return result.is_string() &&
           std::find(LEVEL_RESULTS.begin(), LEVEL_RESULTS.end(), result.get<std::string>()) != LEVEL_RESULTS.end();
}

bool ServerCopyCheck::isDailyItem(const Json& p_entry) const {
    const std::string type = base::json::text(p_entry, "type");
    const std::optional<int> id = idOf(p_entry, "type_id");
    if (!id || !within(p_entry, "count", 0, MAX_INT)) return false;
    // Resource ids -1 to 7 pass here; ID_CARD, which is 8, has no amount slot and is refused.
    if (type == DailyResource::NAME) return *id >= NO_RESOURCE && *id < ProgressResources::RESOURCE_COUNT;
    const PowerUpsDefinitions* powerUps = m_definitions.powerUpsDefinitions();
    // A type that is neither of the two names ends here as false, so a new kind of daily item
    // needs its own branch or its entries are dropped.
    return type == DailyPowerUp::NAME && powerUps != nullptr && powerUps->get(*id) != nullptr;
}

}  // namespace game
