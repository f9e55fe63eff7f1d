// How long a move keeps the board from the player, phase by phase, on the
// shipped levels with the graphics logic running (units fly, germs spit, the
// board's refills step on the ticks) and nothing drawn. Time is the game's own:
// frames come at 60 a second and the application's timer turns them into ticks
// as the program does, so a tick carries 16.67 ms or more, and tweens on the
// library's clock advance by the frame.
//
// Every wait of the turn cycle is one of these: the release's tile after tile
// (100 ms each, 500 ms after an activator), the units' flight, the goal show
// (880 ms), the refill's arming (200 ms) and its steps (3 ticks each), the
// orders wait (500 ms), the germs' board actions and spits, the second refill.
// Nothing else may hold the board: each phase must start on the tick the one
// before it ends, and the board must take a chain on the tick it opens.
//
// QUILLOMAR_PACE_TABLE names a file that receives the table of phases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../../tools/level_report/PhoneScreen.h"
#include "RealLevelFixture.h"
#include "base/Random.h"
#include "base/Tween.h"
#include "core/AppTimer.h"
#include "core/Debug.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridRefill.h"
#include "game/grid/GridSnake.h"
#include "game/grid/GridTileEmitter.h"
#include "game/input/TutorialBoard.h"

namespace partstest {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
// The turn cycle's own waits.
constexpr double NEXT_TILE_MS = 100;
constexpr double GOAL_SHOW_MS = 880;
constexpr double ARMING_MS = 200;
constexpr int TICKS_PER_STEP = 3;
constexpr double ORDERS_WAIT_MS = 500;

// What one move took, in game milliseconds from its release.
struct Pace {
    int level = 0;
    int chain = 0;
    int sent = 0;  // tiles the release queued: the chain, what its boosts took, its rewards
    bool activator = false;
    double lastTileSent = -1;
    double battleWouldEnd = -1;  // no wave owed anything and the emitter was idle
    double goalShow = -1;
    double battleEnd = -1;
    double refill1Start = -1;
    double refill1Armed = -1;
    double refill1End = -1;
    int refill1Ticks = 0;  // ticks from the arming's end to the report
    double spitsStart = -1;
    double spitsEnd = -1;
    double refill2Start = -1;
    double refill2Armed = -1;
    double refill2End = -1;
    int refill2Ticks = 0;
    double open = -1;  // or the level's end, when the move won it
    bool won = false;
    bool taken = false;      // a chain pressed on the tick it opened went into battle
    std::vector<int> ticks;  // the length of every tick of the move
};

class TurnPace : public RealLevelFixture {
protected:
    void SetUp() override {
        RealLevelFixture::SetUp();
        game::Grid::onResize(screen);
        core::Debug::setOutput([this](const std::string& p_line) { onLine(p_line); });
    }
    void TearDown() override {
        core::Debug::setOutput(nullptr);
        played = nullptr;
        layers = nullptr;
        base::Reaper::collect();
        core::Switches::isGRAPHIC_ON = false;
        RealLevelFixture::TearDown();
    }

    // The level as the game system builds it, with the graphics logic on.
    game::Game& start(int p_level, std::uint64_t p_seed) {
        core::Switches::isGRAPHIC_ON = true;
        base::Random::shared().seed(p_seed);
        played = nullptr;
        running = nullptr;
        layers = nullptr;
        const auto definition = contentLevel(p_level);
        game::ProgressLevel* record = progress->levels().getLevel(definition->id_def());
        running = base::makeOwned<game::GameLevel>(definition, *record, *progress);
        running->initConditions();
        running->setBoosts({1, 1, 1, 1, 1});
        layers = base::makeOwned<game::GraphicContainers>(render, nullptr, nullptr);
        played = base::makeOwned<game::Game>();
        game::Game::Setup setup;
        setup.context.screen = &screen;
        setup.context.renderSystem = &render;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = running.get();
        setup.context.containers = layers.get();
        setup.parts = &parts;
        played->initialize(setup);
        running->setCurrent_moves(running->moves());
        played->signalOnMovesOffered.add(this, &TurnPace::declineMoves);
        played->signalOnGoalCompleted.add(this, &TurnPace::onGoalShow);
        input().signalOnStartBattle.add(this, &TurnPace::onRelease);
        return *played;
    }

