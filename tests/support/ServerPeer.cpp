/*
 * Plays the game's server in memory: it checks requests against strict forms, keeps player
 * accounts and answers as the server would. Both handle overloads turn their request into one Http
 * form and pass it to serve, which locks m_mutex and picks serveGame, serveStats or serveApi by
 * path. Those collect problems in a list; if it is not empty, refuse notes a violation and answers
 * 400, otherwise the actions go into m_received. The private lookups take no lock and rely on
 * their caller holding it. A test reads the outcome through the accessors, which return copies.
 */
#include "support/ServerPeer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>

namespace support {

namespace {

using Json = ServerPeer::Json;
using Problems = std::vector<std::string>;

// Game and statistics packets must carry exactly this text; another spacing or charset is
// reported.
constexpr const char* GAME_CONTENT_TYPE = "text/xml; charset=utf-8";
constexpr const char* LOG_CONTENT_TYPE = "application/json; charset=utf-8";
// Counted in the unit of m_clock: a turn approved at 1000 puts the next one at 8200.
constexpr std::int64_t FREE_TURN_COOLDOWN = 7200;
// Seconds of regeneration per energy.
constexpr std::int64_t ENERGY_INTERVAL_S = 900;

// --- reading the forms ---

enum class Kind { Text, Int, Number, ZeroOne, Bool, Object, Array, Null, TextOrNull, Scalar, Any };

// One row of a form. key is a bare pointer, so it has to point to text that outlives the check, as
// a literal does.
struct Field {
    const char* key;
    Kind kind;
    bool optional = false;
};

// Number takes whole and fractional numbers, while Int refuses 1.0. ZeroOne refuses true and
// false, which are no integers in JSON. Scalar takes null as well as text, numbers and booleans.
bool isKind(const Json& p_value, Kind p_kind) {
    switch (p_kind) {
        case Kind::Text:
            return p_value.is_string();
        case Kind::Int:
            return p_value.is_number_integer();
        case Kind::Number:
            return p_value.is_number();
        case Kind::ZeroOne:
            return p_value.is_number_integer() && (p_value == 0 || p_value == 1);
        case Kind::Bool:
            return p_value.is_boolean();
        case Kind::Object:
            return p_value.is_object();
        case Kind::Array:
            return p_value.is_array();
        case Kind::Null:
            return p_value.is_null();
        case Kind::TextOrNull:
            return p_value.is_string() || p_value.is_null();
        case Kind::Scalar:
            return p_value.is_primitive();
        case Kind::Any:
            return true;
    }
    // The switch has no default, so a compiler can warn when a new Kind lacks its case.
    return false;
}

// The words complete the sentence "is not ..." in checkObject, so a new Kind needs a phrase that
// fits there.
const char* kindName(Kind p_kind) {
    switch (p_kind) {
        case Kind::Text:
            return "text";
        case Kind::Int:
            return "an integer";
        case Kind::Number:
            return "a number";
        case Kind::ZeroOne:
            return "1 or 0";
        case Kind::Bool:
            return "true or false";
        case Kind::Object:
            return "an object";
        case Kind::Array:
            return "a list";
        case Kind::Null:
            return "null";
        case Kind::TextOrNull:
            return "text or null";
        case Kind::Scalar:
            return "a plain value";
        case Kind::Any:
            return "anything";
    }
    return "?";
}

// An object with exactly these members (optional ones may be absent), each of its kind.
bool checkObject(Problems& p_problems, const std::string& p_where, const Json& p_value,
                 const std::vector<Field>& p_fields) {
    // One problem for the wrong type stands in for a list of all the members it lacks.
    if (!p_value.is_object()) {
        p_problems.push_back(p_where + " is no object: " + p_value.dump());
        return false;
    }
    // The list may already hold problems from earlier checks, so the result rests on whether this
    // call added any.
    const std::size_t before = p_problems.size();
    std::set<std::string> known;
    for (const Field& field : p_fields) {
        // Optional names are noted too, and before the lookup, so the scan for unknown members
        // below accepts them.
        known.insert(field.key);
        const auto found = p_value.find(field.key);
        if (found == p_value.end()) {
            if (!field.optional) p_problems.push_back(p_where + " lacks `" + field.key + "`");
            continue;
        }
        if (!isKind(*found, field.kind)) {
            p_problems.push_back(p_where + "." + field.key + " is not " + kindName(field.kind) + ": " + found->dump());
        }
    }
    for (const auto& [key, value] : p_value.items()) {
        if (known.count(key) == 0) p_problems.push_back(p_where + " has an unknown member `" + key + "`");
    }
    return p_problems.size() == before;
}

// Callers fetch p_value with a null default, so a member that is absent is reported here as null
// in addition to the "lacks" line of checkObject.
void checkEqual(Problems& p_problems, const std::string& p_where, const Json& p_value, const Json& p_expected) {
    if (p_value != p_expected) p_problems.push_back(p_where + " is " + p_value.dump() + ", not " + p_expected.dump());
}

void checkOneOf(Problems& p_problems, const std::string& p_where, const Json& p_value,
                std::initializer_list<const char*> p_texts) {
    // Compares the JSON value itself, so a number or null matches none of the texts.
    for (const char* text : p_texts) {
        if (p_value == text) return;
    }
    p_problems.push_back(p_where + " is none of the known values: " + p_value.dump());
}

// Calls p_check with a path such as "data.boosts[0]" and the entry, so that a problem names its
// place. A value that is no list is passed over, because the checkObject call for its parent has
// already reported the wrong kind.
template <class Check>
void eachEntry(Problems& p_problems, const std::string& p_where, const Json& p_list, Check p_check) {
    if (!p_list.is_array()) return;
    for (std::size_t i = 0; i < p_list.size(); ++i) p_check(p_where + "[" + std::to_string(i) + "]", p_list[i]);
}

// The whole progress as the game exports it.
void checkExport(Problems& p, const std::string& w, const Json& v) {
    const bool whole = checkObject(p, w, v,
                                   {{"version", Kind::Int},
                                    {"energy_1", Kind::Int},
                                    {"wheel_spin", Kind::Int},
                                    {"free_turn_cooldown", Kind::Int},
                                    {"last_level", Kind::Int},
                                    {"boosts", Kind::Array},
                                    {"heroes", Kind::Array},
                                    {"resources", Kind::Array},
                                    {"boxes", Kind::Array},
                                    {"powerups", Kind::Array},
                                    {"daily", Kind::Object},
                                    {"rewards", Kind::Object},
                                    {"cards", Kind::Array},
                                    {"levels", Kind::Array},
                                    {"metadata", Kind::Object},
                                    {"time_to_full_energy", Kind::Int}});
    // value() throws on anything but an object, so the checks below can't run without one.
    // checkObject has already reported it.
    if (!v.is_object()) return;
    (void)whole;
    eachEntry(p, w + ".boosts", v.value("boosts", Json()), [&](const std::string& e, const Json& x) {
        checkObject(p, e, x, {{"id_boost", Kind::Int}, {"level", Kind::Int}, {"bought", Kind::ZeroOne}});
    });
    eachEntry(p, w + ".heroes", v.value("heroes", Json()), [&](const std::string& e, const Json& x) {
        checkObject(p, e, x,
                    {{"id_hero", Kind::Int}, {"level", Kind::Int}, {"damage", Kind::Int}, {"essences", Kind::Int}});
    });
    const Json resources = v.value("resources", Json());
    // The size and order checks need a list; a wrong kind is already among the problems.
    if (resources.is_array()) {
        if (resources.size() != 8)
            p.push_back(w + ".resources has " + std::to_string(resources.size()) + " entries, not 8");
        eachEntry(p, w + ".resources", resources, [&](const std::string& e, const Json& x) {
            // Resource 1 is the energy, and its entry must carry a capacity and a collection time
            // that the other resources must not have. The test for an object comes first because
            // value() would throw on other types.
            const bool energy = x.is_object() && x.value("id_resource", Json()) == 1;
            if (energy) {
                checkObject(p, e, x,
                            {{"id_resource", Kind::Int},
                             {"amount", Kind::Int},
                             {"capacity", Kind::Int},
                             {"collected_time", Kind::Int}});
            } else {
                checkObject(p, e, x, {{"id_resource", Kind::Int}, {"amount", Kind::Int}});
            }
        });
        for (std::size_t i = 0; i < resources.size(); ++i) {
            // The id has to equal the index. One missing entry shifts all those behind it, so the
            // loop stops at the first mismatch and reports the order once.
            if (resources[i].is_object() && resources[i].value("id_resource", Json()) != static_cast<int>(i)) {
                p.push_back(w + ".resources is not in id order 0 to 7");
                break;
            }
        }
        // The seconds until regeneration fills the energy: at most one interval per missing energy.
        const Json energy = resources.size() > 1 ? resources[1] : Json();
        const Json toFull = v.value("time_to_full_energy", Json());
        // Each number is tested for its kind before it is read, so a malformed export yields
        // problems and no exception.
        if (energy.is_object() && energy.value("capacity", Json()).is_number_integer() && toFull.is_number_integer()) {
            // The bound assumes that the whole capacity is missing: capacity 5 gives 5 * 900 =
            // 4500, and both 0 and 4500 pass. The product is formed in 64 bits so that a large
            // capacity can't overflow an int.
            const std::int64_t longest = std::int64_t{energy["capacity"].get<int>()} * ENERGY_INTERVAL_S;
            const std::int64_t seconds = toFull.get<std::int64_t>();
            if (seconds < 0 || seconds > longest) {
                p.push_back(w + ".time_to_full_energy is " + toFull.dump() + ", outside 0 to " +
                            std::to_string(longest));
            }
        }
    }
    eachEntry(p, w + ".boxes", v.value("boxes", Json()), [&](const std::string& e, const Json& x) {
        checkObject(p, e, x, {{"id_box", Kind::Int}, {"amount", Kind::Int}});
    });
    eachEntry(p, w + ".powerups", v.value("powerups", Json()), [&](const std::string& e, const Json& x) {
        checkObject(p, e, x, {{"id_powerup", Kind::Int}, {"cnt", Kind::Int}});
    });
    const Json daily = v.value("daily", Json());
    // checkObject has already reported a daily that is absent or no object, so nothing is added
    // here.
    if (daily.is_object()) {
        checkObject(p, w + ".daily", daily,
                    {{"data", Kind::Array}, {"claimed_at", Kind::Int}, {"generated_at", Kind::Int}});
        eachEntry(p, w + ".daily.data", daily.value("data", Json()), [&](const std::string& e, const Json& x) {
            checkObject(p, e, x, {{"type", Kind::Text}, {"type_id", Kind::Int}, {"count", Kind::Int}});
        });
    }
    const Json rewards = v.value("rewards", Json());
    if (rewards.is_object()) {
        checkObject(p, w + ".rewards", rewards,
                    {{"gems", Kind::Int},
                     {"moves_to_gem", Kind::Int},
                     {"box_collected", Kind::Int},
                     {"grade1", Kind::Int},
                     {"grade2", Kind::Int},
                     {"grade3", Kind::Int},
                     {"grade4", Kind::Int},
                     {"grade5", Kind::Int},
                     {"grade6", Kind::Int}});
    }
    eachEntry(p, w + ".cards", v.value("cards", Json()), [&](const std::string& e, const Json& x) {
        // Cards are bare integers, unlike the lists of objects around them.
        if (!x.is_number_integer()) p.push_back(e + " is no card id: " + x.dump());
    });
    eachEntry(p, w + ".levels", v.value("levels", Json()), [&](const std::string& e, const Json& x) {
        checkObject(p, e, x,
                    {{"id_level", Kind::Int},
                     {"moves", Kind::Int},
                     {"win_cnt", Kind::Int},
                     {"fail_cnt", Kind::Int},
                     {"exit_cnt", Kind::Int},
                     {"restart_cnt", Kind::Int},
                     {"result", Kind::Text}});
        // Only a text gets this far, so a result of the wrong kind is reported once, by
        // checkObject. The empty text is an accepted value.
        if (x.is_object() && x.value("result", Json()).is_string()) {
            checkOneOf(p, e + ".result", x["result"], {"", "win", "fail", "fail_stuck", "exit", "restart"});
        }
    });
    const Json metadata = v.value("metadata", Json());
    if (metadata.is_object()) {
        for (const auto& [flag, text] : metadata.items()) {
            // "12" passes as a flag name, while an empty name or "a1" does not. The cast matters
            // because isdigit is undefined for a negative char.
            const bool number = !flag.empty() && std::all_of(flag.begin(), flag.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c)) != 0;
            });
            if (!number || !text.is_string()) p.push_back(w + ".metadata." + flag + " is no numbered flag text");
        }
    }
}

