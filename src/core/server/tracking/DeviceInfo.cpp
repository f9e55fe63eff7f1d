/*
 * Fills one map from label to value, from the properties file on Android and from the runtime's
 * system description elsewhere or when reading fails. On Android the parser fills shared records
 * and then signals, and the handler copies them into the map. Either way the map is replaced as a
 * whole, so values of the two sources never mix, apart from the processor and language, which the
 * runtime gives in both cases.
 */
#include "core/server/tracking/DeviceInfo.h"

#include <cctype>
#include <exception>

#include "core/Session.h"
#include "core/server/tracking/native_device/NativeDeviceInfo.h"
#include "core/server/tracking/native_device/NativeDeviceProperties.h"
#include "runtime/Device.h"

namespace core {

DeviceInfo::DeviceInfo(const runtime::SystemInfo& p_system, const runtime::iFiles* p_files) : m_system(p_system) {
    for (const NativeDevicePropertiesData* record : NativeDeviceProperties::DEVICE_PROPERTIES()) {
        m_data[record->label()] = "";
    }
    m_data[CPU_ARCHITECTURE] = "";
    m_data[LANGUAGE] = "";
    // Only Android has the properties file; elsewhere the runtime describes itself.
    if (!Session::isAndroid()) {
        useCapabilities();
        return;
    }
    try {
        // Stays inside the try: the reader throws when there is no file access, just as parse does
        // when the file cannot be read.
        NativeDeviceInfo reader(p_files);
        reader.signalOnEvent.add(this, &DeviceInfo::onPropertiesParsed);
        reader.setDebug(false);
        reader.parse();
    } catch (const std::exception&) {
        useCapabilities();
    }
}

// None both for a label that is not in the map and for one whose value is unset.
std::optional<std::string> DeviceInfo::get(const std::string& p_label) const {
    const auto it = m_data.find(p_label);
    return it == m_data.end() ? std::nullopt : it->second;
}

void DeviceInfo::onPropertiesParsed(const NativeDeviceInfoEvent&) {
    std::map<std::string, std::optional<std::string>> data;
    for (const NativeDevicePropertiesData* record : NativeDeviceProperties::DEVICE_PROPERTIES()) {
        // Copied, since the records are shared and the next parse clears them.
        data[record->label()] = record->value();
    }
    data[CPU_ARCHITECTURE] = m_system.cpuArchitecture;
    data[LANGUAGE] = languageCode(m_system);
    m_data = std::move(data);
}

void DeviceInfo::useCapabilities() {
    const auto [system, model] = splitOsText(m_system.osText);
    std::string brand = m_system.manufacturer;
    if (Session::isIOS()) {
        brand = "Apple";
    } else if (Session::isAndroid()) {
        brand = "Android";
    }
    // Labels not listed here, such as OS_VERSION, leave the map, and their getters then return
    // none.
    m_data = {
        {"OS_NAME", system},
        {"PRODUCT_MODEL", model},
        {"OS_SDK_VERSION", m_system.runtimeVersion},
        {"OS_SDK_DESCRIPTION", m_system.runtimeVersion},
        {"PRODUCT_BRAND", brand},
        {"PRODUCT_MANUFACTURER", m_system.manufacturer},
        {CPU_ARCHITECTURE, m_system.cpuArchitecture},
        {LANGUAGE, languageCode(m_system)},
    };
}

std::pair<std::string, std::string> DeviceInfo::splitOsText(const std::string& p_text) {
    // The digit needs at least one character before it.
    for (std::size_t i = p_text.size() < 2 ? 0 : p_text.size() - 2; i >= 1 && i + 1 < p_text.size(); --i) {
        if (std::isdigit(static_cast<unsigned char>(p_text[i])) && p_text[i + 1] == ' ') {
            return {p_text.substr(0, i + 2), p_text.substr(i + 2)};
        }
    }
    // Without such a place the whole text is the system and the model is empty.
    return {p_text, ""};
}

std::string DeviceInfo::languageCode(const runtime::SystemInfo& p_system) {
    // The first preferred language wins; the locale serves only when the list is empty.
    std::string code = p_system.languages.empty() ? p_system.locale : p_system.languages.front();
    // Without a separator the search gives npos, and substr then keeps the whole code.
    code = code.substr(0, code.find_first_of("-_"));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace core
