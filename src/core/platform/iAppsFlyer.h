// One install-attribution tracker.
#pragma once

#include <string>

#include "core/AbstractClass.h"

namespace core {

// Interface with two separate steps: starting the tracker and telling it the player's id.
class iAppsFlyer : public AbstractClass {
public:
    virtual void start() = 0;
    virtual void setPlayerID(const std::string& p_playerId) = 0;
};

}  // namespace core