void checkCapabilities(Problems& p, const std::string& w, const Json& v) {
    checkObject(p, w, v,
                {{"dpi", Kind::Number},
                 {"resolution_x", Kind::Number},
                 {"resolution_y", Kind::Number},
                 {"language", Kind::TextOrNull},
                 {"exact_platform", Kind::Text},
                 {"device", Kind::Text},
                 {"client_version", Kind::Text},
                 {"device_manufacturer", Kind::TextOrNull},
                 {"device_brand", Kind::TextOrNull},
                 {"device_model", Kind::TextOrNull},
                 {"device_name", Kind::TextOrNull},
                 {"os_name", Kind::TextOrNull},
                 {"os_version", Kind::TextOrNull},
                 {"davlik_heapsize", Kind::TextOrNull}});
    // The value checks below use value(), which needs an object.
    if (!v.is_object()) return;
    checkOneOf(p, w + ".exact_platform", v.value("exact_platform", Json()),
               {"android", "ios", "facebook", "portal", "localhost", "desktop"});
    checkOneOf(p, w + ".device", v.value("device", Json()), {"desktop", "tablet", "mobile"});
    // A client of another version is reported even when all its other fields fit.
    checkEqual(p, w + ".client_version", v.value("client_version", Json()), ServerPeer::CLIENT_VERSION);
}

