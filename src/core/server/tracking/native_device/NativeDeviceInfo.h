// Reads a phone's build-properties file into the shared property records and
// reports when it is done (before parse returns).
#pragma once

#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/server/tracking/native_device/NativeDeviceInfoEvent.h"

namespace runtime {
class iFiles;
}

namespace core {

class NativeDeviceInfo : public base::Object {
public:
    static constexpr const char* PROP_FILE_ON_DEVICE = "/system/build.prop";

    // Throws std::runtime_error when the device gives no file access.
    explicit NativeDeviceInfo(const runtime::iFiles* p_files, std::string p_fileName = PROP_FILE_ON_DEVICE,
                              bool p_debug = false);

    // Throws std::runtime_error when the file cannot be read.
    void parse();

    bool getDebug() const { return m_debug; }
    void setDebug(bool p_debug) { m_debug = p_debug; }

    base::Signal<const NativeDeviceInfoEvent&> signalOnEvent;

private:
    void parseLine(const std::string& p_line);

    const runtime::iFiles& m_files;
    std::string m_fileName;
    bool m_debug = false;
};

}  // namespace core
