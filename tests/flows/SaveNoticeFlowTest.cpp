// The player is told of trouble with the save in the shipped game: a damaged
// save kept aside and a save that does not take what is played are each told
// once, in the game's popup over the map, and never over a running level. The
// back key closes a notice, and the guide's doctor waits unseen under it.
#include <gtest/gtest.h>

#include "FaultPlay.h"
#include "Player.h"
#include "core/LocalizationSystem.h"
#include "core/SessionData.h"
#include "gui/GUISystem.h"
#include "gui/controller/SaveNotice.h"
#include "gui/popups/SaveNoticePopup.h"
#include "support/GameDriver.h"
#include "support/Pixels.h"

namespace {

using gui::SaveNotice;
using support::GameDriver;

constexpr const char* KEPT = "/home/player/.local/share/quillomar/store.db.damaged-20250314-093000";

gui::GUISystem* guiOf(GameDriver& p_driver) {
    core::Application* application = p_driver.application();
    return application != nullptr ? dynamic_cast<gui::GUISystem*>(application->guiSystem()) : nullptr;
}

gui::SaveNoticePopup* shownNotice(GameDriver& p_driver) {
    gui::GUISystem* gui = guiOf(p_driver);
    gui::SaveNoticePopup* popup = gui != nullptr ? gui->saveNotice().popup() : nullptr;
    return popup != nullptr && popup->active() ? popup : nullptr;
}

std::string trans(const char* p_key) { return core::LocalizationSystem::trans(p_key); }

// A start past the intro on a machine whose damaged save was kept aside, with
// p_trouble done to the store.
GameDriver::Options afterADamagedSave(void (*p_trouble)(support::MemorySecureStore&)) {
    GameDriver::Options options;
    options.prepare = [p_trouble](support::VirtualDevice& p_device) {
        core::SessionData::init(p_device.files());
        core::SessionData::save("was_intro", "1");
        p_device.memoryStore().setKeptAside(KEPT);
        p_trouble(p_device.memoryStore());
    };
    return options;
}

TEST(SaveNoticeFlow, ADamagedSaveAndASaveThatKeepsNothingAreToldOnceEachOverTheMap) {
    // Another copy holds the save.
    GameDriver driver(afterADamagedSave([](support::MemorySecureStore& p_store) { p_store.setWritesKept(false); }));
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(driver.waitUntil([&] { return shownNotice(driver) != nullptr; }, 1200));
    driver.advance(1000);
    gui::SaveNoticePopup* damaged = shownNotice(driver);
    EXPECT_EQ(damaged->title()->text(), trans(SaveNotice::DAMAGED_TITLE));
    std::string shownText = damaged->message()->text();
    std::erase(shownText, '\n');
    EXPECT_NE(shownText.find(KEPT), std::string::npos) << "where the damaged save went: " << shownText;
    ASSERT_TRUE(driver.screenshot(GameDriver::screenshotPath("save_notice_damaged_game_459x814")));
    // What the player sees: the dimmed map, the lit panel and its green OK button.
    const std::vector<std::uint8_t> pixels = driver.device().virtualStage().gl()->readPixels();
    const auto middle = driver.placeOnStage(*damaged->panel());
    const auto ok = driver.placeOnStage(*damaged->okButton()->container());
    ASSERT_TRUE(middle && ok);
    const support::Rgba panel = support::pixelAt(pixels, 459, 459 / 2, static_cast<int>(middle->second));
    const support::Rgba edge = support::pixelAt(pixels, 459, 4, 810);
    const support::Rgba button =
        support::pixelAt(pixels, 459, static_cast<int>(ok->first) - 25, static_cast<int>(ok->second));
    EXPECT_GT(panel[2], panel[0] + 40) << "the panel is lit and blue";
    EXPECT_LT(edge[0] + edge[1] + edge[2], 3 * 90) << "the map under the backdrop is dimmed";
    EXPECT_GT(button[1], button[0] + 40) << "the OK button is green";

    ASSERT_TRUE(driver.tapOn(*damaged->okButton()->container()));
    ASSERT_TRUE(driver.waitUntil([&] {
        const gui::SaveNoticePopup* next = shownNotice(driver);
        return next != nullptr && next->title()->text() == trans(SaveNotice::NOT_KEPT_TITLE);
    }));
    driver.advance(1000);
    EXPECT_EQ(shownNotice(driver)->message()->text(), trans(SaveNotice::HELD_ELSEWHERE_TEXT));
    ASSERT_TRUE(driver.screenshot(GameDriver::screenshotPath("save_notice_held_game_459x814")));
    ASSERT_TRUE(driver.tapOn(*shownNotice(driver)->okButton()->container()));
    driver.advance(1000);
    EXPECT_EQ(shownNotice(driver), nullptr);

    // Told once: the disk filling up later in the same run says nothing more.
    driver.device().memoryStore().setSaveTrouble(runtime::SaveTrouble::DiskFull);
    driver.advance(3000);
    EXPECT_EQ(shownNotice(driver), nullptr);
}

TEST(SaveNoticeFlow, TheBackKeyClosesEachNoticeAndTheGuideWaitsUnseenUnderIt) {
    // A new player's first look at the map, where the guide speaks first, on a
    // machine whose damaged save was kept aside and whose disk is full.
    GameDriver driver(afterADamagedSave(
        [](support::MemorySecureStore& p_store) { p_store.setSaveTrouble(runtime::SaveTrouble::DiskFull); }));
    ASSERT_TRUE(driver.waitForStartUp());
    ASSERT_TRUE(driver.waitUntil([&] { return shownNotice(driver) != nullptr; }, 1200));
    gui::Tutorial* guide = flows::guideOf(driver);
    ASSERT_NE(guide, nullptr);
    // Long enough for the guide's first words on the map.
    driver.advance(3000);
    ASSERT_NE(shownNotice(driver), nullptr);
    EXPECT_FALSE(guide->container()->visible()) << "nothing of the guide over the notice";
    ASSERT_TRUE(driver.screenshot(GameDriver::screenshotPath("save_notice_over_guide_459x814")));

    for (const unsigned key : {gui::GUISystem::KEY_ESCAPE, gui::GUISystem::KEY_BACKSPACE}) {
        SCOPED_TRACE(key);
        gui::SaveNoticePopup* notice = shownNotice(driver);
        ASSERT_NE(notice, nullptr);
        const std::string title = notice->title()->text();
        driver.key(static_cast<int>(key));
        driver.advance(1000);
        const gui::SaveNoticePopup* next = shownNotice(driver);
        EXPECT_TRUE(next == nullptr || next->title()->text() != title) << "the notice " << title << " closed";
    }
    EXPECT_EQ(shownNotice(driver), nullptr) << "both notices closed by the key";
    EXPECT_TRUE(guide->container()->visible()) << "the guide is back once the notices are read";
    driver.device().memoryStore().setSaveTrouble(runtime::SaveTrouble::None);
}

TEST(SaveNoticeFlow, AFullDiskDuringALevelIsToldBackOnTheMapNotOverTheLevel) {
    GameDriver driver;
    flows::Player player(driver);
    ASSERT_TRUE(player.endIntro());
    ASSERT_TRUE(player.waitForLevel(1));
    driver.device().memoryStore().setSaveTrouble(runtime::SaveTrouble::DiskFull);
    for (int frame = 0; frame < 300; ++frame) {
        driver.step();
        ASSERT_EQ(shownNotice(driver), nullptr) << "frame " << frame << ": over the running level";
    }
    ASSERT_TRUE(player.playOn(1));
    EXPECT_TRUE(driver.waitUntil([&] {
        return driver.logged(std::string("[GUIS] save notice ") + SaveNotice::DISK_FULL_TEXT);
    })) << "told once the map is back";
}

}  // namespace