// The data of each action the game sends, by its name; false for a name the game never sends.
bool checkActionData(Problems& p, const std::string& p_action, const Json& d) {
    const std::string w = p_action + " data";
    if (p_action == "app:connect") {
        checkObject(p, w, d,
                    {{"progress", Kind::Object},
                     {"platform", Kind::Text},
                     {"pid", Kind::Text},
                     {"session", Kind::Text},
                     {"did", Kind::Text},
                     {"fbid", Kind::Text},
                     {"access_token", Kind::Text},
                     {"with_load", Kind::ZeroOne},
                     {"load_from_fb", Kind::ZeroOne},
                     {"capabilities", Kind::Object},
                     {"first_time", Kind::ZeroOne},
                     {"lang", Kind::Text}});
        // True, because the return value tells only whether the action's name is known. What is
        // wrong with the data is in the problem list.
        if (!d.is_object()) return true;
        // An absent progress is read as an empty object here, so it isn't reported a second time.
        const Json progress = d.value("progress", Json::object());
        const bool withLoad = d.value("with_load", Json()) == 1;
        // The progress travels with a load that asks for the server's copy, else an empty object.
        if (withLoad && progress.is_object() && !progress.empty()) checkExport(p, w + ".progress", progress);
        // Only {} passes without a load. With a load, an empty progress passes too, and any other
        // object is checked as a full export above.
        if (!withLoad && progress != Json::object()) p.push_back(w + ".progress is not empty without a load");
        checkOneOf(p, w + ".platform", d.value("platform", Json()), {"device", "facebook"});
        // contains guards the lookup: reading an absent key of a const object with [] is
        // undefined.
        if (d.contains("capabilities")) checkCapabilities(p, w + ".capabilities", d["capabilities"]);
    } else if (p_action == "game:act_sync") {
        // checkObject returned true, so progress is known to exist and to be an object before []
        // reads it.
        if (checkObject(p, w, d, {{"progress", Kind::Object}})) checkExport(p, w + ".progress", d["progress"]);
    } else if (p_action == "game:act_consume_pack") {
        // The pack may be any plain value, text or number alike, since Scalar does not tell them
        // apart.
        if (checkObject(p, w, d, {{"progress", Kind::Object}, {"pack", Kind::Scalar}})) {
            checkExport(p, w + ".progress", d["progress"]);
        }
    } else if (p_action == "game:act_save_settings") {
        checkObject(p, w, d,
                    {{"gfx", Kind::ZeroOne},
                     {"music", Kind::ZeroOne},
                     {"lang", Kind::Text},
                     {"push_notifications_on", Kind::ZeroOne},
                     {"selected_boosts", Kind::Text, true}});
    } else if (p_action == "game:act_fb_login") {
        if (checkObject(p, w, d,
                        {{"pid", Kind::Text},
                         {"did", Kind::Text},
                         {"fbid", Kind::Text},
                         {"token", Kind::Text},
                         {"progress", Kind::Object}})) {
            checkExport(p, w + ".progress", d["progress"]);
        }
    } else if (p_action == "game:act_fb_logout") {
        checkObject(p, w, d, {{"pid", Kind::Text}, {"did", Kind::Text}});
    } else if (p_action == "game:act_send_gifts") {
        checkObject(p, w, d, {{"friends", Kind::Text}});
    } else if (p_action == "game:act_collect_gift") {
        checkObject(p, w, d, {{"id_friend", Kind::Int}, {"type", Kind::Text}});
    } else if (p_action == "game:act_get_friends" || p_action == "game:act_get_invitable" ||
               p_action == "game:act_get_gifts" || p_action == "game:act_free_turn" || p_action == "game:act_reset") {
        // An empty field list means the data must be {}: any member counts as unknown.
        checkObject(p, w, d, {});
    } else {
        // The caller turns this into a problem naming the action, so a new action needs a branch
        // in this chain.
        return false;
    }
    return true;
}

// --- statistics ---

