// One line of a phone's build properties that the game reports: the key it has
// in the file, the name the game reports it under, and the value last read.
#pragma once

#include <optional>
#include <string>

namespace core {

class NativeDevicePropertiesData {
public:
    NativeDevicePropertiesData(std::string p_configKey, std::string p_label)
        : m_configKey(std::move(p_configKey)), m_label(std::move(p_label)) {}

    const std::string& configKey() const { return m_configKey; }
    void setConfigKey(std::string p_value) { m_configKey = std::move(p_value); }
    const std::string& label() const { return m_label; }
    void setLabel(std::string p_value) { m_label = std::move(p_value); }
    // Unset until a reading finds the key.
    const std::optional<std::string>& value() const { return m_value; }
    void setValue(std::optional<std::string> p_value) { m_value = std::move(p_value); }

private:
    std::string m_configKey;
    std::string m_label;
    std::optional<std::string> m_value;
};

}  // namespace core
