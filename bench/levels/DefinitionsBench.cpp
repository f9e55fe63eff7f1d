// How long the game data takes from the definition files' texts to every
// catalogue built: the start-up pays it once, and it must stay under 20 ms.
#include <benchmark/benchmark.h>

#include "BenchDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"

namespace {

void BM_ParseAllDefinitions(benchmark::State& p_state) {
    bench::ContentHttp http;  // serves the files from memory, read once
    for (auto _ : p_state) {
        game::DefinitionsSystem definitions(http);
        if (!bench::loadDefinitions(definitions, http)) {
            p_state.SkipWithError("the game data did not load");
            return;
        }
        definitions.destroy();
    }
}
BENCHMARK(BM_ParseAllDefinitions)->Unit(benchmark::kMillisecond);

}  // namespace
