// The game system of the shipped program, together with what it is made
// with: the parts of its levels and solver, and the progress's view of the
// running program.
#pragma once

#include "app/LiveGameParts.h"
#include "app/ProgressServices.h"
#include "game/GameSystem.h"

namespace app {

// The parts come first among the bases, so they exist before the game
// system that keeps them and go after it.
struct LiveGameHolder {
    LiveGameParts parts;
    ProgressServices progressServices;
};

class LiveGameSystem : private LiveGameHolder, public game::GameSystem {
public:
    LiveGameSystem() : GameSystem(parts, progressServices) {}

    void initSystem(const std::map<std::string, std::string>& p_parameters, core::iGuiSystem* p_gui,
                    const core::AppServices& p_services) override {
        progressServices.setServices(p_services);
        parts.setServices(p_services, *this);
        GameSystem::initSystem(p_parameters, p_gui, p_services);
    }
};

}  // namespace app
