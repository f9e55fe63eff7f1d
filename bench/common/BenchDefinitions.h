// The game data as the game loads it, from the source tree's definition files:
// where the level, board and solver benchmarks start from.
#pragma once

#include "BenchContent.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"

namespace bench {

// The loader pauses a tick after every third file; ticks cost nothing here.
constexpr int DEFINITION_TICKS = 200;

// Loads every definition file through p_definitions, served by p_http; false
// when they did not all come in.
inline bool loadDefinitions(game::DefinitionsSystem& p_definitions, ContentHttp& p_http) {
    p_definitions.setLevelCatalogueFactory(&game::LevelDefinitions::create);
    p_definitions.init("http://defs.bench/");
    for (int step = 0; step < DEFINITION_TICKS && !p_definitions.loaded(); ++step) {
        p_definitions.onTick();
        p_http.poll();
    }
    return p_definitions.loaded();
}

// The catalogue that reads and checks level files.
inline game::LevelDefinitions& levels(game::DefinitionsSystem& p_definitions) {
    return *static_cast<game::LevelDefinitions*>(p_definitions.levelDefinitions());
}

}  // namespace bench
