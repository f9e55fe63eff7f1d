// How long the solver takes to play a 30-move level of the first ward
// headless, from its first refill to its result, on 17 ms game ticks: the
// tool is run over every level after a change of balance, so one level must
// stay well under 100 ms. Its moves a second are counted as the program's
// are from outside (bench/moves): the moves after the first, over the time
// from the first move's line to the last's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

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

// The solver's output, read line by line as the program's reader reads it:
// the time at which each move's line ends is kept.
class MoveClock : public std::streambuf {
public:
    int moves = 0;
    std::chrono::steady_clock::time_point first;
    std::chrono::steady_clock::time_point last;

protected:
    int_type overflow(int_type p_char) override {
        if (traits_type::eq_int_type(p_char, traits_type::eof())) return traits_type::not_eof(p_char);
        if (p_char != '\n') {
            m_line.push_back(traits_type::to_char_type(p_char));
            return p_char;
        }
        if (m_line.starts_with("tah spraveny za ")) {
            last = std::chrono::steady_clock::now();
            if (moves++ == 0) first = last;
        }
        m_line.clear();
        return p_char;
    }
    std::streamsize xsputn(const char* p_text, std::streamsize p_count) override {
        for (std::streamsize i = 0; i < p_count; ++i) overflow(traits_type::to_int_type(p_text[i]));
        return p_count;
    }

private:
    std::string m_line;
};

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
    int ticks = 0;
    int moves = 0;
    int damage = 0;
    int movesAfterFirst = 0;
    std::chrono::steady_clock::duration movesTime{};
    for (auto _ : p_state) {
        MoveClock lines;
        std::ostream out(&lines);
        base::Random::shared().seed(1);
        game::Solver::Services bag;
        bag.definitions = &data.definitions;
        bag.progress = progress.get();
        bag.parts = &parts;
        bag.out = &out;
        auto solver = base::makeOwned<game::Solver>(bag);
        solver->start(level, 0, 0);
        // What a tick lets go of is freed after it, as the program's frame does.
        for (ticks = 0; ticks < TICK_LIMIT && !solver->done(); ++ticks) {
            solver->onTick(TICK_MS);
            base::Reaper::collect();
        }
        if (!solver->done()) p_state.SkipWithError("the solver did not finish");
        moves = solver->totalMoves();
        damage = solver->totalDamage();
        solver = nullptr;
        base::Reaper::collect();
        if (lines.moves > 1) {
            movesAfterFirst += lines.moves - 1;
            movesTime += lines.last - lines.first;
        }
    }
    p_state.counters["game_ticks"] = ticks;
    p_state.counters["moves"] = moves;
    p_state.counters["damage"] = damage;
    const double seconds = std::chrono::duration<double>(movesTime).count();
    if (seconds > 0) p_state.counters["moves_per_s"] = movesAfterFirst / seconds;
    core::Switches::isSOLVER = false;
}
BENCHMARK(BM_SolveLevel)->Unit(benchmark::kMillisecond);

}  // namespace
