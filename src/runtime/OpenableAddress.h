// Which addresses the game may hand to the player's browser: only http: and
// https: ones with a host, and nothing that could be read as anything else.
#pragma once

#include <string>

namespace runtime {

// No control characters or spaces, a host after the scheme, not beginning with
// '-' or '@', at most 8192 characters.
bool isOpenableAddress(const std::string& p_url);

}  // namespace runtime
