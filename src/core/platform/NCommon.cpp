#include "core/platform/NCommon.h"

#include "base/Json.h"
#include "core/Debug.h"

namespace core {

namespace {

std::string afterUnderscore(const std::string& p_code) {
    const auto at = p_code.find('_');
    if (at == std::string::npos) return {};
    const auto end = p_code.find('_', at + 1);
    return p_code.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
}

}  // namespace

NCommonErrorObject NCommonErrorObject::createFromJSON(const std::string& p_text) {
    const auto parsed = base::json::parse(p_text);
    if (!parsed || !parsed->is_object()) return {"invalid_report", p_text};
    return {base::json::text(*parsed, "error"), base::json::text(*parsed, "message")};
}

std::optional<NCommonAAID> NCommonAAID::createFromJSON(const std::string& p_text) {
    const auto parsed = base::json::parse(p_text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    NCommonAAID aaid;
    aaid.m_id = base::json::text(*parsed, "id");
    aaid.m_limitAdTracking = base::json::flag(*parsed, "limitAdTrackingEnabled");
    return aaid;
}

void NCommon::setRuntime(runtime::iNativeExtension& p_extension, const runtime::SystemInfo& p_system) {
    s_extension = &p_extension;
    s_system = p_system;
}

void NCommon::reset() {
    logEnabled = false;
    nativeLogEnabled = false;
    s_instance = nullptr;
    s_extension = nullptr;
    s_system = {};
}

bool NCommon::native() { return s_extension != nullptr && s_extension->available(); }
bool NCommon::isIOS() { return s_system.runtimeVersion.find("IOS") != std::string::npos; }
bool NCommon::isAndroid() { return s_system.runtimeVersion.find("AND") != std::string::npos; }
bool NCommon::isSupported() { return native() && (isIOS() || isAndroid()); }

void NCommon::log(const std::string& p_message) {
    if (!logEnabled) return;
    Debug::trace("[NCommon as] " + p_message);
    if (nativeLogEnabled && s_instance && s_instance->m_native && s_extension != nullptr) {
        s_extension->call("nativeLog", {p_message});
    }
}

NCommon* NCommon::getInstance() {
    if (s_instance) return s_instance.get();
    if (!native()) {
        s_instance = base::Owned<NCommon>(new NCommon(false));
        return s_instance.get();
    }
    if (!isIOS() && !isAndroid()) {
        Debug::trace("This extension is supported only on iOS and Android!");
        return nullptr;
    }
    if (!s_extension->open(EXTENSION_ID)) {
        Debug::error("[NCommon] the native extension's channel could not be opened");
        return nullptr;
    }
    s_instance = base::Owned<NCommon>(new NCommon(true));
    return s_instance.get();
}

void NCommon::init() {
    if (!m_native) return;
    if (m_initialized) {
        log("Already initialized!");
        return;
    }
    if (!isSupported()) {
        log("Can't initialize extension! Unsupported platform or context couldn't be created!");
        return;
    }
    s_extension->signalOnStatus.add(this, &NCommon::onStatus);
    s_extension->call("setNativeLogEnabled", {nativeLogEnabled ? "true" : "false"});
    log(std::string("version ") + VERSION);
    m_initialized = true;
}

bool NCommon::ready(const char* p_operation, Needs p_needs, bool p_quietBeforeInit) {
    if (!m_initialized) {
        if (!p_quietBeforeInit) log("You must call init() before any other method!");
        return false;
    }
    const char* refusal = nullptr;
    if (p_needs == Needs::Ios && !isIOS()) refusal = "This method is supported only on iOS!";
    if (p_needs == Needs::Android && !isAndroid()) refusal = "This method is supported only on Android!";
    if (p_needs == Needs::NotIos && isIOS()) refusal = "This method is supported only on Android!";
    if (refusal != nullptr) {
        log(std::string("[") + p_operation + "] " + refusal);
        return false;
    }
    return true;
}

std::optional<std::string> NCommon::call(const std::string& p_function, const std::vector<std::string>& p_arguments) {
    if (!m_native || s_extension == nullptr) return std::nullopt;
    return s_extension->call(p_function, p_arguments);
}

std::optional<std::string> NCommon::getLanguageCode() {
    if (!m_native || !ready("getLanguageCode", Needs::Any, true)) return std::nullopt;
    return call("getLanguageCode");
}

std::optional<std::string> NCommon::getIDFV() {
    if (!m_native || !ready("getIDFV", Needs::Ios)) return std::nullopt;
    return call("getIDFV");
}

std::optional<std::string> NCommon::getAndroidId() {
    if (!m_native || !ready("getAndroidId", Needs::Android)) return std::nullopt;
    return call("getAndroidId");
}

std::optional<NCommonIDFA> NCommon::getIDFA() {
    if (!m_native || !ready("getIDFA", Needs::Ios)) return std::nullopt;
    const auto id = call("getIDFA");
    if (!id) return std::nullopt;
    const auto enabled = call("getIDFATrackingEnabled");
    return NCommonIDFA::createFrom(*id, enabled && (*enabled == "true" || *enabled == "1"));
}

void NCommon::getAAID() {
    if (!m_native) {
        signalOnAAIDFailed.dispatch(NCommonErrorObject{METHOD_NOT_IMPLEMENTED, "getAAID"});
        return;
    }
    if (ready("getAAID", Needs::Android)) call("getAAID");
}

void NCommon::setFlagKeepScreenOn(bool p_flag) {
    if (m_native && ready("setFlagKeepScreenOn", Needs::Android)) call("flagKeepScreenOn", {p_flag ? "true" : "false"});
}

void NCommon::registerGCM(const std::string& p_senderId) {
    if (!m_native) {
        signalOnGCMError.dispatch(NCommonErrorObject{METHOD_NOT_IMPLEMENTED, "registerGCM"});
        return;
    }
    if (ready("registerGCM", Needs::Android)) call("registerGCM", {p_senderId});
}

bool NCommon::canOpenSettings() {
    if (!m_native || !ready("canOpenSettings", Needs::Ios)) return false;
    return call("canOpenSettings").value_or("") == "true";
}

void NCommon::openSettings() {
    if (m_native && ready("openSettings", Needs::Ios)) call("openSettings");
}

bool NCommon::isRemoteNotificationsEnabled() {
    if (!m_native || !ready("isRemoteNotificationsEnabled", Needs::Ios)) return false;
    return call("isRemoteNotificationsEnabled").value_or("") == "true";
}

std::optional<std::string> NCommon::getInstallerPackageName() {
    if (!m_native || !ready("getInstallerPackageName", Needs::NotIos)) return std::nullopt;
    return call("getInstallerPackageName");
}

bool NCommon::immersiveMode(bool p_sticky) {
    if (!m_native || !ready("immersiveMode", Needs::NotIos)) return false;
    return call("immersiveMode", {p_sticky ? "true" : "false"}).value_or("") == "true";
}

void NCommon::onStatus(const std::string& p_code, const std::string& p_level) {
    if (p_code == "LOGGING") {
        Debug::trace("[NCommon native] " + p_level);
        return;
    }
    if (p_code == "NOTIFICATION") {
        const auto parsed = base::json::parse(p_level);
        if (!parsed) {
            log("ERROR - INVALID NOTIFICATION RECEIVED! raw:" + p_level + " error: not JSON");
            return;
        }
        if (base::json::text(*parsed, "type") == "MEMORY_WARNING") {
            log("NOTIFICATION: MEMORY_WARNING");
            signalOnMemoryWarning.dispatch();
        }
        return;
    }
    if (p_code.find("AAID") != std::string::npos) {
        const std::string outcome = afterUnderscore(p_code);
        if (outcome == "COMPLETED") {
            if (const auto aaid = NCommonAAID::createFromJSON(p_level)) {
                signalOnAAIDCompleted.dispatch(*aaid);
            } else {
                signalOnAAIDFailed.dispatch(NCommonErrorObject::createFromJSON(p_level));
            }
        } else if (outcome == "FAILED") {
            signalOnAAIDFailed.dispatch(NCommonErrorObject::createFromJSON(p_level));
        }
        return;
    }
    if (p_code.find("GCM") != std::string::npos) {
        const std::string outcome = afterUnderscore(p_code);
        if (outcome == "TOKEN") signalOnGCMToken.dispatch(p_level);
        if (outcome == "ERROR") signalOnGCMError.dispatch(NCommonErrorObject::createFromJSON(p_level));
    }
}

}  // namespace core
