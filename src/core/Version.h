// The version texts the game reports: the build version in game packets, the
// error log and asset queries; the client version in the statistics.
#pragma once

namespace core {

inline constexpr const char* CLIENT_VERSION = "13.9.5";
inline constexpr const char* BUILD_VERSION = "13.9.5.5029";

}  // namespace core