bool isHex32(const Json& p_value) {
    // get would throw on a value that is no text. Below, upper-case digits are refused along with
    // any length but 32.
    if (!p_value.is_string()) return false;
    const std::string text = p_value.get<std::string>();
    return text.size() == 32 && std::all_of(text.begin(), text.end(),
                                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

void checkStatsEvent(Problems& p, const std::string& w, const std::string& p_action, const Json& d) {
    // Every event carries the common fields beside its own.
    const std::initializer_list<Field> common = {{"event_num", Kind::Int},         {"client_version", Kind::Text},
                                                 {"dwh_token", Kind::Text},        {"online", Kind::Bool},
                                                 {"base_client_time", Kind::Int},  {"active_level", Kind::Int, true},
                                                 {"energy_left", Kind::Int, true}, {"energy_total", Kind::Int, true}};
    // A copy that can grow: the branches below add the fields of the event at hand to the common
    // ones.
    std::vector<Field> fields(common);
    if (p_action == "stats:act_client") {
        fields.push_back({"action", Kind::Text});
        fields.push_back({"data", Kind::Object});
    } else if (p_action == "stats:act_login") {
        for (const char* key : {"device", "exact_platform", "resolution", "app_version_client", "flash_version"}) {
            fields.push_back({key, Kind::Text});
        }
        fields.push_back({"language", Kind::TextOrNull});
        fields.push_back({"dpi", Kind::Number});
        fields.push_back({"client_version", Kind::Text});
        for (const char* key :
             {"device_manufacturer", "device_brand", "device_model", "device_name", "os_name", "os_version"}) {
            fields.push_back({key, Kind::TextOrNull});
        }
    } else if (p_action == "stats:act_apps_flyer_install") {
        fields.push_back({"appsflyer_data", Kind::Any});
        fields.push_back({"appsflyer_id", Kind::Text});
    } else {
        // Without a known event there is no field list to hold the data against, so the check ends
        // with this one problem.
        p.push_back(w + " is an unknown event " + p_action);
        return;
    }
    // Fields named twice (the login's client version) are checked once.
    std::vector<Field> unique;
    for (const Field& field : fields) {
        if (std::none_of(unique.begin(), unique.end(), [&](const Field& f) { return std::string(f.key) == field.key; }))
            unique.push_back(field);
    }
    // Goes on as long as the data is an object, so that missing members and wrong values are
    // reported together.
    if (!checkObject(p, w, d, unique) && !d.is_object()) return;
    checkEqual(p, w + ".client_version", d.value("client_version", Json()), ServerPeer::CLIENT_VERSION);
    if (!isHex32(d.value("dwh_token", Json()))) p.push_back(w + ".dwh_token is no 32-digit hexadecimal text");
    if (p_action == "stats:act_login") {
        checkEqual(p, w + ".app_version_client", d.value("app_version_client", Json()), ServerPeer::CLIENT_VERSION);
        checkOneOf(p, w + ".device", d.value("device", Json()), {"desktop", "tablet", "mobile"});
    }
    // The inner action and its data belong to act_client; the other events are fully checked by
    // now.
    if (p_action != "stats:act_client") return;
    const Json kind = d.value("action", Json());
    checkOneOf(p, w + ".action", kind,
               {"ui", "video", "apps_flyer_install", "login", "level", "gems", "gold", "theory", "experience", "energy",
                "box", "powerup", "upgrade_doctor", "upgrade_boost"});
    // For the other kinds, data only has to be an object, which the field list has already tested.
    if (kind != "ui") return;
    // One form for every sender of an interface event.
    const Json record = d.value("data", Json());
    // The presence of type picks the form. A record with both type and order_id is reported for an
    // unknown order_id, and one with neither for lacking order_id.
    const bool byType = record.is_object() && record.contains("type");
    if (byType) {
        checkObject(
            p, w + ".data", record,
            {{"stage_category", Kind::Text}, {"stage_id", Kind::Int}, {"action", Kind::Text}, {"type", Kind::Text}});
    } else {
        checkObject(
            p, w + ".data", record,
            {{"stage_category", Kind::Text}, {"stage_id", Kind::Int}, {"action", Kind::Text}, {"order_id", Kind::Int}});
    }
    if (record.is_object())
        checkOneOf(p, w + ".data.stage_category", record.value("stage_category", Json()), {"load", "scene", "level"});
}

// --- small codecs ---

std::optional<std::string> fromBase64(const std::string& p_text) {
    static const std::string ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0;
    unsigned value = 0;
    std::size_t fill = 0;
    for (char c : p_text) {
        if (c == '=') {
            ++fill;
            continue;
        }
        const std::size_t digit = ALPHABET.find(c);
        // A letter after a "=" is refused as well, since padding may only stand at the end.
        if (digit == std::string::npos || fill > 0) return std::nullopt;
        // Older bits run off the top of the unsigned value. That does no harm, as at most twelve
        // low bits are still needed.
        value = (value << 6) | static_cast<unsigned>(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((value >> bits) & 0xFF));
        }
    }
    // Standard Base64 fills its last group with "=" to four letters.
    if ((p_text.size() % 4) != 0 || fill > 2) return std::nullopt;
    return out;
}

std::optional<std::string> inflated(const std::string& p_bytes) {
    // Zeroing the struct leaves the allocator pointers null, which makes zlib use its own.
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p_bytes.data()));
    // All the input is offered at once, so the loop below only has to empty the output chunk round
    // by round.
    stream.avail_in = static_cast<uInt>(p_bytes.size());
    std::string out;
    int status = Z_OK;
    char chunk[16384];
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the room left in the chunk, so the difference is what this round produced.
        // It is appended before the status is looked at, because the last round can carry data
        // too.
        out.append(chunk, sizeof chunk - stream.avail_out);
        if (status == Z_BUF_ERROR) break;
    }
    inflateEnd(&stream);
    // Only a complete stream counts. Truncated or empty input ends with another status and gives
    // nullopt, even if some bytes were unpacked.
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// Undoes form encoding: "a%20b+c" becomes "a b c". A percent sign without two characters behind it
// is kept as it is.
std::string urlDecoded(const std::string& p_text) {
    std::string out;
    for (std::size_t i = 0; i < p_text.size(); ++i) {
        if (p_text[i] == '+') {
            out.push_back(' ');
        } else if (p_text[i] == '%' && i + 2 < p_text.size()) {
            out.push_back(static_cast<char>(std::stoi(p_text.substr(i + 1, 2), nullptr, 16)));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out.push_back(p_text[i]);
        }
    }
    return out;
}

// The pairs of a query or a URL-encoded form, in order.
std::vector<std::pair<std::string, std::string>> pairsOf(const std::string& p_text) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    // The bound includes the end, so a closing "&" yields one more, empty pair. An empty text
    // yields no pairs at all.
    while (start <= p_text.size() && !p_text.empty()) {
        const std::size_t end = std::min(p_text.find('&', start), p_text.size());
        const std::string pair = p_text.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Splits first and decodes afterwards, so an encoded "&" or "=" inside a value doesn't cut
        // it. The first "=" divides the pair: "k=a=b" gives "k" and "a=b", and "k" alone gets an
        // empty value.
        pairs.emplace_back(urlDecoded(pair.substr(0, equals)),
                           equals == std::string::npos ? "" : urlDecoded(pair.substr(equals + 1)));
        start = end + 1;
    }
    return pairs;
}

