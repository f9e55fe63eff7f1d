#include "core/server/tracking/native_device/NativeDeviceInfo.h"

#include <stdexcept>
#include <string_view>

#include "core/Debug.h"
#include "core/server/tracking/native_device/NativeDeviceProperties.h"
#include "core/utils/StringUtil.h"
#include "runtime/Device.h"

namespace core {

namespace {

const runtime::iFiles& requireFiles(const runtime::iFiles* p_files) {
    if (p_files == nullptr) throw std::runtime_error("no file access on this device");
    return *p_files;
}

// Whether p_key occurs anywhere in p_line, each '.' of the key standing for any
// one character.
bool containsKey(std::string_view p_line, std::string_view p_key) {
    if (p_key.size() > p_line.size()) return false;
    for (std::size_t at = 0; at + p_key.size() <= p_line.size(); ++at) {
        bool same = true;
        for (std::size_t i = 0; i < p_key.size() && same; ++i) {
            same = p_key[i] == '.' || p_key[i] == p_line[at + i];
        }
        if (same) return true;
    }
    return false;
}

// The text after the first '=' up to the next one or the end; none without '='.
std::optional<std::string> valueOf(std::string_view p_line) {
    const std::size_t equals = p_line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view rest = p_line.substr(equals + 1);
    return std::string(rest.substr(0, rest.find('=')));
}

}  // namespace

NativeDeviceInfo::NativeDeviceInfo(const runtime::iFiles* p_files, std::string p_fileName, bool p_debug)
    : m_files(requireFiles(p_files)), m_fileName(std::move(p_fileName)), m_debug(p_debug) {}

void NativeDeviceInfo::parse() {
    const std::optional<std::string> text = m_files.readSystemFile(m_fileName);
    if (!text) throw std::runtime_error("cannot read " + m_fileName);
    // The records are shared by the whole program: a new reading starts them unset,
    // so nothing of an earlier file lingers.
    for (NativeDevicePropertiesData* record : NativeDeviceProperties::DEVICE_PROPERTIES()) record->setValue({});
    for (const std::string& line : StringUtil::splitIntoLines(*text)) parseLine(line);
    signalOnEvent.dispatch(NativeDeviceInfoEvent{NativeDeviceInfoEvent::PROPERTIES_PARSED});
}

void NativeDeviceInfo::parseLine(const std::string& p_line) {
    std::string_view line = p_line;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.find('#') != std::string_view::npos) return;
    for (NativeDevicePropertiesData* record : NativeDeviceProperties::DEVICE_PROPERTIES()) {
        if (!containsKey(line, record->configKey())) continue;
        record->setValue(valueOf(line));
        if (m_debug) Debug::trace(record->label() + " - " + record->value().value_or(""));
        return;
    }
}

}  // namespace core
