// How long the solver takes to play a 30-move level of the first ward
// headless, from its first refill to its result, on 17 ms game ticks: the
// tool is run over every level after a change of balance, so one level must
// stay well under 100 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <sstream>

#include "BenchDefinitions.h"
#include "base/Random.h"
#include "core/Switches.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/parts/LevelParts.h"
#include "game/progress/Progress.h"
#include "game/progress/iProgressServices.h"
#include "game/solver/Solver.h"

namespace {

constexpr int TICK_MS = 17;
constexpr int THIRTY_MOVES_LEVEL = 14;
constexpr int TICK_LIMIT = 100000;

class BenchServices : public game::iProgressServices {
public:
    std::int64_t serverTime() const override { return 1'700'000'000; }
    void addStats(const std::string&, const nlohmann::ordered_json&) override {}
    std::optional<LevelCounters> levelCounters() const override { return std::nullopt; }
    void setSoundSwitches(bool, bool) override {}
};

void BM_SolveLevel(benchmark::State& p_state) {
    core::Switches::isSOLVER = true;
    core::Switches::isGRAPHIC_ON = false;
    bench::GameData data;
    if (!data.load(p_state)) return;
    auto& levels = data.levels();
    auto level = levels.read(bench::sourceFile("content/levels/001/level_001_014.xml"), "bench").level;
    if (!level || level->id_def() != THIRTY_MOVES_LEVEL) {
        p_state.SkipWithError("the level did not read");
        return;
    }
    BenchServices services;
    auto progress = base::makeOwned<game::Progress>(data.definitions, services);
    progress->init();
    game::LevelParts parts;
    std::ostringstream out;
    int ticks = 0;
    for (auto _ : p_state) {
        base::Random::shared().seed(1);
        game::Solver::Services bag;
        bag.definitions = &data.definitions;
        bag.progress = progress.get();
        bag.parts = &parts;
        bag.out = &out;
        auto solver = base::makeOwned<game::Solver>(bag);
        solver->start(level, 0, 0);
        for (ticks = 0; ticks < TICK_LIMIT && !solver->done(); ++ticks) solver->onTick(TICK_MS);
        if (!solver->done()) p_state.SkipWithError("the solver did not finish");
        solver = nullptr;
        base::Reaper::collect();
        out.str("");
    }
    p_state.counters["game_ticks"] = ticks;
    core::Switches::isSOLVER = false;
}
BENCHMARK(BM_SolveLevel)->Unit(benchmark::kMillisecond);

}  // namespace
