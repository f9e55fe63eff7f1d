/*
 * Chooses the concrete systems the live game runs on and hands them to Main as factories, so that
 * Main creates each one itself through its interface.
 */
#include "MainLIVE.h"

#include "LiveGameSystem.h"

#include "core/server/stats/Compress.h"
#include "game/StatsSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"

namespace app {

// Runs while the argument list for Main's constructor is being built, before any part of the
// object exists, so it must not rely on members.
Main::Classes MainLIVE::classes() {
    Classes classes;
    classes.stats = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iStatsSystem> {
        return std::make_unique<game::StatsSystem>(p_device);
    };
    classes.unpackLevel = [](const std::string& p_packed) -> std::optional<std::string> {
        std::string level = core::Compress::uncompressString(p_packed);
        // Empty text counts as a failed unpacking, so callers get either nothing or a level with
        // content.
        if (level.empty()) return std::nullopt;
        return level;
    };
    classes.systems.definitions = [](runtime::iDevice& p_device) -> std::unique_ptr<core::iDefinitionsSystem> {
        auto definitions = std::make_unique<game::DefinitionsSystem>(p_device.http());
        definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
        return definitions;
    };
    classes.systems.game = []() -> base::Owned<core::iGameSystem> { return base::makeOwned<LiveGameSystem>(); };
    return classes;
}

MainLIVE::MainLIVE(runtime::iDevice& p_device) : Main(p_device, classes(), ENVIRONMENT_LIVE) {}

}  // namespace app