    // One frame of the program: the library's clock moves on, and the
    // application's timer gives a tick once 16.67 ms have passed since the last.
    void frame() {
        m_frameClock += FRAME_MS;
        base::TweenClock::shared().advance(FRAME_MS / 1000);
        const auto clock = static_cast<long long>(m_frameClock);
        const long long elapsed = clock - m_lastTick;
        if (static_cast<double>(elapsed) < core::AppTimer::PERIOD) return;
        m_lastTick = clock;
        m_now = static_cast<double>(clock);
        if (m_pace) m_pace->ticks.push_back(static_cast<int>(elapsed));
        played->onTick(static_cast<int>(elapsed));
        observe();
    }

    // Frames until the board opens or the level ends.
    bool untilOpen(int p_frames = 60 * 60) {
        for (int k = 0; k < p_frames; ++k) {
            if (played->finished() || !played->locked()) return true;
            frame();
        }
        return false;
    }

    // Draws the chain as a finger does and follows its move until the board
    // opens again; then presses a chain at once to see that it is taken.
    std::optional<Pace> move(const std::vector<game::GridTilePtr>& p_chain) {
        Pace pace;
        pace.level = running->id();
        pace.chain = static_cast<int>(p_chain.size());
        m_pace = &pace;
        m_release = m_now;
        m_emitting = false;
        m_state = input().state();
        m_armed = false;
        drawChain(p_chain);
        if (!m_released) {
            m_pace = nullptr;
            return std::nullopt;
        }
        m_released = false;
        m_emitting = input().armyEmitter().emitting();
        if (!m_emitting) pace.lastTileSent = 0;
        const bool opened = untilOpen();
        m_pace = nullptr;
        if (!opened) return std::nullopt;
        pace.open = m_now - m_release;
        pace.won = played->finished();
        pace.taken = !pace.won && chainTakenNow();
        return pace;
    }

    // A three-tile chain pressed now goes into battle; the board is put back
    // as it was, since the chain is drawn only to be let go below three.
    bool chainTakenNow() {
        const auto trail = input().findLongestTrail(0);
        if (trail.size() < 3) return false;
        played->onMouseDown(trail[0]->icon_x(), trail[0]->icon_y());
        played->onMouseMove(trail[1]->icon_x(), trail[1]->icon_y());
        played->onMouseMove(trail[2]->icon_x(), trail[2]->icon_y());
        const bool held = input().snake().size() == 3;
        // Back to two tiles, and let go: the chain is rolled back.
        played->onMouseMove(trail[1]->icon_x(), trail[1]->icon_y());
        played->onMouseUp(trail[1]->icon_x(), trail[1]->icon_y());
        return held && input().snake().size() == 0 && !played->locked();
    }

    // The first boards of the first levels take their first press only on the
    // cells the doctor's hand shows.
    std::vector<game::GridTilePtr> guidedChain() {
        const game::TutorialBoard* board = game::TutorialBoard::find(running->id(), played->gameTurn().generateStep);
        std::vector<game::GridTilePtr> chain;
        if (board == nullptr) return chain;
        for (const auto& [r, c] : board->cells) chain.push_back(input().grid().grid()[r][c]);
        return chain;
    }

    void observe() {
        if (m_pace == nullptr) return;
        Pace& pace = *m_pace;
        const double at = m_now - m_release;
        game::PlayerInput& in = input();
        const bool emitting = in.armyEmitter().emitting();
        if (m_emitting && !emitting) pace.lastTileSent = at;
        m_emitting = emitting;
        const game::iPlayerInput::State state = in.state();
        const bool first = in.generating_phase() == game::iPlayerInput::Phase::First;
        using State = game::iPlayerInput::State;
        if (m_state == State::Running && state != State::Running) pace.battleEnd = at;
        if (m_state != State::Generating && state == State::Generating) {
            (first && pace.refill1Start < 0 ? pace.refill1Start : pace.refill2Start) = at;
            m_armed = false;
        }
        if (state == State::Generating || (m_state == State::Generating && state != State::Generating)) {
            const bool second = pace.refill2Start >= 0;
            if (!m_armed && in.refill().timeToGenerate() == 0) {
                m_armed = true;
                (second ? pace.refill2Armed : pace.refill1Armed) = at;
            } else if (m_armed) {
                ++(second ? pace.refill2Ticks : pace.refill1Ticks);
            }
        }
        if (pace.battleWouldEnd < 0 && state == State::Running && !emitting && noWaveOwes()) {
            pace.battleWouldEnd = at;
        }
        m_state = state;
    }

