// How a log line quotes a text that came from outside the game (a server's
// reply, a kit's or a page's answer): a hostile server must not fill the disk,
// the developer output or the log endpoint with what it sends.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace core {

// The most of an outside text that one log line quotes.
inline constexpr std::size_t OUTSIDE_TEXT_MAX_BYTES = 2048;

// Whole when it is short, else its first OUTSIDE_TEXT_MAX_BYTES, cut between
// characters, followed by how long it was.
std::string quoteOutside(std::string_view p_text);

}  // namespace core
