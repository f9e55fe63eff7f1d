/*
 * Drives the definitions system and its loader over scripted HTTP and checks what is requested, in
 * what order, and what remains after success, failure or destroy. The system tests share one path:
 * set switches and routes, call init with the address, tick until loaded or out of ticks, then
 * read the requests, catalogues and collected log. The level tests use a loader on its own and
 * tell its outcomes apart by counting signals. Replies come only while the device runs frames, so
 * a test decides when a pending request is answered.
 */
#include "game/definitions/DefinitionsSystem.h"

#include <gtest/gtest.h>

#include <regex>

#include "DefinitionsFixture.h"

namespace {

using game::DefinitionsSystem;
using gametest::ADDRESS;
using gametest::answer;
using gametest::VERSION_QUERY;

// The members are public because each test body is a subclass: naming
// &DefinitionsSystemTest::onBuilt from there would not compile if the handler were protected.
class DefinitionsSystemTest : public gametest::DefinitionsFixture {
public:
    // A count rather than a flag, so that a second build would show up as 2.
    int built = 0;
    void onBuilt() { ++built; }
};

TEST_F(DefinitionsSystemTest, ProductionParsesCompiledInCopiesThreeAPerTickAndFetchesTheRest) {
    serveShippedFiles();
    DefinitionsSystem system(device.http());
    system.signalOnDefinitionsLoaded().add(this, &DefinitionsSystemTest::onBuilt);
    system.init(ADDRESS);
    EXPECT_TRUE(device.scriptedHttp().requests().empty());  // army, assets, boost_grades: compiled in
    // The ticks are called directly, with no frames run in between, so the request sent by the
    // third one stays unanswered and the fourth can show that the system waits for it.
    system.onTick();                                        // 4-6
    system.onTick();                                        // 7-9
    system.onTick();                                        // 10, 11, then daily_reward goes out
    ASSERT_EQ(device.scriptedHttp().requests().size(), 1u);
    // The routes are registered without a query and still answer these URLs, so the version part
    // plays no role in finding the reply.
    EXPECT_EQ(device.scriptedHttp().requests()[0].url, std::string(ADDRESS) + "daily_reward" + VERSION_QUERY);
    system.onTick();  // nothing: the reply has not come
    EXPECT_EQ(device.scriptedHttp().requests().size(), 1u);

    tickUntilLoaded(system);
    ASSERT_TRUE(system.loaded());
    EXPECT_EQ(built, 1);
    // Two requests in total: daily_reward and prerequisites are the files that production fetches,
    // and they go out one after the other.
    ASSERT_EQ(device.scriptedHttp().requests().size(), 2u);
    EXPECT_EQ(device.scriptedHttp().requests()[1].url, std::string(ADDRESS) + "prerequisites" + VERSION_QUERY);
    system.onTick();  // after the build nothing more happens
    EXPECT_EQ(built, 1);
}

TEST_F(DefinitionsSystemTest, DevelopmentFetchesEveryFileWithItsOwnFreshQuery) {
    // Has to be set before init, which already starts on the first files. The fixture resets the
    // switches around each test, so the value does not leak.
    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    device.setEpoch(1'700'000'000);
    serveShippedFiles();
    DefinitionsSystem system(device.http());
    system.init(ADDRESS);
    tickUntilLoaded(system, 200);
    ASSERT_TRUE(system.loaded());
    const auto& requests = device.scriptedHttp().requests();
    ASSERT_EQ(requests.size(), DefinitionsSystem::fileNames().size());
    // With the clock set above, a query reads 13.9.5.5029.1700000000 and then one to four more
    // digits, whose value is left open.
    const std::regex fresh(R"(\.xml\?v=13\.9\.5\.5029\.1700000000\d{1,4}$)");
    // The request at index i must be for the name at index i, so this loop fixes the order of
    // fetching as well as its completeness.
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const std::string& url = requests[i].url;
        // rfind with position 0 can match only at the very start, so a result of 0 means the URL
        // begins with this text.
        EXPECT_EQ(url.rfind(std::string(ADDRESS) + DefinitionsSystem::fileNames()[i] + ".xml?v=", 0), 0u) << url;
        EXPECT_TRUE(std::regex_search(url, fresh)) << url;
    }
}

TEST_F(DefinitionsSystemTest, TheSecondSetReadsNoCompiledInCopy) {
    // ENVIRONMENT keeps its reset value, under which the first test saw compiled-in copies used,
    // so fetching everything here is due to this switch alone.
    core::Switches::AB = true;
    serveShippedFiles();
    DefinitionsSystem system(device.http());
    system.init(ADDRESS);
    tickUntilLoaded(system, 200);
    EXPECT_TRUE(system.loaded());
    EXPECT_EQ(device.scriptedHttp().requests().size(), DefinitionsSystem::fileNames().size());
}

TEST_F(DefinitionsSystemTest, AMalformedFileIsRefusedByNameAndNothingIsBuilt) {
    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    // The reply itself succeeds with status 200; its text ends inside open tags, so the failure
    // arises in parsing and not in fetching.
    device.scriptedHttp().route(std::string(ADDRESS) + "boxes.xml", answer("<config><boxes><box id=\"1\">"));
    serveShippedFiles();  // later routes do not override the broken one
    DefinitionsSystem system(device.http());
    system.signalOnDefinitionsLoaded().add(this, &DefinitionsSystemTest::onBuilt);
    system.init(ADDRESS);
    // The data never becomes ready, so this call runs through all 200 ticks, enough for every file
    // to be asked for.
    tickUntilLoaded(system, 200);
    EXPECT_FALSE(system.loaded());
    EXPECT_EQ(built, 0);
    EXPECT_EQ(system.boxDefinitions(), nullptr);
    // One line reports the failed parse and another the refused build. Each must occur exactly
    // once, so later ticks may not repeat them.
    EXPECT_EQ(lines("[CRITICAL] problem s parsovanim XML: boxes").size(), 1u);
    EXPECT_EQ(lines("no game data without: boxes").size(), 1u);
    // The broken file still counted towards its batch: the rest were all asked for.
    EXPECT_EQ(device.scriptedHttp().requests().size(), DefinitionsSystem::fileNames().size());
}

TEST_F(DefinitionsSystemTest, AFileThatCannotBeFetchedStopsTheQueueWithItsName) {
    // Production: the calendar is the first fetched file; nothing answers it.
    DefinitionsSystem system(device.http());
    system.init(ADDRESS);
    tickUntilLoaded(system);
    EXPECT_FALSE(system.loaded());
    EXPECT_EQ(lines("[CRITICAL] DefinitionsLoader IO_ERROR: daily_reward").size(), 1u);
    // The queue does not go on to prerequisites after a failed fetch, unlike after a malformed
    // file, where the remaining files are still requested.
    EXPECT_EQ(device.scriptedHttp().requests().size(), 1u);

    // This second system shares the device and the log with the first, so its outcome is
    // recognised by a different text: 403 gives SECURITY_ERROR, an unanswered address IO_ERROR.
    DefinitionsSystem denied(device.http());
    device.scriptedHttp().route(std::string(ADDRESS) + "daily_reward.xml", answer("", 403));
    denied.init(ADDRESS);
    tickUntilLoaded(denied);
    EXPECT_EQ(lines("[CRITICAL] DefinitionsLoader SECURITY_ERROR: daily_reward").size(), 1u);
}

TEST_F(DefinitionsSystemTest, GenericLookupsAnswerForTheirFourTypesOnly) {
    serveShippedFiles();
    DefinitionsSystem system(device.http());
    EXPECT_EQ(system.getDefinitions("doctors"), nullptr);  // before the build
    system.init(ADDRESS);
    tickUntilLoaded(system);
    ASSERT_TRUE(system.loaded());
    EXPECT_NE(system.getDefinition("payment", "11"), nullptr);
    EXPECT_EQ(system.getDefinition("doctors", "3")->id_def(), 3);
    EXPECT_EQ(system.getDefinition("powerups", "2")->id_def(), 2);
    // An id that is not a number is looked up as 0, as the log line below shows, and the result is
    // null.
    EXPECT_EQ(system.getDefinition("doctors", "x"), nullptr);
    EXPECT_EQ(lines("Missing definition id: 0 in class game::DoctorDefinitions").size(), 1u);
    // The box catalogue is built by now, but the generic lookup does not serve it;
    // boxDefinitions() is the way to it.
    EXPECT_EQ(system.getDefinition("boxes", "1"), nullptr);
    EXPECT_EQ(system.getDefinition("levels", "7"), nullptr);  // no level catalogue was plugged in
    EXPECT_EQ(system.getDefinitions("payment"), system.paymentPackageDefinitions());
}

TEST_F(DefinitionsSystemTest, TheLevelCatalogueIsMadeLastWithTheLoader) {
    serveShippedFiles();
    DefinitionsSystem system(device.http());
    bool sawEverything = false;
    // Runs during the build, inside tickUntilLoaded, and must be plugged in before that. The
    // loader it receives is the one the system already returns from loader().
    system.setLevelCatalogueFactory([&](game::DefinitionsLoader& p_loader, DefinitionsSystem& p_system) {
        sawEverything = &p_loader == p_system.loader() && p_system.dailyDefinitions() != nullptr &&
                        p_system.prerequisitesDefinitions() != nullptr && p_system.obstacleDefinitions() != nullptr;
        return std::make_unique<core::Definitions>();
    });
    system.init(ADDRESS);
    tickUntilLoaded(system);
    EXPECT_TRUE(sawEverything);
    EXPECT_NE(system.levelDefinitions(), nullptr);
    EXPECT_EQ(system.getDefinitions("levels"), system.levelDefinitions());
    // A second destroy must be harmless, and the accessors answer null afterwards instead of
    // keeping old pointers.
    system.destroy();
    system.destroy();
    EXPECT_EQ(system.levelDefinitions(), nullptr);
    EXPECT_EQ(system.configDefinition(), nullptr);
}

// Level files: every outcome reaches whoever waits, so a map never hangs on one.
class LevelFetchTest : public gametest::DefinitionsFixture {
public:
    int errors = 0;
    int documents = 0;
    int empties = 0;
    void onError() { ++errors; }
    // A level that arrives but does not parse comes through the same signal as a good one, with an
    // empty document; a failed fetch goes to onError.
    void onLevel(game::DefinitionsLoader::Document p_document) { ++(p_document ? documents : empties); }
    game::DefinitionsLoader& loader() {
        // Made on first use with both signals connected before any load, so no outcome is missed.
        // Later calls return the same loader, and the counters add up over a test.
        if (!m_loader) {
            m_loader = base::Owned<game::DefinitionsLoader>(new game::DefinitionsLoader(device.http(), ADDRESS));
            m_loader->signalOnError.add(this, &LevelFetchTest::onError);
            m_loader->signalOnLevelDefinitionLoaded.add(this, &LevelFetchTest::onLevel);
        }
        return *m_loader;
    }
    // As a member of the derived class this handle is released before the base fixture's device,
    // whose HTTP the loader was built on.
    base::Owned<game::DefinitionsLoader> m_loader;
};

TEST_F(LevelFetchTest, EveryOutcomeOfALevelFetchIsReported) {
    // The prefix stops before the last digit, so adding "1" gives level_001_001, and one digit
    // selects each of the four outcomes.
    const std::string level = std::string(ADDRESS) + "levels/001/level_001_00";
    device.scriptedHttp().route(level + "1.xml", answer("<level id=\"1\"/>"));
    device.scriptedHttp().route(level + "2.xml", answer("<level id=\"2\""));
    device.scriptedHttp().route(level + "3.xml", answer("", 403));
    device.scriptedHttp().route(level + "4.xml", answer("", 404));

    loader().loadLevel("001", "level_001_001");
    device.runFrames(2);
    // Earlier requests stay in the list, so the latest one is read from its end.
    EXPECT_EQ(device.scriptedHttp().requests().back().url, level + "1" + VERSION_QUERY);
    EXPECT_EQ(loader().currentLevel(), "001/level_001_001.xml");
    EXPECT_EQ(documents, 1);

    loader().loadLevel("001", "level_001_002");
    device.runFrames(2);
    EXPECT_EQ(empties, 1);
    EXPECT_EQ(lines("[ERROR] problem s loadnutim level XML: 001/level_001_002.xml").size(), 1u);
    EXPECT_TRUE(lines("[CRITICAL]").empty());  // a bad level does not stop the game

    loader().loadLevel("001", "level_001_003");
    device.runFrames(2);
    loader().loadLevel("001", "level_001_004");
    device.runFrames(2);
    // Both refusals raise the same signal; only the log tells a 403 from a 404.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(lines("DefinitionsLoader SECURITY_ERROR 001/level_001_003.xml").size(), 1u);
    EXPECT_EQ(lines("DefinitionsLoader IO_ERROR 001/level_001_004.xml").size(), 1u);
}

TEST_F(LevelFetchTest, ADestroyedLoaderHearsNoLateReply) {
    device.scriptedHttp().route(ADDRESS, answer("<level/>"));
    loader().loadLevel("002", "level_002_016");
    // Dropping the handle before any frame runs destroys the loader while its request is still
    // pending.
    m_loader = nullptr;
    device.runFrames(2);
    // Whatever the late reply was, one of the three counters would move if it were heard, so a sum
    // of zero covers them all.
    EXPECT_EQ(documents + empties + errors, 0);
}

}  // namespace
