// The install-attribution tracker that the game-server client owns: it learns
// the player id and, once started, reports where the install came from.
#pragma once

#include <string>

namespace core {

class iInstallAttribution {
public:
    virtual ~iInstallAttribution() = default;
    virtual void setPlayerID(const std::string& p_playerId) = 0;
    virtual void start() = 0;
    // Releases the tracker; never fails.
    virtual void destroy() = 0;
};

}  // namespace core
