// The device id the game sends with every packet to the game server: the
// Android id on Android, the advertising identifier on iOS, none elsewhere.
#pragma once

#include <optional>
#include <string>

namespace core {

class AuthDeviceId {
public:
    static std::optional<std::string> getDeviceId();
};

}  // namespace core
