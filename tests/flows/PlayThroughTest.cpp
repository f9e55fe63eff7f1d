// The whole game played by taps and drags as a new player would, from empty
// storage: the intro, the guide, every level the catalogue holds in the order
// of the map (up to the last level of the fourth disease), with boxes, cards
// and the doctors' training on the way as the guide asks, and the game quit and
// started again between levels. No picture, clip or text may be missing and no
// error may show but the unreachable server's. A shorter road is played online
// against a stand-in game server, and as the canvas build in its page.
//
// The whole road to the map's end takes minutes, so by default the first road
// stops after the guide's visits to the cards and doctors screens and the
// first restarts; QUILLOMAR_WHOLE_ROAD=1 plays it on to the map's end. The
// virtual device seeds the random source, so both roads replay exactly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "core/platform/Platform.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/progress/ProgressCards.h"
#include "game/progress/ProgressDoctor.h"
#include "game/progress/ProgressDoctors.h"
#include "support/FakeServer.h"
#include "support/ServerPeer.h"

namespace flows {
namespace {

using support::FakeServer;
using support::GameDriver;
using support::Reply;
using Json = nlohmann::ordered_json;

// The map ends with the fourth disease.
constexpr int LAST_MAP_LEVEL = 90;
// Where the default road ends: past the guided cards and doctors visits, the
// first training and a restart.
constexpr int SHORT_ROAD_LEVELS = 8;
// The game is quit and started again after this many levels.
constexpr int LEVELS_PER_START = 4;
// The online and canvas roads.
constexpr int ONLINE_LEVELS = 3;

// The levels the catalogue holds, from level 1 on without a gap, up to the map's end.
int lastLevelInCatalogue(const std::string& p_contentRoot) {
    int last = 0;
    for (int disease = 1; disease <= game::LevelDefinitions::LAST_DISEASE; ++disease) {
        for (int level = last + 1; level <= game::LevelDefinitions::lastLevelOf(disease); ++level) {
            if (level > LAST_MAP_LEVEL) return last;
            const std::string path =
                p_contentRoot + "/definitions/" + game::LevelDefinitions::levelPath(disease, level);
            if (!std::filesystem::exists(path)) return last;
            last = level;
        }
    }
    return last;
}

// Whether the road is played to the map's end.
bool wholeRoad() {
    const char* value = std::getenv("QUILLOMAR_WHOLE_ROAD");
    return value != nullptr && *value != '\0' && std::string(value) != "0";
}

// Plays levels p_from to p_to, quitting and starting again every few levels.
// Where the guide points past the map, the player follows it and may win
// more than one level before the map is his again.
void playRoad(GameDriver& p_driver, Player& p_player, int p_from, int p_to) {
    int started = p_from - 1;
    std::size_t told = p_player.results().size();
    for (int level = p_from; level <= p_to; level = p_player.completedLevel() + 1) {
        ASSERT_TRUE(p_player.playOn(level)) << "level " << level;
        const int reached = p_player.completedLevel();
        // The long road tells how far it has come, and how long each level took.
        if (wholeRoad()) {
            for (; told < p_player.results().size(); ++told) {
                const auto& [id, result] = p_player.results()[told];
                const Player::LevelPlay& play = p_player.plays()[told];
                std::fprintf(stderr, "road: level %d %s in %d frames, %d turns, the slowest %d frames\n", id,
                             result.c_str(), play.frames, play.turns, play.slowestTurnFrames);
            }
            std::fprintf(stderr, "road: level %d won\n", reached);
        }
        p_player.expectWhole("level " + std::to_string(reached));
        if (reached / LEVELS_PER_START == started / LEVELS_PER_START || reached >= p_to) continue;
        started = reached;
        p_driver.advance(1000);
        p_driver.relaunch();
        ASSERT_TRUE(p_driver.waitForStartUp());
        ASSERT_EQ(p_player.completedLevel(), reached) << "the save holds the road so far";
    }
}

TEST(PlayThrough, ANewPlayerPlaysOnThroughTheMapWithRestartsInBetween) {
    GameDriver driver;
    Player player(driver);
    const int last = lastLevelInCatalogue(driver.device().contentRoot());
    ASSERT_GE(last, 1) << "no level files in " << driver.device().contentRoot();
    ASSERT_TRUE(player.endIntro());
    const int road = wholeRoad() ? last : std::min(last, SHORT_ROAD_LEVELS);
    playRoad(driver, player, 1, road);
    if (HasFatalFailure()) return;
    EXPECT_EQ(player.completedLevel(), road);
    EXPECT_GE(player.boxesOpened(), 1);
    for (const auto& [level, result] : player.results()) {
        EXPECT_TRUE(result == "win" || result.starts_with("fail")) << "level " << level << " ended " << result;
    }
    if (road >= gui::Tutorial::FIRST_CARD_LEVEL) {
        EXPECT_GE(player.progress()->cards().cards().size(), 1U) << "the guide's card was opened";
    }
    int trained = 0;
    for (const auto& doctor : player.progress()->doctors().doctors()) trained += doctor->level() > 1 ? 1 : 0;
    if (road > gui::Tutorial::UPGRADE_DOCTOR_LEVEL) {
        EXPECT_GE(trained, 1) << "the guide's first training was paid";
    }
}

// The player quits in the middle of a level whose board holds obstacles and
// starts again: the board goes before the layers that show it (a board torn
// down after them once logged its pictures' nodes as already disposed), and
// the map comes back with the progress the level left untouched.
TEST(PlayThrough, QuittingDuringALevelTakesItsBoardDownBeforeItsLayers) {
    GameDriver::Options options;
    options.prepare = veteranSave;
    GameDriver driver(options);
    Player player(driver);
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.playOn(player.completedLevel()));
    const int completed = player.completedLevel();
    ASSERT_TRUE(player.tapLevel(completed + 1));
    gui::SelectBoostsPopup* choice = nullptr;
    ASSERT_TRUE(driver.waitUntil(
        [&] {
            for (const auto& element : player.gui()->elements()) {
                auto* popup = dynamic_cast<gui::SelectBoostsPopup*>(element.get());
                if (popup != nullptr && popup->active()) choice = popup;
            }
            return choice != nullptr;
        },
        Player::PATIENCE_FRAMES));
    driver.advance(1000);
    ASSERT_TRUE(driver.tapOn(*choice->playButton()->container()));
    ASSERT_TRUE(player.waitForLevel(completed + 1));
    game::Game* level = player.game()->game();
    auto* input = dynamic_cast<game::PlayerInput*>(&level->playerInput());
    ASSERT_NE(input, nullptr);
    // The first turn has placed the germs' orders and waits for a chain.
    ASSERT_TRUE(
        driver.waitUntil([&] { return !level->locked() && input->state() == game::iPlayerInput::State::Waiting; },
                         Player::PATIENCE_FRAMES));
    int obstacles = 0;
    for (int row = 0; row < game::Grid::HEIGHT; ++row) {
        for (int column = 0; column < game::Grid::WIDTH; ++column) {
            obstacles += input->grid().getObstacle(row, column) != nullptr ? 1 : 0;
        }
    }
    ASSERT_GT(obstacles, 0) << "the level shows its obstacles";

