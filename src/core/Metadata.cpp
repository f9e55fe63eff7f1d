/*
 * Keeps numbered items as text in the Session under "META_" plus the number. Some items hold a
 * JSON object that maps ids to integers, which readMap() decodes and setMapValue() writes back
 * whole. exportData() and parse() carry the items to and from one JSON object keyed by item
 * number.
 */
#include "core/Metadata.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/SessionData.h"

namespace core {

std::string Metadata::getItem(int p_n) { return Session::getS("META_" + std::to_string(p_n)); }

void Metadata::setItem(int p_n, const std::string& p_value) { Session::setS("META_" + std::to_string(p_n), p_value); }

// Always gives an object, so callers can index it without checking.
base::json::Json Metadata::readMap(int p_n) {
    const std::string text = getItem(p_n);
    if (text.empty()) return base::json::Json::object();
    std::optional<base::json::Json> map = base::json::parse(text);
    if (!map || !map->is_object()) {
        Debug::warning("[Meta] unreadable item " + std::to_string(p_n) + ", treated as empty");
        return base::json::Json::object();
    }
    return *map;
}

int Metadata::mapValue(int p_n, int p_id) { return base::json::integer(readMap(p_n), std::to_string(p_id)); }

// If the stored text was unreadable, it is replaced here by a map holding just this entry.
void Metadata::setMapValue(int p_n, int p_id, int p_value) {
    base::json::Json map = readMap(p_n);
    map[std::to_string(p_id)] = p_value;
    setItem(p_n, base::json::dump(map));
}

base::json::Json Metadata::exportData() {
    base::json::Json data = base::json::Json::object();
    // The range relies on the numeric order of the constants: an item numbered outside it is not
    // exported.
    for (int n = HINT_START; n <= NEWS_13_6_GEMS_FOR_THEORY; ++n) {
        if (n == SHOW_RATE) continue;
        data[std::to_string(n)] = getItem(n);
    }
    return data;
}

// Items absent from the data keep their present values.
void Metadata::parse(const base::json::Json& p_data) {
    if (!p_data.is_object()) return;
    for (const auto& [key, value] : p_data.items()) {
        setItem(base::textToInt(key), base::json::toText(value));
    }
}

void Metadata::reset() {
    SessionData::save("was_intro", "0");
    for (int n : {POPUP_WELCOME, HINT_START, MAP_SCROLL, POPUP_FACEBOOK, DIALOG_RESOURCES, DIALOG_CARDS})
        setItem(n, "0");
    // SHOW_RATE keeps its value through a reset. An emptied item reads back as an empty map.
    for (int n = TUTORIAL_DIALOG; n <= NEWS_13_6_GEMS_FOR_THEORY; ++n) {
        if (n != SHOW_RATE) setItem(n, "");
    }
}

}  // namespace core
