// How long a level file takes from its text to a checked, read level: the
// game reads one each time the player opens a level, and it must stay well
// under a millisecond.
#include <benchmark/benchmark.h>

#include "BenchDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"

namespace {

void BM_ReadLevel(benchmark::State& p_state) {
    bench::GameData data;
    if (!data.load(p_state)) return;
    auto& levels = data.levels();
    const std::string text = bench::sourceFile("content/levels/001/level_00" + std::to_string(p_state.range(0)) +
                                               "_00" + std::to_string(p_state.range(1)) + ".xml");
    for (auto _ : p_state) {
        auto result = levels.read(text, "bench");
        if (!result.level) p_state.SkipWithError(result.fault.c_str());
        benchmark::DoNotOptimize(result.level);
    }
}
BENCHMARK(BM_ReadLevel)->Args({1, 1})->Args({1, 3})->Unit(benchmark::kMicrosecond);

}  // namespace
