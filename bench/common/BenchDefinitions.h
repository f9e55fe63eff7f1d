// The game data as the game loads it, from the source tree's definition files:
// where the level, board and solver benchmarks start from.
#pragma once

#include <benchmark/benchmark.h>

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

// The game data of a benchmark that starts from it, served from memory.
struct GameData {
    ContentHttp http;
    game::DefinitionsSystem definitions{http};

    // True once every file came in; else the benchmark is skipped, saying why.
    bool load(benchmark::State& p_state) {
        if (loadDefinitions(definitions, http)) return true;
        p_state.SkipWithError("the game data did not load");
        return false;
    }
    // The catalogue that reads and checks level files.
    game::LevelDefinitions& levels() { return *static_cast<game::LevelDefinitions*>(definitions.levelDefinitions()); }
};

}  // namespace bench
