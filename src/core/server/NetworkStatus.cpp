/*
 * Answers from the native services that init() stored; without them, or without their extension,
 * the state is unknown, not offline.
 */
#include "core/server/NetworkStatus.h"

#include "runtime/Device.h"

namespace core {

int NetworkStatus::isConnected() {
    if (s_native == nullptr || !s_native->nativeExtension().available()) return STATUS_UNKNOWN;
    return s_native->networkConnected() ? STATUS_CONNECTED : STATUS_DISCONNECTED;
}

}  // namespace core
