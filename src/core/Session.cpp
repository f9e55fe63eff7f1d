/*
 * Keeps the player's values as text under string keys, choosing on each call between the device's
 * encrypted store, a map in memory and the session files. One of the two init calls must come
 * first to set the platform data and the store; it then loads the counters into static fields, so
 * that their getters need no store access. The counter setters write both the store and the field.
 * Everything here is static and shared by the whole process, with reset and a separate registered
 * part for the addresses to put it back.
 */
#include "core/Session.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/SessionData.h"

namespace core {

namespace {

// A longer text would lose the high bits of its length in encodeItem and be read back short.
constexpr std::size_t MAX_ITEM_BYTES = 0xFFFF;  // the 16-bit length prefix

// The length goes in front, high byte first: a text of 300 bytes starts with 0x01 0x2C, as 300 = 1
// * 256 + 44.
std::string encodeItem(const std::string& p_text) {
    std::string bytes;
    bytes.reserve(p_text.size() + 2);
    bytes.push_back(static_cast<char>((p_text.size() >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(p_text.size() & 0xFF));
    bytes += p_text;
    return bytes;
}

// Undoes encodeItem. Fewer than two bytes hold no prefix and give "", and a prefix larger than the
// bytes that follow gives just those bytes, because substr stops at the end.
std::string decodeItem(const std::string& p_bytes) {
    if (p_bytes.size() < 2) return "";
    // The casts matter where char is signed: the low byte of length 200 would otherwise widen to a
    // negative number and spoil the result.
    const std::size_t length = (static_cast<unsigned char>(p_bytes[0]) << 8) | static_cast<unsigned char>(p_bytes[1]);
    return p_bytes.substr(2, length);
}

base::json::Json& freshDeskData() {
    static base::json::Json s_data = base::json::Json::array();
    return s_data;
}

// Every address of the session by its name.
const std::map<std::string, std::string*>& addresses() {
    // The map holds pointers to the static fields, so a write through an entry changes what the
    // rest of the program reads.
    static const std::map<std::string, std::string*> ADDRESSES = {
        {"PATH_SERVER_DEV", &Session::PATH_SERVER_DEV},
        {"PATH_SERVER_TEST", &Session::PATH_SERVER_TEST},
        {"PATH_SERVER_LIVE", &Session::PATH_SERVER_LIVE},
        {"PATH_STATS_DEV", &Session::PATH_STATS_DEV},
        {"PATH_STATS_TEST", &Session::PATH_STATS_TEST},
        {"PATH_STATS_LIVE", &Session::PATH_STATS_LIVE},
        {"PATH_API_DEV", &Session::PATH_API_DEV},
        {"PATH_API_TEST", &Session::PATH_API_TEST},
        {"PATH_API_LIVE", &Session::PATH_API_LIVE},
        {"PATH_SERVER_LOCALHOST", &Session::PATH_SERVER_LOCALHOST},
        {"PATH_STATS_LOCALHOST", &Session::PATH_STATS_LOCALHOST},
        {"PATH_API_LOCALHOST", &Session::PATH_API_LOCALHOST},
        {"PATH_DEFINITIONS_LOCALHOST", &Session::PATH_DEFINITIONS_LOCALHOST},
        {"PATH_ASSETS_LOCALHOST", &Session::PATH_ASSETS_LOCALHOST},
        {"PATH_DEFINITIONS_DEVICE", &Session::PATH_DEFINITIONS_DEVICE},
        {"PATH_ASSETS_DEVICE", &Session::PATH_ASSETS_DEVICE},
        {"GOOGLE_RATE_URL", &Session::GOOGLE_RATE_URL},
        {"FRESH_DESK_URL", &Session::FRESH_DESK_URL},
        {"APP_LINK_URL_DEV", &Session::APP_LINK_URL_DEV},
        {"APP_LINK_URL_TEST", &Session::APP_LINK_URL_TEST},
        {"APP_LINK_URL_LIVE", &Session::APP_LINK_URL_LIVE},
    };
    return ADDRESSES;
}

// Copies the texts rather than the pointers, so the snapshot keeps its values when setAddress
// later changes a field.
std::map<std::string, std::string> addressValues() {
    std::map<std::string, std::string> values;
    for (const auto& [name, field] : addresses()) values[name] = *field;
    return values;
}

// The built-in addresses, as the program starts with them, and their way back.
const std::map<std::string, std::string> BUILT_IN_ADDRESSES = addressValues();
// Session::reset leaves the addresses alone; this part restores them. The at() finds every name,
// since the snapshot was built from the same map.
const base::ProcessState::Part ADDRESSES_STATE{"core::Session addresses", [] {
                                                   for (const auto& [name, field] : addresses())
                                                       *field = BUILT_IN_ADDRESSES.at(name);
                                               }};

}  // namespace

const nlohmann::ordered_json& Session::fresh_desk_data() { return freshDeskData(); }
void Session::setFresh_desk_data(const nlohmann::ordered_json& p_value) { freshDeskData() = p_value; }

bool Session::setAddress(const std::string& p_name, const std::string& p_value) {
    const auto it = addresses().find(p_name);
    if (it == addresses().end()) return false;
    *it->second = p_value;
    return true;
}

// The store is borrowed, not owned, and must outlive its use here. It has to be set before
// loadCounters, which reads through it.
void Session::init(const runtime::SystemInfo& p_system, runtime::iSecureStore& p_store) {
    s_system = p_system;
    s_store = &p_store;
    loadCounters();
}

// The map in memory is not cleared, so counters set earlier in the same process are picked up
// again.
void Session::initWithoutStore(const runtime::SystemInfo& p_system) {
    s_system = p_system;
    s_store = nullptr;
    loadCounters();
}

// Clears memory only; what the store has saved stays there. The platform checks answer false until
// the next init.
void Session::reset() {
    s_store = nullptr;
    s_system = {};
    m_data.clear();
    s_userType.reset();
    s_userRate = 0;
    s_offerLastTime = s_offerTimes = s_lastPackPosition = s_boughtMultipack = 0;
    s_deviceId.reset();
    s_platform = "facebook";
    s_needUpdate = false;
    s_freshDeskUrl.clear();
    freshDeskData() = base::json::Json::array();
    s_disabled = false;
}

// Zeroing first means that a key without a value yields 0 and not the number left from an earlier
// init.
void Session::loadCounters() {
    s_userRate = 0;
    s_offerLastTime = s_offerTimes = s_lastPackPosition = s_boughtMultipack = 0;
    if (const std::string v = getS("user_rate"); !v.empty()) s_userRate = base::textToNumber(v);
    if (const std::string v = getS("offer_last_time"); !v.empty()) s_offerLastTime = base::textToInt(v);
    if (const std::string v = getS("offer_times"); !v.empty()) s_offerTimes = base::textToInt(v);
    if (const std::string v = getS("last_pack_position"); !v.empty()) s_lastPackPosition = base::textToInt(v);
    if (const std::string v = getS("bought_multipack"); !v.empty()) s_boughtMultipack = base::textToInt(v);
}

// None is also the answer for an unsupported store, so it does not prove that changes last.
runtime::SaveTrouble Session::saveTrouble() {
    return s_store != nullptr && s_store->supported() ? s_store->saveTrouble() : runtime::SaveTrouble::None;
}

std::string Session::saveLocation() { return s_store != nullptr ? s_store->location() : std::string(); }

std::string Session::keptAside() { return s_store != nullptr ? s_store->keptAside() : std::string(); }

std::string Session::getS(const std::string& p_key) { return findS(p_key).value_or(""); }

std::optional<std::string> Session::findS(const std::string& p_key) { return getEncryptedLocalStoreString(p_key); }

bool Session::setS(const std::string& p_key, const std::optional<std::string>& p_value) {
    return setEncryptedLocalStoreString(p_key, p_value);
}

// Only the map in memory can answer nullopt; the session files and the store give "" for a missing
// key.
std::optional<std::string> Session::getEncryptedLocalStoreString(const std::string& p_key) {
    if (s_disabled && SessionData::enabled()) return SessionData::read(p_key);
    if (s_store != nullptr) {
        if (!s_store->supported()) return std::string();
        const std::optional<std::string> bytes = s_store->getItem(p_key);
        return bytes ? decodeItem(*bytes) : std::string();
    }
    const auto it = m_data.find(p_key);
    if (it == m_data.end()) return std::nullopt;
    return it->second;
}

// With session files in use a null value is saved as "". Otherwise a null value or an empty key is
// refused with a warning and the old value stays.
bool Session::setEncryptedLocalStoreString(const std::string& p_key, const std::optional<std::string>& p_value) {
    if (s_disabled && SessionData::enabled()) {
        SessionData::save(p_key, p_value.value_or(""));
        return true;
    }
    if (p_key.empty()) {
        Debug::warning("setEncryptedLocalStoreString p_key is null.");
        return false;
    }
    if (!p_value) {
        Debug::warning("setEncryptedLocalStoreString p_value is null key: " + p_key + ".");
        return false;
    }
    if (s_store != nullptr) {
        if (!s_store->supported()) return false;
        // The size test runs before encodeItem: 65535 bytes still fit the prefix, 65536 do not.
        if (p_value->size() <= MAX_ITEM_BYTES && s_store->setItem(p_key, encodeItem(*p_value))) return true;
        // Refused (too long to prefix, or the store failed): kept in memory only,
        // where reads do not look while a store exists.
        m_data[p_key] = *p_value;
        return false;
    }
    m_data[p_key] = *p_value;
    // The value is kept, but for this process only, so the caller is told it did not last.
    return false;
}

void Session::setUser_type(const std::string& p_value) {
    s_userType = p_value;
    setS("user_type", p_value);
}

// The result of setS is ignored here and in the counter setters below: the field takes the new
// value for this run even if the store refuses it.
void Session::setUser_rate(double p_value) {
    setS("user_rate", base::numberToText(p_value));
    s_userRate = p_value;
}

void Session::setOffer_last_time(int p_value) {
    setS("offer_last_time", std::to_string(p_value));
    s_offerLastTime = p_value;
}

void Session::setOffer_times(int p_value) {
    setS("offer_times", std::to_string(p_value));
    s_offerTimes = p_value;
}

void Session::setLast_pack_position(int p_value) {
    setS("last_pack_position", std::to_string(p_value));
    s_lastPackPosition = p_value;
}

void Session::setBought_multipack(int p_value) {
    setS("bought_multipack", std::to_string(p_value));
    s_boughtMultipack = p_value;
}

std::string Session::store_initialized() {
    std::string value = SessionData::read("store_initialized");
    if (!value.empty()) return value;
    value = getS("store_initialized");
    if (!value.empty()) {
        // The copy is made before the old entry is emptied, so a stop between the two steps leaves
        // the marker in both places.
        SessionData::save("store_initialized", value);
        setS("store_initialized", std::string());
    }
    return value;
}

void Session::setStore_initialized(const std::string& p_value) { SessionData::save("store_initialized", p_value); }

std::string Session::socialToken() {
    std::string value = getS(KEY_SOCIAL_TOKEN);
    if (!value.empty()) return value;
    const std::string plain = SessionData::read(KEY_SOCIAL_TOKEN);
    if (plain.empty()) return value;
    // The plain copy is emptied only after the encrypted store has taken the token; otherwise it
    // stays and the next call tries again.
    if (setS(KEY_SOCIAL_TOKEN, plain)) SessionData::save(KEY_SOCIAL_TOKEN, "");
    return plain;
}

void Session::setSocialToken(const std::string& p_value) { setS(KEY_SOCIAL_TOKEN, p_value); }

// An empty override counts as none, so setting "" brings the built-in address back.
std::string Session::fresh_desk_url() { return s_freshDeskUrl.empty() ? FRESH_DESK_URL : s_freshDeskUrl; }

bool Session::isAndroid() { return s_system.runtimeVersion.starts_with("AND"); }
bool Session::isIOS() { return s_system.runtimeVersion.starts_with("IOS"); }
// The system's own text is checked too, so a runtime version without the WIN prefix still counts
// on Windows.
bool Session::isWIN() {
    return s_system.runtimeVersion.starts_with("WIN") || s_system.osText.find("Windows") != std::string::npos;
}

}  // namespace core
