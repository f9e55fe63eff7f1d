// How long the board takes to plan one refill on its copy: the board plans one
// after every chain, so it must stay under 0.2 ms. The boards are real levels
// with a few holes or a long chain's worth of them.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDefinitions.h"
#include "base/Random.h"
#include "core/Switches.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "game/GameTurn.h"
#include "game/GraphicContainers.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinition.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/grid/Grid.h"
#include "game/grid/GridRefill.h"
#include "game/grid/obstacles/GridObstacleLine.h"
#include "game/iGameLevel.h"

namespace {

// The running level as the board asks it: the level file and nothing else.
class BenchLevel : public game::iGameLevel {
public:
    explicit BenchLevel(std::shared_ptr<game::LevelDefinition> p_definition) : m_definition(std::move(p_definition)) {}
    const game::LevelDefinition& definition() const override { return *m_definition; }
    int moves() const override { return 20; }
    double difficulty() const override { return 0; }
    bool isStatic(int p_r, int p_c) const override {
        for (const auto& cell : m_definition->static_array()) {
            if (cell.r == p_r && cell.c == p_c) return true;
        }
        return false;
    }
    int getRandomArmy(int) override { return 5; }
    std::shared_ptr<game::ArmyDefinition> getArmyDefinitionByID(int) const override { return nullptr; }
    int getGoalCnt(int) const override { return 0; }
    int getCollectedCnt(int) const override { return 0; }
    std::map<int, int> getDamages() const override { return {}; }
    void collectBoxCondition() override {}
    void collectMudCondition() override {}
    void collectObstacleCondition(int) override {}

private:
    std::shared_ptr<game::LevelDefinition> m_definition;
};

// range(0): the level of disease 1; range(1): how many cells the chain emptied (49: the whole board).
void BM_PlanRefill(benchmark::State& p_state) {
    core::Switches::isGRAPHIC_ON = false;
    bench::GameData data;
    if (!data.load(p_state)) return;
    const int number = static_cast<int>(p_state.range(0));
    const std::string path = game::LevelDefinitions::levelPath(1, number);
    auto& levels = data.levels();
    auto read = levels.read(bench::sourceFile("content/" + path), path);
    if (!read.level) {
        p_state.SkipWithError(read.fault.c_str());
        return;
    }

    core::DummyRenderSystem headless;
    game::GameTurn turn;
    turn.generateStep = 1;
    game::GridServices services;
    services.renderSystem = &headless;
    services.gameTurn = &turn;
    BenchLevel level(read.level);
    game::GraphicContainers containers;
    auto grid = base::makeOwned<game::Grid>(level, containers, services, data.definitions);
    game::GridRefill refill(*grid);

    // The opening board, filled at once.
    base::Random random(7);
    std::vector<game::GridTilePtr> planned;
    refill.calculatePositionsWithoutGraphic(planned, &grid->gridDefinition());
    for (const auto& tile : planned) tile->setIdDef(random.range(5, 7), "army");
    refill.realizePlan(planned);

    // A chain's worth of holes, row by row from the bottom, where items stand.
    int holes = static_cast<int>(p_state.range(1));
    for (int r = game::GRID_SIZE - 1; r >= 0 && holes > 0; --r) {
        for (int c = 0; c < game::GRID_SIZE && holes > 0; ++c) {
            if (grid->getTileOnPosition(r, c) == nullptr) continue;
            grid->remove(r, c);
            --holes;
        }
    }

    for (auto _ : p_state) {
        planned.clear();
        benchmark::DoNotOptimize(refill.calculatePositions(planned, nullptr));
    }
    p_state.counters["new items"] = static_cast<double>(planned.size());
    refill.destroy();
    grid = nullptr;
    base::Reaper::collect();
    data.definitions.destroy();
}
BENCHMARK(BM_PlanRefill)
    ->Args({1, 5})
    ->Args({1, 20})
    ->Args({2, 5})
    ->Args({3, 20})
    ->Args({3, 49})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
