#include "MainLIVE.h"

#include "core/server/stats/Compress.h"
#include "game/StatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"

namespace app {

Main::Classes MainLIVE::classes() {
    Classes classes;
    classes.stats = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iStatsSystem> {
        return std::make_unique<game::StatsSystem>(p_device);
    };
    classes.unpackLevel = [](const std::string& p_packed) -> std::optional<std::string> {
        std::string level = core::Compress::uncompressString(p_packed);
        if (level.empty()) return std::nullopt;
        return level;
    };
    classes.systems.definitions = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iDefinitionsSystem> {
        return std::make_unique<game::DefinitionsSystem>(p_device.http());
    };
    return classes;
}

MainLIVE::MainLIVE(runtime::iDevice& p_device) : Main(p_device, classes(), ENVIRONMENT_LIVE) {}

}  // namespace app
