#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "RealLevelFixture.h"
#include "base/Random.h"
#include "game/input/PlayerInput.h"
#include "game/solver/Solver.h"

namespace partstest {
namespace {

class SolverTest : public RealLevelFixture {
protected:
    void SetUp() override {
        RealLevelFixture::SetUp();
        core::Switches::isSOLVER = true;
    }
    void TearDown() override {
        solver = nullptr;
        RealLevelFixture::TearDown();
    }
    game::Solver& makeSolver() {
        game::Solver::Services services;
        services.definitions = definitions.get();
        services.progress = progress.get();
        services.renderSystem = &headless;
        services.parts = &parts;
        services.clock = &device.clock();
        services.out = &out;
        solver = base::makeOwned<game::Solver>(services);
        solver->signalOnDone.add(this, [this] { ++doneSignals; });
        return *solver;
    }
    // Ticks until the solver is done; false when it was not within p_limit frames.
    bool solve(int p_limit = 20000) {
        for (int k = 0; k < p_limit && !solver->done(); ++k) {
            solver->onTick(FRAME);
            device.advance(FRAME);
        }
        return solver->done();
    }

    std::ostringstream out;
    base::Owned<game::Solver> solver;
    int doneSignals = 0;
};

TEST_F(SolverTest, PlaysTheLevelByItselfAndEndsWithTheSummary) {
    base::Random::shared().seed(3);
    game::Solver& player = makeSolver();
    player.start(contentLevel(2), 7, 3);
    ASSERT_TRUE(solve());
    EXPECT_EQ(player.lastResult(), "win");
    EXPECT_GT(player.totalMoves(), 0);
    EXPECT_GT(player.totalDamage(), 0);
    EXPECT_EQ(doneSignals, 1);
    EXPECT_EQ(player.game(), nullptr);
    const std::string text = out.str();
    // The first summary comes before any move.
    EXPECT_NE(text.find("---------------- new game --------------\n\nPocet tahov: 0\nCelkovy damage: 0\n"
                        "Priemerny pocet damagu na tah: NaN"),
              std::string::npos);
    EXPECT_NE(text.find("Game solved in "), std::string::npos);
    EXPECT_NE(text.find("\nKoniec hry.\n\nPocet tahov: " + std::to_string(player.totalMoves())), std::string::npos);
    EXPECT_NE(text.find("tah spraveny za "), std::string::npos);
}

TEST_F(SolverTest, DeclinesMoreMovesWhenTheyRunOut) {
    base::Random::shared().seed(3);
    game::Solver& player = makeSolver();
    auto level = contentLevel(2);
    player.start(level, 0, 0);
    ASSERT_NE(player.game(), nullptr);
    player.game()->level().setCurrent_moves(1);
    ASSERT_TRUE(solve());
    EXPECT_EQ(player.lastResult(), "fail");
    EXPECT_EQ(player.totalMoves(), 1);
}

// With graphics on the trail is drawn as a player would: one more tile every
// 0.1 s, released 0.1 s after the last, and only then counted as a move.
TEST_F(SolverTest, WithGraphicsATrailGrowsATileATimeBeforeItIsReleased) {
    base::Random::shared().seed(3);
    drawn();
    game::Solver& player = makeSolver();
    player.start(contentLevel(2), 7, 3);
    ASSERT_NE(player.game(), nullptr);
    auto* input = dynamic_cast<game::PlayerInput*>(&player.game()->playerInput());
    ASSERT_NE(input, nullptr);

    int elapsed = 0;
    std::vector<int> joined;  // when each tile joined the chain
    input->snake().signalOnAdd.add(this, [&](const game::GridTilePtr&, const game::GridTilePtr&) {
        if (player.totalMoves() == 0) joined.push_back(elapsed);
    });
    while (player.totalMoves() == 0 && elapsed < 60000) {
        player.onTick(FRAME);
        device.advance(FRAME);
        elapsed += FRAME;
    }
    ASSERT_EQ(player.totalMoves(), 1);
    ASSERT_GE(joined.size(), 3u);
    for (std::size_t k = 1; k < joined.size(); ++k)
        EXPECT_GE(joined[k] - joined[k - 1], game::Solver::SLOW_STEP_MS - FRAME);
    // Released, and counted, 0.1 s after the last tile joined.
    EXPECT_GE(elapsed - joined.back(), game::Solver::SLOW_STEP_MS - FRAME);
}

// A board that takes no chain ends the game at once with its summary: no
// move is counted and the solver does not wait for a turn that never comes.
TEST_F(SolverTest, ABoardWithoutAChainEndsTheGameWithoutAMove) {
    base::Random::shared().seed(3);
    game::Solver& player = makeSolver();
    player.start(contentLevel(2), 0, 0);
    ASSERT_NE(player.game(), nullptr);
    auto* input = dynamic_cast<game::PlayerInput*>(&player.game()->playerInput());
    ASSERT_NE(input, nullptr);
    // Heard before the solver (newest first): no two touching tiles share a colour.
    player.game()->signalOnEnemyOrdersFinished.add(this, [input] {
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < 7; ++c) {
                if (game::GridTilePtr tile = input->grid().getTileOnPosition(r, c, 0))
                    tile->changeColor(5 + (r + 2 * c) % 5);
            }
        }
    });
    ASSERT_TRUE(solve(2000)) << "the solver waits for a chain that cannot come";
    EXPECT_EQ(player.totalMoves(), 0);
    EXPECT_EQ(doneSignals, 1);
    EXPECT_EQ(player.game(), nullptr);
    EXPECT_NE(out.str().find("\nKoniec hry.\n\nPocet tahov: 0\nCelkovy damage: 0\n"), std::string::npos) << out.str();
}

