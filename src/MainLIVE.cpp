#include "MainLIVE.h"

#include "game/definitions/DefinitionsSystem.h"

namespace app {

Main::Classes MainLIVE::classes() {
    Classes classes;
    classes.systems.definitions = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iDefinitionsSystem> {
        return std::make_unique<game::DefinitionsSystem>(p_device.http());
    };
    return classes;
}

MainLIVE::MainLIVE(runtime::iDevice& p_device) : Main(p_device, classes(), ENVIRONMENT_LIVE) {}

}  // namespace app
