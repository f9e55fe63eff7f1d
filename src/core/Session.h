// The player's identity and a few counters that must survive between runs, and
// the single door to the device's encrypted store (getS/setS), which the
// progress, the interface flags and the asset cache use for their own keys too.
// It also answers which platform the game runs on and holds the addresses.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/ProcessState.h"
#include "runtime/Device.h"

namespace core {

class Session {
public:
    // Addresses. Real endpoints are build settings: the entry point overwrites
    // these from them; a desktop without any talks to its own machine.
    static inline std::string PATH_SERVER_DEV = "http://127.0.0.1:8080/server.php";
    static inline std::string PATH_SERVER_TEST = "http://127.0.0.1:8080/server.php";
    static inline std::string PATH_SERVER_LIVE = "http://127.0.0.1:8080/server.php";
    static inline std::string PATH_STATS_DEV = "http://127.0.0.1:8080/stats.php";
    static inline std::string PATH_STATS_TEST = "http://127.0.0.1:8080/stats.php";
    static inline std::string PATH_STATS_LIVE = "http://127.0.0.1:8080/stats.php";
    static inline std::string PATH_API_DEV = "http://127.0.0.1:8080/api/";
    static inline std::string PATH_API_TEST = "http://127.0.0.1:8080/api/";
    static inline std::string PATH_API_LIVE = "http://127.0.0.1:8080/api/";
    static inline std::string PATH_SERVER_LOCALHOST = "http://127.0.0.1:8080/server.php";
    static inline std::string PATH_STATS_LOCALHOST = "http://127.0.0.1:8080/stats.php";
    static inline std::string PATH_API_LOCALHOST = "http://127.0.0.1:8080/api/";
    static inline std::string PATH_DEFINITIONS_LOCALHOST = "file:content/definitions/";
    static inline std::string PATH_ASSETS_LOCALHOST = "file:content/";
    static inline std::string PATH_DEFINITIONS_DEVICE = "../../../assets/definitions/";
    static inline std::string PATH_ASSETS_DEVICE = "../../../assets/";
    static inline std::string GOOGLE_RATE_URL = "https://play.google.com/store/apps/details?id=com.quillomar.game";
    static inline std::string FRESH_DESK_URL = "https://support.quillomar.invalid/";
    static inline std::string APP_LINK_URL_DEV = "http://127.0.0.1:8080/app";
    static inline std::string APP_LINK_URL_TEST = "http://127.0.0.1:8080/app";
    static inline std::string APP_LINK_URL_LIVE = "http://127.0.0.1:8080/app";
    static constexpr const char* KEY_DAILY = "daily";
    // Where the social network's access token is kept (the encrypted store).
    static constexpr const char* KEY_SOCIAL_TOKEN = "fb_token";

    // Sets an address by its constant's name ("PATH_API_LIVE"); false for a name
    // that is no address.
    static bool setAddress(const std::string& p_name, const std::string& p_value);

    // Reads the counters from the store. Without a store (the canvas build) the
    // values live only in memory for the process.
    static void init(const runtime::SystemInfo& p_system, runtime::iSecureStore& p_store);
    static void initWithoutStore(const runtime::SystemInfo& p_system);
    // Forgets the services and every memory field, as a new process would.
    static void reset();

    // "" when the store lacks the key; see findS for the canvas build's null.
    static std::string getS(const std::string& p_key);
    // The canvas build tells a key never set (nullopt) from "".
    static std::optional<std::string> findS(const std::string& p_key);
    // True when the value reached a lasting store.
    static bool setS(const std::string& p_key, const std::optional<std::string>& p_value);

    static std::string token() { return getS("token"); }
    static void setToken(const std::string& p_value) { setS("token", p_value); }
    static std::string PID() { return getS("pid"); }
    static void setPID(const std::string& p_value) { setS("pid", p_value); }
    static std::string stats_id() { return getS("stats_id"); }
    static void setStats_id(const std::string& p_value) { setS("stats_id", p_value); }

    static const std::optional<std::string>& user_type() { return s_userType; }
    static void setUser_type(const std::string& p_value);
    static double user_rate() { return s_userRate; }
    static void setUser_rate(double p_value);
    static int offer_last_time() { return s_offerLastTime; }
    static void setOffer_last_time(int p_value);
    static int offer_times() { return s_offerTimes; }
    static void setOffer_times(int p_value);
    static int last_pack_position() { return s_lastPackPosition; }
    static void setLast_pack_position(int p_value);
    static int bought_multipack() { return s_boughtMultipack; }
    static void setBought_multipack(int p_value);

    // What the store says of the save: why changes do not last now, the
    // folder it lives in, and where a damaged store found at start was kept
    // ("" when none was). A build without a store has no trouble to tell.
    static runtime::SaveTrouble saveTrouble();
    static std::string saveLocation();
    static std::string keptAside();

    // "" before the first start, "1" in the first run, "2" afterwards.
    static std::string store_initialized();
    static void setStore_initialized(const std::string& p_value);

    // The social network's access token: a secret, so only in the encrypted store.
    // A token an older build left in a plain session file moves in on first read.
    static std::string socialToken();
    static void setSocialToken(const std::string& p_value);

    static const std::optional<std::string>& DEVICE_ID() { return s_deviceId; }
    static void setDEVICE_ID(const std::string& p_value) { s_deviceId = p_value; }
    static const std::string& platform() { return s_platform; }
    static void setPlatform(const std::string& p_value) { s_platform = p_value; }
    static bool needUpdate() { return s_needUpdate; }
    static void setNeedUpdate(bool p_value) { s_needUpdate = p_value; }
    static std::string fresh_desk_url();
    static void setFresh_desk_url(const std::string& p_value) { s_freshDeskUrl = p_value; }
    // The help-desk form fields (an object); empty while none arrived.
    static const nlohmann::ordered_json& fresh_desk_data();
    static void setFresh_desk_data(const nlohmann::ordered_json& p_value);
    // Routes getS/setS to the session files; nothing in the game turns it on.
    static void setDisabled(bool p_value) { s_disabled = p_value; }

    static bool isAndroid();
    static bool isIOS();
    static bool isMobile() { return isAndroid() || isIOS(); }
    static bool isWIN();

private:
    static std::optional<std::string> getEncryptedLocalStoreString(const std::string& p_key);
    static bool setEncryptedLocalStoreString(const std::string& p_key, const std::optional<std::string>& p_value);
    static void loadCounters();

    static inline runtime::iSecureStore* s_store = nullptr;
    static inline runtime::SystemInfo s_system;
    static inline std::map<std::string, std::string> m_data;
    static inline std::optional<std::string> s_userType;
    static inline double s_userRate = 0;
    static inline int s_offerLastTime = 0;
    static inline int s_offerTimes = 0;
    static inline int s_lastPackPosition = 0;
    static inline int s_boughtMultipack = 0;
    static inline std::optional<std::string> s_deviceId;
    static inline std::string s_platform = "facebook";
    static inline bool s_needUpdate = false;
    static inline std::string s_freshDeskUrl;
    static inline bool s_disabled = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Session", &reset};
};

}  // namespace core