    bool noWaveOwes() {
        for (const auto& wave : played->enemyGroups()) {
            if (wave && wave->active()) return false;
        }
        return true;
    }

    void onLine(const std::string& p_line) {
        if (m_pace == nullptr) return;
        Pace& pace = *m_pace;
        const double at = m_now - m_release;
        if (p_line.find("generating finished") != std::string::npos) {
            (p_line.find("first") != std::string::npos ? pace.refill1End : pace.refill2End) = at;
        }
        if (p_line.find("EnemyOrders START") != std::string::npos) pace.spitsStart = at;
        if (p_line.find("EnemyOrdersFinished, first") != std::string::npos) pace.spitsEnd = at;
    }

    void onRelease(const game::FormationList& p_snake, const game::FormationList& p_army,
                   const game::FormationList& p_rewards, bool) {
        m_released = true;
        if (m_pace == nullptr) return;
        m_pace->sent = static_cast<int>(p_snake.size() + p_army.size() + p_rewards.size());
        // A boost may be an activator, whose next tile waits longer.
        for (const auto* list : {&p_snake, &p_army}) {
            for (const game::BattleFormation& formation : *list) m_pace->activator |= formation.id_boost != 0;
        }
    }
    void onGoalShow() {
        if (m_pace != nullptr) m_pace->goalShow = m_now - m_release;
    }