// Started from the developer overlay the solver is no solver run: the guided
// boards of level 1 take only their own cells, and a longest trail elsewhere is
// no move. The game ends there instead of waiting for a turn.
TEST_F(SolverTest, ATrailTheLevelRefusesEndsTheGame) {
    core::Switches::isSOLVER = false;
    game::Solver& player = makeSolver();
    player.start(contentLevel(1), 0, 0);
    ASSERT_TRUE(solve(5000));
    EXPECT_NE(out.str().find("No chain left on the board."), std::string::npos) << out.str();
    EXPECT_EQ(doneSignals, 1);
}

// The game system keeps only its newest solver: the one it drops takes its game along.
TEST_F(SolverTest, ADroppedSolverEndsItsGame) {
    game::Solver& player = makeSolver();
    player.start(contentLevel(2), 0, 0);
    const base::Ref<game::Game> running = player.game();
    ASSERT_NE(running.live(), nullptr);
    makeSolver();
    EXPECT_EQ(running.live(), nullptr);
}

TEST(SolverSummary, CountsMovesDamageAndTheAverage) {
    struct Case {
        int moves;
        int damage;
        double seconds;
        const char* average;
        const char* duration;
    };
    for (const Case& c : {Case{0, 0, 0.2, "NaN", "0"}, Case{3, 10, 1.5, "3", "2"}, Case{2, 5, 2.49, "3", "2"},
                          Case{4, 10, 0, "3", "0"}}) {
        const std::string text = game::Solver::summary(false, c.moves, c.damage, c.seconds);
        EXPECT_EQ(text, "\nPocet tahov: " + std::to_string(c.moves) + "\nCelkovy damage: " + std::to_string(c.damage) +
                            "\nPriemerny pocet damagu na tah: " + c.average + "\n\nTrvanie " + c.duration +
                            " sekund.\n");
    }
    EXPECT_EQ(game::Solver::summary(true, 1, 1, 0).rfind("\nKoniec hry.\n\nPocet tahov: 1", 0), 0u);
}

}  // namespace
}  // namespace partstest
