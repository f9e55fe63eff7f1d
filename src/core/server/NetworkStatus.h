// Whether the device has a network, as its network-information extension tells.
// Screens that offer videos and the statistics read it; only 0 means offline.
#pragma once

#include "base/ProcessState.h"

namespace runtime {
class iNativeServices;
}

namespace core {

class NetworkStatus {
public:
    static constexpr int STATUS_CONNECTED = 1;
    static constexpr int STATUS_DISCONNECTED = 0;
    static constexpr int STATUS_UNKNOWN = -1;

    static void init(runtime::iNativeServices& p_native) { s_native = &p_native; }
    static void reset() { s_native = nullptr; }

    // 1 or 0 as the extension reports; -1 without the extension.
    static int isConnected();

private:
    static inline runtime::iNativeServices* s_native = nullptr;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::NetworkStatus", &reset};
};

}  // namespace core
