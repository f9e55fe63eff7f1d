// The tests' driver boots the shipped game offline, runs it on the virtual
// clock, taps and drags through the engine's hit testing and takes pictures.
#include <gtest/gtest.h>

#include "core/render/ostrel/SpriteOstrel.h"
#include "ostrel/Engine.h"
#include "ostrel/TextureStore.h"
#include "support/GameDriver.h"

namespace {

using support::GameDriver;

// Counts what the pointer did to one sprite.
class PointerCounter : public base::Object {
public:
    void onClick(const core::MouseEvent&) { ++clicks; }
    void onDown(const core::MouseEvent&) { ++downs; }
    int clicks = 0;
    int downs = 0;
};

TEST(GameDriver, BootsTheGameOfflineToTheEndOfItsStartUpAndTakesAPicture) {
    GameDriver driver;
    const std::uint64_t framesBefore = driver.device().frames();
    ASSERT_TRUE(driver.waitForStartUp()) << "the start-up did not finish";
    const std::uint64_t frames = driver.device().frames() - framesBefore;
    // Nobody listens on the loopback server: the game plays on its local progress.
    EXPECT_FALSE(driver.application()->network()->connected());
    EXPECT_TRUE(driver.logged("[Appl] finishInitializing"));
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
    EXPECT_TRUE(driver.device().uncaughtErrors().empty());
    // The stages ran frame by frame and tick by tick on the virtual clock.
    const app::Main::Stages& stages = driver.main().stages();
    EXPECT_GT(stages.definitions, stages.parseGlobal);
    EXPECT_GT(frames, 5u);

    const std::string picture = GameDriver::screenshotPath("driver-start-up");
    ASSERT_TRUE(driver.screenshot(picture));
    EXPECT_TRUE(std::filesystem::exists(picture));
}

TEST(GameDriver, TapsAndDragsLandOnTheSceneThroughItsHitTesting) {
    GameDriver driver;
    ASSERT_TRUE(driver.waitForStartUp());
    ostrel::TextureStore& textures = driver.main().renderer()->getContext()->textures();
    runtime::Bitmap square{40, 40, std::vector<std::uint8_t>(40 * 40 * 4, 255)};
    ASSERT_TRUE(textures.makeFromBitmap("driver_target", square));
    auto target = base::makeOwned<core::SpriteOstrel>();
    target->initialize("driver_target");
    target->setPosition(160, 300);  // 140..180 x 280..320 in the main camera's units
    target->setMouseEnabled(true);
    target->addToContainer(driver.main().renderer()->gameContainer());
    // The map and the first run's guide lie over the game layer and take their
    // own taps: out of the way.
    driver.main().renderer()->uiContainer()->setActive(false);
    driver.main().renderer()->guiContainer()->setActive(false);
    driver.main().renderer()->tutorialContainer()->setActive(false);
    PointerCounter counter;
    target->signalOnMouseClick()->add(&counter, &PointerCounter::onClick);
    target->signalOnMouseDown()->add(&counter, &PointerCounter::onDown);

    driver.tap(160, 300);
    EXPECT_EQ(counter.clicks, 1);
    const auto [x, y] = driver.toDevice(175, 315);
    driver.tap(x, y, GameDriver::Space::Device);
    EXPECT_EQ(counter.clicks, 2);
    driver.tap(100, 300);  // beside it
    EXPECT_EQ(counter.clicks, 2);
    // A drag that leaves the sprite presses it but clicks nothing.
    driver.drag({{160, 300}, {160, 360}, {160, 420}});
    EXPECT_EQ(counter.downs, 3);
    EXPECT_EQ(counter.clicks, 2);
    EXPECT_TRUE(driver.screenshot(GameDriver::screenshotPath("driver-target")));
    EXPECT_TRUE(driver.shows(*target)) << "the white square";
}

TEST(GameDriver, WithoutGraphicsTheGameStartsHeadless) {
    GameDriver::Options options;
    options.graphics = false;
    GameDriver driver(options);
    ASSERT_TRUE(driver.waitForStartUp());
    EXPECT_FALSE(driver.screenshot(GameDriver::screenshotPath("never")));
    EXPECT_FALSE(driver.main().errorScreen().shown()) << driver.main().errorScreen().message();
}

}  // namespace