    report::PhoneScreen screen;
    core::DummyRenderSystem render;
    base::Owned<game::GraphicContainers> layers;
    double m_frameClock = 0;
    long long m_lastTick = 0;
    double m_now = 0;
    double m_release = 0;
    Pace* m_pace = nullptr;
    bool m_released = false;
    bool m_emitting = false;
    bool m_armed = false;
    game::iPlayerInput::State m_state = game::iPlayerInput::State::Generate;
};

std::string row(const Pace& p_pace) {
    std::ostringstream out;
    const auto ms = [](double p_value) {
        return p_value < 0 ? std::string("-") : std::to_string(std::lround(p_value));
    };
    out << "| " << p_pace.level << " | " << p_pace.chain << " (" << p_pace.sent << ") | " << ms(p_pace.lastTileSent)
        << " | " << ms(p_pace.battleWouldEnd) << " | " << ms(p_pace.goalShow) << " | " << ms(p_pace.battleEnd) << " | "
        << ms(p_pace.refill1Start) << " | " << ms(p_pace.refill1Armed) << " | " << ms(p_pace.refill1End) << " ("
        << p_pace.refill1Ticks << ") | " << ms(p_pace.spitsStart) << " | " << ms(p_pace.spitsEnd) << " | "
        << ms(p_pace.refill2Start) << " | " << ms(p_pace.refill2Armed) << " | " << ms(p_pace.refill2End) << " ("
        << p_pace.refill2Ticks << ") | " << ms(p_pace.open) << (p_pace.won ? " (won)" : "") << " |";
    return out.str();
}

// Each phase starts on the tick the one before it ends, and lasts what the
// turn cycle gives it; the board takes a chain on the tick it opens.
void expectNoExtraWait(const Pace& p_pace) {
    SCOPED_TRACE("level " + std::to_string(p_pace.level) + ", " + std::to_string(p_pace.chain) + " tiles");
    ASSERT_FALSE(p_pace.ticks.empty());
    const double tick = *std::max_element(p_pace.ticks.begin(), p_pace.ticks.end());
    const double gaps = p_pace.sent - 1;
    if (!p_pace.activator) {
        // Tile after tile, 100 ms apart; what a tick overshoots is dropped.
        EXPECT_GE(p_pace.lastTileSent, gaps * NEXT_TILE_MS);
        EXPECT_LE(p_pace.lastTileSent, gaps * (NEXT_TILE_MS + tick));
    }
    // The watch ends the battle on the tick after the last wave is paid, or
    // when the goal show is over.
    const double paid =
        p_pace.goalShow >= 0 ? std::max(p_pace.battleWouldEnd, p_pace.goalShow + GOAL_SHOW_MS) : p_pace.battleWouldEnd;
    EXPECT_LE(p_pace.battleEnd - paid, tick);
    EXPECT_LE(p_pace.refill1Start - p_pace.battleEnd, tick);
    EXPECT_GE(p_pace.refill1Armed - p_pace.refill1Start, ARMING_MS);
    EXPECT_LE(p_pace.refill1Armed - p_pace.refill1Start, ARMING_MS + tick);
    // A step every third tick from the one that ends the arming; the last one rests.
    EXPECT_EQ((p_pace.refill1Ticks + 1) % TICKS_PER_STEP, 0) << p_pace.refill1Ticks;
    if (p_pace.spitsStart >= 0) {
        // The report's own tick counts toward the orders wait.
        EXPECT_GE(p_pace.spitsStart - p_pace.refill1End, ORDERS_WAIT_MS - tick);
        EXPECT_LE(p_pace.spitsStart - p_pace.refill1End, ORDERS_WAIT_MS);
        EXPECT_EQ(p_pace.refill2Start, p_pace.spitsEnd);
    } else if (p_pace.won) {
        // A won level skips the orders: the second refill follows at once.
        EXPECT_EQ(p_pace.refill2Start, p_pace.refill1End);
    }
    EXPECT_GE(p_pace.refill2Armed - p_pace.refill2Start, ARMING_MS);
    EXPECT_LE(p_pace.refill2Armed - p_pace.refill2Start, ARMING_MS + tick);
    EXPECT_EQ((p_pace.refill2Ticks + 1) % TICKS_PER_STEP, 0) << p_pace.refill2Ticks;
    EXPECT_EQ(p_pace.open, p_pace.refill2End) << "the board opens when its second refill comes to rest";
    if (!p_pace.won) {
        EXPECT_TRUE(p_pace.taken) << "a chain pressed as the board opens is taken";
    }
}

// A three-tile chain on levels 1 (its guided first board), 5 and 12, and a
// nine-tile one on the first board of levels 5 and 12 that holds one.
TEST_F(TurnPace, AMoveWaitsOnlyForItsPhases) {
    std::vector<Pace> paces;
    for (const int level : {1, 5, 12}) {
        bool three = false;
        bool nine = false;
        for (std::uint64_t seed = 1; seed <= 20 && !nine; ++seed) {
            start(level, seed);
            ASSERT_TRUE(untilOpen()) << "level " << level;
            // A short chain until the board holds a long one, while the level lasts.
            for (int moves = 0; moves < 8 && !nine && !played->finished(); ++moves) {
                auto trail = guidedChain();
                if (trail.empty()) trail = input().findLongestTrail(0);
                ASSERT_GE(trail.size(), 3u);
                const bool guided = !guidedChain().empty();
                const std::size_t length = three && !guided && trail.size() >= 9 ? 9 : 3;
                trail.resize(length);
                const auto pace = move(trail);
                if (!pace) break;
                if (length == 9 || !three) {
                    expectNoExtraWait(*pace);
                    paces.push_back(*pace);
                }
                three = true;
                nine = nine || length == 9;
            }
        }
        EXPECT_TRUE(three) << "level " << level;
        // The first level is won on its third board, which never holds nine of a colour.
        if (level != 1) {
            EXPECT_TRUE(nine) << "level " << level;
        }
    }
    if (const char* path = std::getenv("QUILLOMAR_PACE_TABLE")) {
        std::ofstream table(path);
        for (const Pace& pace : paces) table << row(pace) << "\n";
    }
}

}  // namespace
}  // namespace partstest