// Digits only: a sign, a blank, a decimal point or an empty text fails.
bool isWholeNumber(const std::string& p_text) {
    return !p_text.empty() && std::all_of(p_text.begin(), p_text.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool isDecimal(const std::string& p_text) {
    if (p_text.empty()) return false;
    try {
        std::size_t used = 0;
        std::stod(p_text, &used);
        // stod stops at the first character it can't use, so "0.5x" would pass without this
        // comparison: 3 characters used out of 4. For text without a number stod throws, which
        // counts as no.
        return used == p_text.size();
    } catch (...) {
        return false;
    }
}

// The progress fields of an account's copy, as the import reads them from `load`.
void putProgress(Json& p_load, const Json& p_progress) {
    for (const auto& [key, value] : p_progress.items()) {
        // The export has this member but the load does not get it; the other members are copied
        // under their own names.
        if (key != "time_to_full_energy") p_load[key] = value;
    }
}

}  // namespace

ServerPeer::ServerPeer() = default;

void ServerPeer::attach(FakeServer& p_server) {
    // The handler captures this, so the peer has to outlive the server's use of it.
    p_server.on("/", [this](const RecordedRequest& p_request) { return handle(p_request); });
}

Reply ServerPeer::handle(const RecordedRequest& p_request) {
    // Only the two headers that the checks look at are carried over.
    Http http{p_request.method,           p_request.path, p_request.query, p_request.header("Content-Type"),
              p_request.header("Accept"), p_request.body};
    return serve(http);
}

runtime::HttpResponse ServerPeer::handle(const runtime::HttpRequest& p_request, const std::string& p_base) {
    Http http;
    http.method = p_request.method;
    // The base is cut off by its length and not compared, so p_url has to begin with it. It should
    // end in a slash, since one is put back in front of the rest below. The min keeps substr from
    // throwing on a shorter address.
    std::string rest = p_request.url.substr(std::min(p_base.size(), p_request.url.size()));
    const std::size_t question = rest.find('?');
    // The query is split off so that serve can compare the path exactly.
    if (question != std::string::npos) {
        http.query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    http.path = "/" + rest;
    for (const auto& [name, value] : p_request.headers) {
        std::string lower = name;
        // Header names are case-insensitive in HTTP, so they are lowered before they are compared.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "content-type") http.contentType = value;
        if (lower == "accept") http.accept = value;
    }
    http.body = p_request.body;
    const Reply reply = serve(http);
    runtime::HttpResponse response;
    response.status = reply.status;
    response.body = reply.body;
    // A refused request gives the game both the status and an error text, while its body stays
    // readable.
    if (reply.status >= 400) response.error = "status " + std::to_string(reply.status);
    return response;
}

Reply ServerPeer::serve(const Http& p_request) {
    // Held for the whole request, so the session check and the change to the account happen as one
    // step. The m_clock and m_amend callbacks run under this lock too.
    std::lock_guard lock(m_mutex);
    if (p_request.path == FakeServer::GAME_PATH) return serveGame(p_request);
    if (p_request.path == FakeServer::STATS_PATH) return serveStats(p_request);
    if (p_request.path == std::string(FakeServer::API_PATH) + "v1/") return serveApi(p_request);
    return refuse("a request to " + p_request.method + " " + p_request.path, {"no such endpoint"});
}

// Notes one violation per request, with each problem on a line of its own. The reply says nothing
// of the reasons; a test finds them through violations().
Reply ServerPeer::refuse(const std::string& p_what, const std::vector<std::string>& p_problems) {
    std::string line = p_what + ":";
    for (const std::string& problem : p_problems) line += "\n  " + problem;
    m_violations.push_back(line);
    return Reply::answer(400, "bad request");
}

std::vector<std::string> ServerPeer::packetProblems(const std::string& p_method, const std::string& p_contentType,
                                                    const std::string& p_body) {
    Problems problems;
    if (p_method != "POST") problems.push_back("the method is " + p_method + ", not POST");
    if (p_contentType != GAME_CONTENT_TYPE) problems.push_back("the content type is " + p_contentType);
    // With exceptions off, broken JSON comes back as a discarded value that can be reported like
    // any other problem.
    const Json packet = Json::parse(p_body, nullptr, false);
    if (packet.is_discarded()) {
        problems.push_back("the body is no JSON");
        return problems;
    }
    checkObject(problems, "the packet", packet,
                {{"id", Kind::Int},
                 {"token", Kind::Text},
                 {"actions", Kind::Array},
                 {"version", Kind::Text},
                 {"pid", Kind::Text},
                 {"platform", Kind::Text},
                 {"did", Kind::Null},
                 {"log", Kind::Text}});
    // The checks below read members with value(), which throws on other types.
    if (!packet.is_object()) return problems;
    checkEqual(problems, "the packet's version", packet.value("version", Json()), BUILD_VERSION);
    checkEqual(problems, "the packet's log", packet.value("log", Json()), "");
    checkOneOf(problems, "the packet's platform", packet.value("platform", Json()), {"device", "facebook"});
    // 0 is allowed here, whereas a statistics packet has to be numbered from 1.
    if (packet.value("id", Json()).is_number_integer() && packet["id"].get<std::int64_t>() < 0) {
        problems.push_back("the packet's id is negative");
    }
    std::vector<std::string> names;
    eachEntry(
        problems, "the packet's actions", packet.value("actions", Json()), [&](const std::string& w, const Json& a) {
            // The return leaves just this entry; the remaining actions are still checked.
            if (!checkObject(problems, w, a, {{"action", Kind::Text}, {"data", Kind::Object}, {"time", Kind::Int}}))
                return;
            const std::string name = a["action"];
            names.push_back(name);
            if (!checkActionData(problems, name, a["data"])) {
                problems.push_back(w + " is an action the game never sends: " + name);
            }
        });
    // Nothing is queued beside a connect.
    if (names.size() > 1 && std::find(names.begin(), names.end(), "app:connect") != names.end()) {
        // serveGame relies on this rule when it looks only at the first action to tell whether a
        // packet connects.
        problems.push_back("the connect shares its packet with other actions");
    }
    return problems;
}

Reply ServerPeer::serveGame(const Http& p_request) {
    const Problems problems = packetProblems(p_request.method, p_request.contentType, p_request.body);
    if (!problems.empty()) return refuse("a game packet", problems);
    // Parsed a second time without guards: packetProblems found nothing, so the members read below
    // exist and have the right kinds.
    const Json packet = Json::parse(p_request.body);
    const Json& actions = packet["actions"];
    std::vector<std::string> names;
    for (const Json& action : actions) names.push_back(action["action"]);

    // Stays 0 when the packet's pid is not a whole number, as an empty text would be before the
    // first connect.
    int pid = 0;
    const std::string packetPid = packet["pid"];
    if (isWholeNumber(packetPid)) pid = std::stoi(packetPid);
    const bool connects = !names.empty() && names.front() == "app:connect";
    // A packet without actions needs no session and gets an empty output back.
    if (!connects && !actions.empty()) {
        // Everything but the connect comes from a player the server gave a session to.
        const Account* account = find(pid);
        // Refuses an unknown pid, an account that has not connected, and a token from an earlier
        // session, since connectEntry replaces the token at each connect. The empty-token test
        // stops a packet with an empty token from matching an account that has none.
        if (account == nullptr || account->token.empty() || account->token != packet["token"]) {
            return refuse("a game packet", {"pid " + packetPid + " and token " + packet["token"].dump() +
                                            " name no session the server gave"});
        }
    }
    Json output = Json::array();
    for (const Json& action : actions) {
        const std::string name = action["action"];
        // Recorded before answering, so a connect is listed with the pid it was sent with, which
        // is 0 for a packet without a number, and not with the one it is given.
        m_received.push_back({name, action["data"], pid});
        Json entry = answer(name, action["data"], pid);
        // Lets a test change or spoil an entry after the account has been updated and before the
        // entry is sent.
        if (m_amend) m_amend(name, entry);
        output.push_back(std::move(entry));
    }
    Json refresh = Json::object();
    // Without a clock the refresh object stays empty, so the game is sent no server time.
    if (m_clock) refresh["server_time"] = now();
    const Json reply{{"id", packet["id"]}, {"result", 1}, {"message", ""}, {"refresh", refresh}, {"output", output}};
    return Reply::json(reply.dump());
}

Json ServerPeer::answer(const std::string& p_action, const Json& p_data, int& p_pid) {
    // An action without a branch below, such as game:act_send_gifts, is answered with its name
    // alone.
    Json entry{{"action", p_action}};
    // These two look up accounts in their own way, so they are handled before the pid is resolved.
    if (p_action == "app:connect") return connectEntry(p_data, p_pid);
    if (p_action == "game:act_fb_login") return socialLoginEntry(p_data, p_pid);
    // Follows the link to a social account, so a linked player's progress, settings and gifts are
    // read and changed there.
    Account* account = resolve(p_pid);
    if (account == nullptr) return entry;
    if (p_action == "game:act_sync" || p_action == "game:act_consume_pack") {
        // The sent copy replaces the stored one whole; nothing is merged. The pack of
        // act_consume_pack is not looked at here, but stays readable in m_received.
        account->progress = p_data["progress"];
    } else if (p_action == "game:act_save_settings") {
        // Merged key by key, so a setting the packet leaves out, such as selected_boosts, keeps
        // its earlier value.
        for (const auto& [key, value] : p_data.items()) account->settings[key] = value;
    } else if (p_action == "game:act_reset") {
        account->progress = Json::object();
    } else if (p_action == "game:act_fb_logout") {
        // Uses find and not the resolved account, because the link is stored on the player's own
        // account. Clearing it makes that account's own progress count again.
        if (Account* self = find(p_pid)) self->linkedTo.reset();
    } else if (p_action == "game:act_get_friends" || p_action == "game:act_get_invitable") {
        entry["friends"] = p_action == "game:act_get_friends" ? account->friends : account->invitable;
    } else if (p_action == "game:act_get_gifts") {
        entry["gifts"] = account->gifts;
    } else if (p_action == "game:act_collect_gift") {
        Json& gifts = account->gifts;
        for (auto it = gifts.begin(); it != gifts.end(); ++it) {
            if ((*it).value("id_friend", Json()) == p_data["id_friend"] &&
                (*it).value("type", Json()) == p_data["type"]) {
                // Takes one gift and leaves the loop, as erasing makes the iterator invalid. Two
                // equal gifts need two collects, and a gift that isn't there changes nothing.
                gifts.erase(it);
                break;
            }
        }
    } else if (p_action == "game:act_free_turn") {
        // After a turn approved at 1000 the cooldown is 8200: a request at 5000 is refused, one at
        // 8200 is approved.
        const bool approved = now() >= account->freeTurnCooldown;
        if (approved) account->freeTurnCooldown = now() + FREE_TURN_COOLDOWN;
        entry["status"] = approved ? "approved" : "refused";
        // Sent with a refusal too, unchanged, so the game learns when the next turn is due.
        entry["free_turn_cooldown"] = account->freeTurnCooldown;
    }
    return entry;
}

// Finds or creates the account and opens a session on it. The pid is tried first, then the social
// id, then the device id, and a new account is made when none of them fits. Through p_pid the
// caller gets the pid that was settled on.
Json ServerPeer::connectEntry(const Json& p_data, int& p_pid) {
    const std::string pidText = p_data["pid"];
    const std::string socialId = p_data["fbid"];
    const std::string did = p_data["did"];
    Account* account = isWholeNumber(pidText) ? find(std::stoi(pidText)) : nullptr;
    if (account == nullptr && !socialId.empty()) account = bySocialId(socialId);
    if (account == nullptr && !did.empty()) {
        for (auto& [pid, candidate] : m_accounts) {
            // The loop has no break, so of several accounts with this device id the last one in
            // m_accounts is taken.
            if (candidate.did == did) account = &candidate;
        }
    }
    if (account == nullptr) {
        Account fresh;
        // A new account keeps only the device id. A social id sent along is not stored here; that
        // is left to socialLoginEntry.
        fresh.pid = m_nextPid++;
        fresh.did = did;
        account = &m_accounts.emplace(fresh.pid, fresh).first->second;
    }
    // The running number makes each token new, for example "session-7-3", so the account's earlier
    // token stops working.
    account->token = "session-" + std::to_string(account->pid) + "-" + std::to_string(m_nextToken++);
    p_pid = account->pid;
    // From here on there can be two accounts: the session belongs to account, while the data sent
    // comes from player, the linked one if there is a link.
    Account* player = resolve(account->pid);
    const bool withLoad = p_data["with_load"] == 1;
    // A player new to the server keeps the progress his game brought.
    if (withLoad && player->progress.empty()) player->progress = p_data["progress"];

    // The result is always there, but progress and settings are added only when the game asked for
    // a load.
    Json load{{"result", 1}};
    if (withLoad) load.update(loadOf(*player));
    load["user_type"] = player->userType;
    load["rate"] = player->rate;
    load["avatar"] = player->avatar;
    load["game"] = Json::object();
    // pid_fb is sent only if the account has a social id, so its presence tells the game that the
    // player is linked.
    if (!player->socialId.empty()) load["game"]["pid_fb"] = player->pid;
    load["friends_not_installed"] = Json::array();
    Json entry{{"action", "app:connect"}, {"token", account->token}, {"pid", account->pid}, {"load", load}};
    if (player->collectedTime) entry["collectedTime"] = *player->collectedTime;
    return entry;
}

// Three cases: an unknown social id is put on the player's own account; an id of another account
// links the player to that one; an id the player already has changes nothing. p_pid is a copy, so
// the session stays with the player's own pid.
Json ServerPeer::socialLoginEntry(const Json& p_data, int p_pid) {
    Account* self = find(p_pid);
    Account* linked = bySocialId(p_data["fbid"]);
    bool reward = false;
    if (linked == nullptr) {
        // The first login with this social id links the player's own account.
        linked = self;
        if (linked != nullptr) {
            linked->socialId = p_data["fbid"];
            linked->progress = p_data["progress"];
            // Read before the flag is set, so the reward is given once per account, however often
            // it is linked.
            reward = !linked->rewardedForLink;
            linked->rewardedForLink = true;
        }
    } else if (self != nullptr && self != linked) {
        // Only the link is stored. The progress sent along is dropped, and the load below brings
        // that of the linked account.
        self->linkedTo = linked->pid;
    }
    Json entry{{"action", "game:act_fb_login"}};
    // Null here means that the social id is unknown and the pid names no account either.
    if (linked == nullptr) return entry;
    entry["pid_fb"] = linked->pid;
    entry["rate"] = linked->rate;
    entry["load"] = loadOf(*linked);
    entry["reward"] = reward ? 1 : 0;
    return entry;
}

Json ServerPeer::loadOf(const Account& p_account) const {
    Json load = Json::object();
    putProgress(load, p_account.progress);
    // Set after the progress, so it would replace a progress member of the same name.
    load["settings"] = p_account.settings;
    return load;
}

Reply ServerPeer::serveStats(const Http& p_request) {
    Problems problems;
    if (p_request.method != "POST") problems.push_back("the method is " + p_request.method + ", not POST");
    if (p_request.contentType != GAME_CONTENT_TYPE) problems.push_back("the content type is " + p_request.contentType);
    std::map<std::string, std::string> query;
    for (const auto& [key, value] : pairsOf(p_request.query)) query[key] = value;
    // The size is tested first, because [] on a map adds the key it doesn't find. With two names
    // in the query, both have to be the expected ones.
    if (query.size() != 2 || query["compressed"] != "true" || !isWholeNumber(query["packet_time"])) {
        problems.push_back("the query is not compressed=true with a packet_time: " + p_request.query);
    }
    // Unpacks in layers: Base64, then zlib, then JSON. A failure in either of the first two leaves
    // text empty and is reported as one problem.
    const std::optional<std::string> packed = fromBase64(p_request.body);
    const std::optional<std::string> text = packed ? inflated(*packed) : std::nullopt;
    const Json packet = text ? Json::parse(*text, nullptr, false) : Json();
    if (!text) problems.push_back("the body is no Base64 of zlib data");
    if (text && packet.is_discarded()) problems.push_back("the packet is no JSON");
    // Stops early, because the checks below need a parsed packet.
    if (!problems.empty()) return refuse("a statistics packet", problems);
    checkObject(problems, "the statistics packet", packet,
                {{"id", Kind::Int},
                 {"token", Kind::Text},
                 {"actions", Kind::Array},
                 {"version", Kind::Text},
                 {"pid", Kind::Text},
                 {"platform", Kind::Text},
                 {"did", Kind::Text},
                 {"log", Kind::Text}});
    if (packet.is_object()) {
        // The token has to be empty here, unlike that of a game packet, and the did is a text
        // where a game packet has null.
        checkEqual(problems, "its token", packet.value("token", Json()), "");
        // Statistics carry the client version, whereas game packets and log lines carry
        // BUILD_VERSION.
        checkEqual(problems, "its version", packet.value("version", Json()), CLIENT_VERSION);
        checkEqual(problems, "its log", packet.value("log", Json()), "");
        const Json pid = packet.value("pid", Json());
        // The order of the tests matters: the kind is known before get, and the digits before
        // stol, so neither of them throws for a wrong kind or a text without digits.
        if (!pid.is_string() || !isWholeNumber(pid.get<std::string>()) || std::stol(pid.get<std::string>()) <= 0) {
            problems.push_back("it is sent without a positive player id: " + pid.dump());
        }
        if (packet.value("id", Json()).is_number_integer() && packet["id"].get<std::int64_t>() <= 0) {
            problems.push_back("its number is not above 0");
        }
    }
    eachEntry(problems, "its actions", packet.value("actions", Json()), [&](const std::string& w, const Json& a) {
        if (!checkObject(problems, w, a, {{"action", Kind::Text}, {"data", Kind::Object}, {"time", Kind::Int}})) return;
        checkStatsEvent(problems, w + ".data", a["action"], a["data"]);
    });
    if (!problems.empty()) return refuse("a statistics packet", problems);
    // Reached only when the whole packet passed, so one bad action keeps all of its packet out of
    // m_received.
    for (const Json& action : packet["actions"]) {
        m_received.push_back({action["action"], action["data"], std::stoi(packet["pid"].get<std::string>())});
    }
    return Reply::json("ok");
}

Reply ServerPeer::serveApi(const Http& p_request) {
    const auto query = pairsOf(p_request.query);
    // Only the first pair picks the call, so "a=log" has to stand at the front of the query.
    const std::string what = query.empty() ? "" : query.front().first + "=" + query.front().second;
    Problems problems;
    if (p_request.method != "POST") problems.push_back("the method is " + p_request.method + ", not POST");
    if (what == "a=log") {
        if (query.size() != 1) problems.push_back("the log's query is " + p_request.query);
        if (p_request.contentType != LOG_CONTENT_TYPE)
            problems.push_back("the content type is " + p_request.contentType);
        // Broken JSON needs no test of its own: the discarded value is no object, and checkObject
        // reports it.
        const Json body = Json::parse(p_request.body, nullptr, false);
        checkObject(problems, "the log line", body,
                    {{"level", Kind::Text},
                     {"message", Kind::Text},
                     {"pid", Kind::Int},
                     {"platform", Kind::Text},
                     {"version", Kind::Text},
                     {"client_time", Kind::Int},
                     {"trace_stack", Kind::Array}});
        // checkObject reports a wrong body but does not stop the function, so the member checks
        // need this guard.
        if (body.is_object()) {
            checkOneOf(problems, "its level", body.value("level", Json()), {"error", "critical"});
            checkOneOf(problems, "its platform", body.value("platform", Json()),
                       {"android", "ios", "facebook", "portal", "localhost", "desktop"});
            checkEqual(problems, "its version", body.value("version", Json()), BUILD_VERSION);
            eachEntry(problems, "its trace_stack", body.value("trace_stack", Json()),
                      [&](const std::string& w, const Json& line) {
                          if (!line.is_string()) problems.push_back(w + " is no text");
                      });
        }
        if (!problems.empty()) return refuse("an error log", problems);
        m_received.push_back({"log", body, body["pid"].get<int>()});
        return Reply::json("{}");
    }
    if (what == "a=push_token" || what == "a=push_notification") {
        const bool notification = what == "a=push_notification";
        // The size comes first, since the query[1] lookups need a second pair. The order counts as
        // well: rnd has to follow the call's name.
        if (query.size() != 2 || query[1].first != "rnd" || !isDecimal(query[1].second)) {
            problems.push_back("the query is not followed by rnd and a number: " + p_request.query);
        }
        if (p_request.accept != "text/html") problems.push_back("it does not accept text/html");
        // Tests only the beginning, so a charset may follow the form type.
        if (p_request.contentType.rfind("application/x-www-form-urlencoded", 0) != 0) {
            problems.push_back("the body is no URL-encoded form: " + p_request.contentType);
        }
        Json form = Json::object();
        for (const auto& [key, value] : pairsOf(p_request.body)) {
            // Reported here because the assignment below would silently keep just the last value.
            if (form.contains(key)) problems.push_back("the form names " + key + " twice");
            form[key] = value;
        }
        if (notification) {
            checkObject(problems, "the form", form,
                        {{"ver_key", Kind::Text},
                         {"player_id", Kind::Text},
                         {"action", Kind::Text},
                         {"token", Kind::Text},
                         {"prod", Kind::Text},
                         {"platform", Kind::Text}});
            checkOneOf(problems, "its prod", form.value("prod", Json()), {"0", "1"});
        } else {
            checkObject(problems, "the form", form,
                        {{"ver_key", Kind::Text},
                         {"player_id", Kind::Text},
                         {"action", Kind::Text},
                         {"token", Kind::Text},
                         {"platform", Kind::Text},
                         {"old_token", Kind::Text, true}});
            // The default "x" lets an absent old_token pass, so only one that is sent empty is
            // reported.
            if (form.value("old_token", Json("x")) == "") problems.push_back("its old_token is present but empty");
        }
        checkEqual(problems, "its action", form.value("action", Json()), "push_notification_token");
        checkOneOf(problems, "its platform", form.value("platform", Json()), {"ios", "android", "emulator"});
        const Json player = form.value("player_id", Json());
        // Uses find, so the registration has to name the player's own account, which is the one
        // that holds the session token, and not the social account it may be linked to.
        const Account* account = player.is_string() && isWholeNumber(player.get<std::string>())
                                     ? find(std::stoi(player.get<std::string>()))
                                     : nullptr;
        // ver_key has to equal the token of the latest connect; a registration with an earlier
        // token is reported.
        if (account == nullptr || account->token != form.value("ver_key", Json())) {
            problems.push_back("its player id and key name no session the server gave");
        }
        if (!problems.empty()) return refuse("a push registration", problems);
        // account is not null here, since a null account would have added a problem.
        m_received.push_back({notification ? "push_notification" : "push_token", form, account->pid});
        return Reply::answer(200, "ok");
    }
    return refuse("an API request " + p_request.query, {"no such API call"});
}

// Builds a progress that passes checkExport, so a field added to the one belongs in the other as
// well. A p_lastLevel of 0 gives an empty level list.
Json ServerPeer::progressCopy(int p_lastLevel, int p_gold) {
    Json levels = Json::array();
    for (int id = 1; id <= p_lastLevel; ++id) {
        levels.push_back({{"id_level", id},
                          {"moves", 0},
                          {"win_cnt", 1},
                          {"fail_cnt", 0},
                          {"exit_cnt", 0},
                          {"restart_cnt", 0},
                          {"result", "win"}});
    }
    Json resources = Json::array();
    // Ids 0 to 7 in order, as checkExport demands.
    for (int id = 0; id <= 7; ++id) {
        // Energy, id 1, stands at 5 of 5, which fits the time_to_full_energy of 0 below. Id 2 gets
        // 40, id 3 gets p_gold and the others 0.
        Json entry{{"id_resource", id}, {"amount", id == 1 ? 5 : id == 2 ? 40 : id == 3 ? p_gold : 0}};
        if (id == 1) {
            entry["capacity"] = 5;
            entry["collected_time"] = 0;
        }
        resources.push_back(entry);
    }
    return {{"version", 6},
            {"energy_1", 0},
            {"wheel_spin", 0},
            {"free_turn_cooldown", 0},
            {"last_level", p_lastLevel},
            {"boosts", Json::array()},
            {"heroes", Json::array()},
            {"resources", resources},
            {"boxes", Json::array()},
            {"powerups",
             Json::array(
                 {{{"id_powerup", 1}, {"cnt", 3}}, {{"id_powerup", 2}, {"cnt", 3}}, {{"id_powerup", 3}, {"cnt", 3}}})},
            {"daily", {{"data", Json::array()}, {"claimed_at", 0}, {"generated_at", 0}}},
            {"rewards",
             {{"gems", 0},
              {"moves_to_gem", 0},
              {"box_collected", 0},
              {"grade1", 1000},
              {"grade2", 0},
              {"grade3", 0},
              {"grade4", 0},
              {"grade5", 0},
              {"grade6", 0}}},
            {"cards", Json::array()},
            {"levels", levels},
            {"metadata", Json::object()},
            {"time_to_full_energy", 0}};
}

int ServerPeer::addAccount(Account p_account) {
    std::lock_guard lock(m_mutex);
    // Overwrites whatever pid the caller set, so added accounts and those made by a connect share
    // one number sequence.
    p_account.pid = m_nextPid++;
    m_accounts.emplace(p_account.pid, std::move(p_account));
    // The counter has already moved on, so the pid just given is one below it. The lock is still
    // held, so no connect can come in between.
    return m_nextPid - 1;
}

// Returns a copy: later requests don't show in it, and changing it has no effect on the server.
std::optional<ServerPeer::Account> ServerPeer::account(int p_pid) const {
    std::lock_guard lock(m_mutex);
    const auto found = m_accounts.find(p_pid);
    if (found == m_accounts.end()) return std::nullopt;
    return found->second;
}

// p_edit runs under the lock on the stored account itself, so a request sees either none or all of
// its changes. An unknown pid is ignored without calling it.
void ServerPeer::editAccount(int p_pid, const std::function<void(Account&)>& p_edit) {
    std::lock_guard lock(m_mutex);
    if (Account* account = find(p_pid)) p_edit(*account);
}

std::vector<int> ServerPeer::pids() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> out;
    for (const auto& [pid, account] : m_accounts) out.push_back(pid);
    return out;
}

void ServerPeer::setClock(std::function<std::int64_t()> p_clock) {
    std::lock_guard lock(m_mutex);
    m_clock = std::move(p_clock);
}

// The callback gets the action's name and its finished answer entry, which it may change in place.
void ServerPeer::setAmend(std::function<void(const std::string&, Json&)> p_amend) {
    std::lock_guard lock(m_mutex);
    m_amend = std::move(p_amend);
}

std::vector<ServerPeer::Received> ServerPeer::received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
}

