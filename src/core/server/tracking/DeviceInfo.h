// What the game reports about the phone or computer it runs on: system,
// product, graphics, screen density, memory, processor and language. Collected
// once, from the build properties on Android and from what the runtime tells
// elsewhere.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Object.h"
#include "runtime/Device.h"

namespace core {

struct NativeDeviceInfoEvent;

class DeviceInfo : public base::Object {
public:
    static constexpr const char* CPU_ARCHITECTURE = "CPU_ARCHITECTURE";
    static constexpr const char* LANGUAGE = "LANGUAGE";

    // Complete when the constructor returns; every failure to read the file falls
    // back to the runtime's own description, silently.
    DeviceInfo(const runtime::SystemInfo& p_system, const runtime::iFiles* p_files);

    std::optional<std::string> osName() const { return get("OS_NAME"); }
    std::optional<std::string> osVersion() const { return get("OS_VERSION"); }
    std::optional<std::string> osBuild() const { return get("OS_BUILD"); }
    std::optional<std::string> osSdkVersion() const { return get("OS_SDK_VERSION"); }
    std::optional<std::string> osSdkDescription() const { return get("OS_SDK_DESCRIPTION"); }
    std::optional<std::string> productModel() const { return get("PRODUCT_MODEL"); }
    std::optional<std::string> productBrand() const { return get("PRODUCT_BRAND"); }
    std::optional<std::string> productName() const { return get("PRODUCT_NAME"); }
    std::optional<std::string> productVersion() const { return get("PRODUCT_VERSION"); }
    std::optional<std::string> productBoard() const { return get("PRODUCT_BOARD"); }
    std::optional<std::string> productCpu() const { return get("PRODUCT_CPU"); }
    std::optional<std::string> productManufacturer() const { return get("PRODUCT_MANUFACTURER"); }
    std::optional<std::string> openglesVersion() const { return get("OPENGLES_VERSION"); }
    std::optional<std::string> lcdDensity() const { return get("LCD_DENSITY"); }
    std::optional<std::string> dalvikHeapsize() const { return get("DALVIK_HEAPSIZE"); }
    std::optional<std::string> cpuArchitecture() const { return get(CPU_ARCHITECTURE); }
    std::optional<std::string> language() const { return get(LANGUAGE); }

    // Label to value; a label read from no line of the file is unset.
    const std::map<std::string, std::optional<std::string>>& data() const { return m_data; }

    // The system and model parts of an operating-system text such as
    // "iPhone OS 16.1 iPhone14,2": the longest beginning that ends in a digit and
    // a blank (blank included), and the rest.
    static std::pair<std::string, std::string> splitOsText(const std::string& p_text);
    // "en" of "en_US" or "en-GB".
    static std::string languageCode(const runtime::SystemInfo& p_system);

private:
    std::optional<std::string> get(const std::string& p_label) const;
    void onPropertiesParsed(const NativeDeviceInfoEvent& p_event);
    void useCapabilities();

    const runtime::SystemInfo m_system;
    std::map<std::string, std::optional<std::string>> m_data;
};

}  // namespace core