    driver.relaunch();
    EXPECT_FALSE(driver.logged("already disposed"));
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(player.playOn(completed));
    EXPECT_EQ(player.completedLevel(), completed);
}

// The canvas build, inside its page, with no social user handed in: the road
// starts as on a device.
TEST(PlayThrough, TheCanvasBuildInItsPagePlaysTheFirstLevels) {
    GameDriver::Options options;
    options.parameters = {{"PLATFORM", "1"}};
    options.prepare = [](support::VirtualDevice& p_device) { p_device.scriptedNative().pageBridge().on = true; };
    GameDriver driver(options);
    Player player(driver);
    ASSERT_TRUE(player.endIntro());
    EXPECT_TRUE(core::Platform::IS_PLATFORM_FB());
    playRoad(driver, player, 1, ONLINE_LEVELS);
    if (HasFatalFailure()) return;
    EXPECT_EQ(player.completedLevel(), ONLINE_LEVELS);
}

TEST(PlayThrough, OnlineTheFirstLevelsArePlayedAndTheProgressReachesTheServer) {
    FakeServer server;
    support::ServerPeer peer;
    peer.attach(server);
    GameDriver::Options options;
    options.parameters = {
        {"SERVER_URL", server.gameUrl()}, {"API_URL", server.apiUrl()}, {"STATS_URL", server.statsUrl()}};
    GameDriver driver(options);
    Player player(driver);
    ASSERT_TRUE(player.endIntro());
    EXPECT_TRUE(driver.application()->network()->connected());
    playRoad(driver, player, 1, ONLINE_LEVELS);
    if (HasFatalFailure()) return;
    EXPECT_EQ(player.completedLevel(), ONLINE_LEVELS);
    const bool synced = driver.waitUntil([&] {
        const auto account = peer.account(std::stoi(core::Session::PID()));
        return account && account->progress.value("last_level", 0) == ONLINE_LEVELS;
    });
    EXPECT_TRUE(synced) << "the won levels were sent to the server";
    peer.expectNoViolations();
}

}  // namespace
}  // namespace flows
