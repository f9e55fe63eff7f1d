/*
 * Tests values from the server before they are kept. The single-value functions return the
 * converted value or nothing, and those that take p_what log a refusal through dropped().
 * progressCopy() and settings() go through whole objects and put the player's current value, if
 * there is one, in place of a refused one. The range tests rest on wholeNumber(), which itself
 * logs nothing.
 */
#include "core/server/ServerValues.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Utf8.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"

namespace core::ServerValues {

namespace {

// Held in 64 bits, so that a server number above 2147483647 can be compared and refused instead of
// wrapping.
constexpr std::int64_t MAX_INT = std::numeric_limits<std::int32_t>::max();

// The copy's single numbers, each never negative.
constexpr const char* NUMBER_MEMBERS[] = {"version", "energy_1", "wheel_spin", "free_turn_cooldown", "last_level"};
constexpr const char* LIST_MEMBERS[] = {"heroes", "boosts", "resources", "boxes", "powerups", "cards", "levels"};
constexpr const char* OBJECT_MEMBERS[] = {"daily", "rewards"};
constexpr const char* FLAG_SETTINGS[] = {"gfx", "music", "push_notifications_on"};

// Both ends are allowed. The fraction is cut off before the test, so 7.9 passes a limit of 7.
std::optional<std::int64_t> inRange(const Json& p_value, std::int64_t p_low, std::int64_t p_high) {
    const std::optional<std::int64_t> number = wholeNumber(p_value);
    if (!number || *number < p_low || *number > p_high) return std::nullopt;
    return number;
}

// Ids are compared as JSON values: 3 equals 3.0 but not the text "3". The caller therefore passes
// an id already turned into a number.
const Json* resourceOf(const Json& p_list, const Json& p_id) {
    if (!p_list.is_array()) return nullptr;
    for (const Json& entry : p_list) {
        if (entry.is_object() && entry.value("id_resource", Json()) == p_id) return &entry;
    }
    return nullptr;
}

// Each resource with an amount, a capacity and a regeneration time the progress can hold.
Json boundedResources(const Json& p_list, const Json& p_current, std::int64_t p_now) {
    Json out = Json::array();
    for (const Json& entry : p_list) {
        // Without a usable id the entry cannot be matched with a current one, so it is dropped
        // whole; a bad amount, capacity or time costs only that member.
        if (!entry.is_object() || !inRange(entry.value("id_resource", Json()), 0, 7)) {
            dropped("resource entry", entry);
            continue;
        }
        Json kept = entry;
        // An id sent as the text "3" is stored as the number 3.
        const Json id = Json(*wholeNumber(entry["id_resource"]));
        kept["id_resource"] = id;
        const Json* own = resourceOf(p_current, id);
        const auto restore = [&](const char* p_key) {
            dropped(std::string("resource ") + p_key, entry.value(p_key, Json()));
            if (own != nullptr && own->contains(p_key)) {
                kept[p_key] = (*own)[p_key];
            } else {
                kept.erase(p_key);
            }
        };
        // The amount is required, so a missing one is restored as well. The two members below are
        // tested only when present.
        if (!inRange(entry.value("amount", Json()), 0, MAX_INT)) restore("amount");
        if (entry.contains("capacity") && !inRange(entry["capacity"], 0, MAX_INT)) restore("capacity");
        // A regeneration time of 0 means none yet; one in the future never regenerates.
        if (entry.contains("collected_time") && !inRange(entry["collected_time"], 0, p_now)) restore("collected_time");
        out.push_back(std::move(kept));
    }
    return out;
}

}  // namespace

void dropped(std::string_view p_what, const Json& p_value) {
    std::string shown = p_value.dump();
    // The limit counts bytes: a value of 100 bytes is logged as its first 60 and three dots.
    if (shown.size() > 60) shown = shown.substr(0, 60) + "...";
    Debug::warning("[Netw] the server's " + std::string(p_what) + " is not kept: " + shown);
}

// Takes numbers and numeric text and cuts the fraction toward zero: 12.9 and "12.9" both give 12.
std::optional<std::int64_t> wholeNumber(const Json& p_value) {
    double number = 0;
    if (p_value.is_number()) {
        number = p_value.get<double>();
    } else if (p_value.is_string()) {
        const std::string text = p_value.get<std::string>();
        char* end = nullptr;
        number = std::strtod(text.c_str(), &end);
        // The whole text must have been read, so "12px" is refused.
        if (text.empty() || end != text.c_str() + text.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // Must precede the cast, since converting a double outside the 64-bit range is undefined. Half
    // the range leaves room for the rounding of the limit to a double.
    if (!std::isfinite(number) ||
        std::fabs(number) > static_cast<double>(std::numeric_limits<std::int64_t>::max() / 2)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

// Numbers and booleans are accepted and turned into text. A value that is too long is refused, not
// shortened.
std::optional<std::string> text(const Json& p_value, std::string_view p_what, std::size_t p_maxChars) {
    if (!(p_value.is_string() || p_value.is_number() || p_value.is_boolean())) {
        dropped(p_what, p_value);
        return std::nullopt;
    }
    std::string value = base::json::toText(p_value);
    if (base::utf8::length(value) > p_maxChars) {
        dropped(p_what, p_value);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> playerId(const Json& p_value, std::string_view p_what) {
    const std::optional<std::int64_t> id = inRange(p_value, 1, MAX_INT);
    // A JSON number must be whole: 12.0 gives "12", while 12.5 is refused rather than cut to
    // another player's id.
    if (!id || (p_value.is_number() && p_value.get<double>() != static_cast<double>(*id))) {
        dropped(p_what, p_value);
        return std::nullopt;
    }
    return std::to_string(*id);
}

std::optional<double> rate(const Json& p_value, std::string_view p_what) {
    // The type is tested first because get<double>() throws on text. Fractions are kept, and 0 is
    // allowed.
    const bool usable = p_value.is_number() && std::isfinite(p_value.get<double>()) && p_value.get<double>() >= 0;
    if (!usable) {
        dropped(p_what, p_value);
        return std::nullopt;
    }
    return p_value.get<double>();
}

std::optional<std::string> address(const Json& p_value, std::string_view p_what) {
    // text() would also accept a number or a boolean, so only strings reach it. It logs its own
    // refusals; the next line logs the other types.
    std::optional<std::string> value = p_value.is_string() ? text(p_value, p_what, MAX_ADDRESS_CHARS) : std::nullopt;
    if (!p_value.is_string()) dropped(p_what, p_value);
    if (value && !value->empty() && !value->starts_with("https://") && !value->starts_with("http://")) {
        dropped(p_what, p_value);
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> pastTime(const Json& p_value, std::string_view p_what, std::int64_t p_now) {
    // The current second still counts as past, but 0 is refused here.
    const std::optional<std::int64_t> time = inRange(p_value, 1, p_now);
    if (!time) dropped(p_what, p_value);
    return time;
}

// Starts from the full copy, so members not named in the lists pass unchanged and absent ones stay
// absent.
Json progressCopy(const Json& p_copy, const Json& p_current, std::int64_t p_now) {
    Json out = p_copy;
    const auto restore = [&](const char* p_key) {
        // Read from p_copy, which stays untouched while out is being changed.
        dropped(std::string("progress member ") + p_key, p_copy[p_key]);
        if (p_current.is_object() && p_current.contains(p_key)) {
            out[p_key] = p_current[p_key];
        } else {
            out.erase(p_key);
        }
    };
    for (const char* key : NUMBER_MEMBERS) {
        if (p_copy.contains(key) && !inRange(p_copy[key], 0, MAX_INT)) restore(key);
    }
    for (const char* key : LIST_MEMBERS) {
        if (p_copy.contains(key) && !p_copy[key].is_array()) restore(key);
    }
    for (const char* key : OBJECT_MEMBERS) {
        if (p_copy.contains(key) && !p_copy[key].is_object()) restore(key);
    }
    if (p_copy.contains("metadata") && !p_copy["metadata"].is_object() && p_copy["metadata"] != "") restore("metadata");
    if (p_copy.contains("min_version") && !p_copy["min_version"].is_string()) restore("min_version");
    // Looks at out, not p_copy, because the list check may have put the current resources back or
    // removed the key; a restored list is bounded too.
    if (out.contains("resources") && out["resources"].is_array()) {
        // If the server sends one entry with id 9, nothing is left and the current list is kept. A
        // list that arrived empty stays empty.
        const Json bounded = boundedResources(out["resources"], p_current.value("resources", Json()), p_now);
        // Reading a list without one usable entry would empty every amount.
        if (bounded.empty() && !out["resources"].empty() && p_current.contains("resources")) {
            out["resources"] = p_current["resources"];
        } else {
            out["resources"] = bounded;
        }
    }
    return out;
}

// Built up from an empty object, so a key passes only if a branch below accepts it. Keys found
// only in p_current are not added.
Json settings(const Json& p_settings, const Json& p_current) {
    if (!p_settings.is_object()) return p_settings;
    Json out = Json::object();
    for (const auto& [key, value] : p_settings.items()) {
        bool usable = false;
        if (key == "lang") {
            // EN is accepted by name because the last test refuses any code that shares its file.
            const std::string code = value.is_string() ? value.get<std::string>() : "?";
            usable =
                code.empty() || code == "EN" || LocalizationSystem::fileOf(code) != LocalizationSystem::fileOf("EN");
        } else if (key == "selected_boosts") {
            // The question mark stands for a value that is not text; it is no digit or comma, so
            // the test refuses it.
            const std::string ids = value.is_string() ? value.get<std::string>() : "?";
            usable =
                ids.size() <= MAX_SELECTED_BOOSTS_CHARS && ids.find_first_not_of("0123456789,") == std::string::npos;
        } else {
            for (const char* flag : FLAG_SETTINGS) {
                if (key == flag) {
                    // True, false, 0 and 1 are all accepted, and the value is stored in the form
                    // it came in.
                    usable = value.is_boolean() || inRange(value, 0, 1).has_value();
                }
            }
        }
        if (usable) {
            out[key] = value;
        } else {
            dropped("setting " + key, value);
            // A refused key without a current value is simply left out.
            if (p_current.is_object() && p_current.contains(key)) out[key] = p_current[key];
        }
    }
    return out;
}

}  // namespace core::ServerValues
