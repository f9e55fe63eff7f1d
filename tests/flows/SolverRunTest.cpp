// The whole game in solver mode on a returning player's save: it plays the
// handed-in level with no window and ends, and nobody is there to see the map,
// so nothing of the interface opens, is reported or changes the progress.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FaultPlay.h"
#include "support/ContentLevel.h"

namespace {

using support::GameDriver;

// The statistics events the game logs as it queues them: "[Stats] " + action + ": " + data.
std::vector<nlohmann::json> queuedStats(const GameDriver& p_driver) {
    constexpr std::string_view MARK = "[Stats] stats:act_client: ";
    std::vector<nlohmann::json> events;
    for (const std::string& line : p_driver.log()) {
        const std::size_t at = line.find(MARK);
        if (at == std::string::npos) continue;
        events.push_back(nlohmann::json::parse(line.substr(at + MARK.size()), nullptr, false));
    }
    return events;
}

// A player past the daily reward's and the offer's levels, young enough that
// the map's and its screens' events are reported.
constexpr int SAVED_LEVEL = 10;
void youngSave(support::VirtualDevice& p_device) {
    flows::veteranSave(p_device);
    p_device.memoryStore().setItem("last_level", flows::storeItem(std::to_string(SAVED_LEVEL)));
    p_device.memoryStore().commit();
}

TEST(SolverRun, PlaysTheLevelWithoutOpeningReportingOrSavingAnythingOfTheInterface) {
    GameDriver::Options options;
    options.graphics = false;
    options.prepare = youngSave;
    // Outside production, where the developer panel would start with the map.
    options.parameters = {
        {"IS_SOLVER", "1"}, {"LEVEL", support::packedContentLevel(2)}, {"ENVIRONMENT", "development"}};
    GameDriver driver(options);
    const std::map<std::string, std::string> saved = driver.device().memoryStore().committed();

    // It ends by itself once its game is over.
    ASSERT_TRUE(driver.waitUntil([&] { return driver.device().quitStatus().has_value(); }, 60 * 120));
    EXPECT_EQ(driver.device().quitStatus(), 0);

    for (const std::string& line : driver.log()) {
        EXPECT_EQ(line.find("[ERROR]"), std::string::npos) << line;
        EXPECT_EQ(line.find("[WARNING]"), std::string::npos) << line;
        EXPECT_EQ(line.find("game:act_sync"), std::string::npos) << line;
    }
    // Only the start-up's own stages are reported; the interface reports nothing.
    for (const nlohmann::json& event : queuedStats(driver)) {
        ASSERT_TRUE(event.is_object());
        if (event.value("action", "") != "ui") continue;
        EXPECT_EQ(event["data"].value("stage_category", ""), "load") << event.dump();
    }
    gui::GUISystem* gui = flows::guiOf(driver);
    ASSERT_NE(gui, nullptr);
    for (const auto& element : gui->elements()) {
        EXPECT_TRUE(element.get() == gui->menuScreen() || !element->active()) << typeid(*element).name();
    }
    // The save holds what it held, the interface's one-time flags too; only the
    // statistics start their own count.
    std::map<std::string, std::string> after = driver.device().memoryStore().committed();
    after.erase("stats_id");
    EXPECT_EQ(after, saved);
}

}  // namespace
