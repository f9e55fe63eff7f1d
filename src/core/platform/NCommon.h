// The wrapper of the game's native extension on phones: device ids, push
// registration and memory warnings. On Android and iOS it talks to the
// extension's channel; elsewhere (the default variant) every query answers
// nothing and every request fails at once. One instance for the process.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "runtime/Device.h"

namespace core {

struct NCommonErrorObject {
    std::string error;
    std::string message;
    // Reads {error, message}; text that is not such an object becomes the message.
    static NCommonErrorObject createFromJSON(const std::string& p_text);
    std::string toString() const { return "NCommonErrorObject{error=" + error + ",message=" + message + "}"; }
};

// The iPhone's advertising identifier and whether the player allows tracking.
class NCommonIDFA {
public:
    static NCommonIDFA createFrom(const std::string& p_identifier, bool p_trackingEnabled) {
        NCommonIDFA idfa;
        idfa.m_identifier = p_identifier;
        idfa.m_trackingEnabled = p_trackingEnabled;
        return idfa;
    }
    const std::string& getAdvertisingIdentifier() const { return m_identifier; }
    bool isAdvertisingTrackingEnabled() const { return m_trackingEnabled; }

private:
    std::string m_identifier;
    bool m_trackingEnabled = false;
};

// The Android advertising id and whether the player limits ad tracking.
class NCommonAAID {
public:
    // Reads {id, limitAdTrackingEnabled}; none for text that is no such object.
    static std::optional<NCommonAAID> createFromJSON(const std::string& p_text);
    const std::string& getId() const { return m_id; }
    bool isLimitAdTrackingEnabled() const { return m_limitAdTracking; }

private:
    std::string m_id;
    bool m_limitAdTracking = false;
};

class NCommon : public base::Object {
public:
    static constexpr const char* VERSION = "1.0.9";
    static constexpr const char* EXTENSION_ID = "sk.norveth.NCommon";
    static constexpr const char* METHOD_NOT_IMPLEMENTED = "method_not_implemented";
    static inline bool logEnabled = false;
    static inline bool nativeLogEnabled = false;

    // The runtime the wrapper works on; its native side exists where the device
    // has the extension. Forgetting it drops the instance, as a new process would.
    static void setRuntime(runtime::iNativeExtension& p_extension, const runtime::SystemInfo& p_system);
    static void reset();

    static bool isSupported();
    static bool isIOS();
    static bool isAndroid();
    // None where the native side runs on a platform it does not support, or
    // while the runtime cannot open the channel (the next call tries again).
    static NCommon* getInstance();

    void init();
    std::optional<std::string> getLanguageCode();
    std::optional<std::string> getIDFV();
    std::optional<std::string> getAndroidId();
    std::optional<NCommonIDFA> getIDFA();
    // Answered by signalOnAAIDCompleted or signalOnAAIDFailed.
    void getAAID();
    void setFlagKeepScreenOn(bool p_flag);
    // Answered by signalOnGCMToken or signalOnGCMError.
    void registerGCM(const std::string& p_senderId);
    bool canOpenSettings();
    void openSettings();
    bool isRemoteNotificationsEnabled();
    std::optional<std::string> getInstallerPackageName();
    bool immersiveMode(bool p_sticky = true);
    std::optional<std::string> call(const std::string& p_function, const std::vector<std::string>& p_arguments = {});
    bool initialized() const { return m_initialized; }

    base::Signal<const std::string&> signalOnGCMToken;
    base::Signal<const NCommonErrorObject&> signalOnGCMError;
    base::Signal<const NCommonAAID&> signalOnAAIDCompleted;
    base::Signal<const NCommonErrorObject&> signalOnAAIDFailed;
    base::Signal<> signalOnMemoryWarning;

private:
    enum class Needs { Any, Ios, Android, NotIos };
    explicit NCommon(bool p_native) : m_native(p_native) {}
    static bool native();
    static void log(const std::string& p_message);
    // The native side's checks before a function: init done, platform right.
    bool ready(const char* p_operation, Needs p_needs, bool p_quietBeforeInit = false);
    void onStatus(const std::string& p_code, const std::string& p_level);

    static inline runtime::iNativeExtension* s_extension = nullptr;
    static inline runtime::SystemInfo s_system;
    // Lives for the process, past any frame loop, so no frame-end free.
    static inline base::Owned<NCommon> s_instance;

    bool m_native;
    bool m_initialized = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::NCommon", &reset};
};

}  // namespace core