std::vector<ServerPeer::Json> ServerPeer::dataOf(const std::string& p_action) const {
    std::vector<Json> out;
    // received() takes the lock and returns a copy, so this method needs no lock of its own.
    for (const Received& item : received()) {
        if (item.action == p_action) out.push_back(item.data);
    }
    return out;
}

std::vector<std::string> ServerPeer::violations() const {
    std::lock_guard lock(m_mutex);
    return m_violations;
}

void ServerPeer::expectNoViolations() const {
    // ADD_FAILURE does not end the test, so each violation gets its own message.
    for (const std::string& violation : violations()) ADD_FAILURE() << "the server refused " << violation;
}

// Returns a pointer into m_accounts, which callers use only while they hold m_mutex.
ServerPeer::Account* ServerPeer::find(int p_pid) {
    const auto found = m_accounts.find(p_pid);
    return found == m_accounts.end() ? nullptr : &found->second;
}

// Follows a single link; a link on the account it reaches is not followed any further.
ServerPeer::Account* ServerPeer::resolve(int p_pid) {
    Account* account = find(p_pid);
    if (account != nullptr && account->linkedTo) return find(*account->linkedTo);
    return account;
}

ServerPeer::Account* ServerPeer::bySocialId(const std::string& p_id) {
    // An account without a social login has an empty socialId, so an empty search would otherwise
    // match the first such account.
    if (p_id.empty()) return nullptr;
    for (auto& [pid, account] : m_accounts) {
        if (account.socialId == p_id) return &account;
    }
    return nullptr;
}

// Without a clock the time stays at 0, so once a free turn is approved the next ones are refused.
std::int64_t ServerPeer::now() const { return m_clock ? m_clock() : 0; }

}  // namespace support
