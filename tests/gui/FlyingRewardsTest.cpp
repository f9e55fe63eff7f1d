// Rewards that fly to the resource bar: credited once at the pop-out, also when
// the layer that shows them is gone, home on a tap, and the level's rising
// pick-up icons with their sparkle trails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/Now.h"
#include "core/gui/WidgetFixture.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/level/LevelDefinitions.h"
#include "game/progress/Progress.h"
#include "game/progress/iProgressServices.h"
#include "gui/FlyingResource.h"
#include "gui/FlyingResources.h"
#include "gui/GuiRequirements.h"
#include "ostrel/Node.h"
#include "support/TestFiles.h"

namespace guitest {
namespace {

// The least that progress needs from its surroundings: a fixed server time and no level counters.
// Only addStats leaves a trace, so a test can tell whether a credit was reported to the
// statistics.
class Services : public game::iProgressServices {
public:
    std::int64_t serverTime() const override { return 1'700'000'000; }
    void addStats(const std::string&, const nlohmann::ordered_json&) override { ++stats; }
    std::optional<LevelCounters> levelCounters() const override { return std::nullopt; }
    void setSoundSwitches(bool, bool) override {}
    int stats = 0;
};

// Keeps the arguments of each callback in the order id, count, box, power-up. Comparing the whole
// list checks the values and the number of calls together.
struct Credits {
    std::vector<std::array<int, 4>> calls;
    void onCredit(int p_id, int p_count, int p_box, int p_powerUp) {
        calls.push_back({p_id, p_count, p_box, p_powerUp});
    }
};

// Runs flights against real definitions and real progress, so credits show up in the actual
// resources. The bag gets null for the modules these tests do without.
class FlyingRewardsTest : public widgettest::WidgetFixture {
protected:
    static constexpr const char* ADDRESS = "http://defs.test/";

    void SetUp() override {
        WidgetFixture::SetUp();
        // A skipped or failed base set-up leaves the members below null. TearDown still runs then,
        // which is why it asks for definitions before destroying them.
        if (IsSkipped() || HasFatalFailure()) return;
        core::Now::init(device->clock());
        for (const char* name : {"daily_reward", "prerequisites"}) {
            runtime::HttpResponse response;
            response.status = 200;
            response.body = support::sourceFile(std::string("content/definitions/") + name + ".xml");
            device->scriptedHttp().route(std::string(ADDRESS) + name + ".xml", response);
        }
        definitions = std::make_unique<game::DefinitionsSystem>(device->http());
        definitions->setLevelCatalogueFactory(&game::LevelDefinitions::create);
        definitions->init(ADDRESS);
        // Loading moves on only through ticks and frames. The limit of 200 turns a load that never
        // completes into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 200 && !definitions->loaded(); ++frame) {
            definitions->onTick();
            device->runFrames(1);
        }
        ASSERT_TRUE(definitions->loaded());
        progress = base::Owned<game::Progress>(new game::Progress(*definitions, services));
        progress->init();
        progress->loadFromLocalStore();
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), nullptr,
                                                    nullptr, nullptr, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), nullptr, nullptr, nullptr);
        flying = base::makeOwned<gui::FlyingResources>(bag.get());
        layer = renderSystem->createContainer();
        renderer->uiContainer()->add(layer.get());
    }
    void TearDown() override {
        // Taken down in the reverse of the order of use: flights refer to the bag, the bag to
        // progress and definitions, and progress to the definitions.
        flying = nullptr;
        layer = nullptr;
        bag = nullptr;
        progress = nullptr;
        if (definitions) definitions->destroy();
        definitions.reset();
        core::Now::reset();
        WidgetFixture::TearDown();
    }
    // The pointer returned does not own the flight and dangles once the flight is over. Tests that
    // look at the end hold a base::Ref beside it and ask that instead.
    gui::FlyingResource* launch(Credits& p_credits) {
        gui::FlyingResource* reward = flying->createFlyingResource();
        reward->init();
        reward->onEndCallback.add(&p_credits, &Credits::onCredit);
        return reward;
    }
    void ticks(int p_milliseconds) {
        // Whole steps of 16 ms, rounded up: ticks(200) makes 13 steps, 208 ms in all, and
        // ticks(64) exactly 4.
        for (int t = 0; t < p_milliseconds; t += 16) tick(16);
    }

    Services services;
    std::unique_ptr<game::DefinitionsSystem> definitions;
    base::Owned<game::Progress> progress;
    base::Owned<gui::GuiRequirements> bag;
    base::Owned<gui::FlyingResources> flying;
    base::Owned<core::iDisplayObject> layer;
};

TEST_F(FlyingRewardsTest, GoldIsCreditedOnceAtThePopOutAlsoWhenItsLayerIsGone) {
    const int gold = progress->resources().gold();
    Credits credits;
    gui::FlyingResource* reward = launch(credits);
    base::Ref<gui::FlyingResource> flight = reward;
    // Kind 3 is credited as gold, here 30 of it. The second argument decides whether the count
    // label shows: true here, false in the gem test.
    reward->fly(0, true, 160, 300, 160, 200, 280, 20, 3, 30, core::ReasonStat("box"));
    reward->addToContainer(layer.get());
    tick();  // the delay joins the set
    tick();  // and ends: the icon is shown
    ASSERT_NE(reward->sprite(), nullptr);
    EXPECT_EQ(reward->alpha(), 0);
    EXPECT_TRUE(reward->countLabel()->visible());

    // The screen closes: its flights step out of its layer, which goes.
    flying->leave(*layer);
    layer = nullptr;
    ticks(200);
    // This brackets the pop-out: 13 steps after the two opening ticks nothing is credited yet, and
    // 4 steps later the 30 gold are in. The flight then still has its way home to go, so the
    // reward can be asked for ending().
    EXPECT_EQ(progress->resources().gold(), gold);
    ticks(64);
    EXPECT_EQ(progress->resources().gold(), gold + 30);
    EXPECT_EQ(credits.calls, (std::vector<std::array<int, 4>>{{3, 30, 0, 0}}));
    EXPECT_TRUE(reward->ending());
    ticks(300);
    EXPECT_TRUE(flight.isDestroyed()) << "home: the flight is over";
    EXPECT_EQ(flying->numFlights(), 0u);
    EXPECT_EQ(progress->resources().gold(), gold + 30);
    EXPECT_EQ(credits.calls.size(), 1u);
    // The layer went in mid-flight and the flight ended later. A line with these words would mean
    // that something was disposed a second time.
    for (const std::string& line : log.lines) EXPECT_EQ(line.find("already disposed"), std::string::npos) << line;
}

TEST_F(FlyingRewardsTest, ATapSendsAGemHomeAtOnceButTheCreditStillComesFirst) {
    const int gems = progress->resources().gems();
    Credits credits;
    gui::FlyingResource* reward = launch(credits);
    base::Ref<gui::FlyingResource> flight = reward;
    reward->fly(0, false, 100, 300, 100, 200, 280, 20, 2, 5, std::nullopt);
    reward->addToContainer(layer.get());
    tick();
    tick();
    EXPECT_FALSE(reward->countLabel()->visible());
    // Six steps are well short of the pop-out, so the tap arrives while the gem is still rising
    // and uncredited.
    ticks(96);
    const double yBefore = reward->y();
    ASSERT_NE(reward->sprite()->signalOnMouseDown(), nullptr);
    reward->sprite()->signalOnMouseDown()->dispatch(core::MouseEvent{reward->sprite()});
    EXPECT_TRUE(reward->ending());
    while (!flight.isDestroyed()) {
        // Read before each tick, so in the round where the flight disappears this holds the gems
        // from the update before. A credit given only in the last update would show up as the old
        // amount.
        const int before = progress->resources().gems();
        tick();
        if (flight.isDestroyed()) {
            EXPECT_EQ(before, gems + 5) << "credited in an earlier update";
        }
    }
    EXPECT_EQ(progress->resources().gems(), gems + 5);
    // The gem started at y 300 and was heading for 200, so it had really moved before the tap.
    EXPECT_LT(yBefore, 300);
    EXPECT_EQ(services.stats, 0) << "no reason: no statistics";
}

TEST_F(FlyingRewardsTest, WithoutCreditOnlyTheCallbackRunsAndABoxIsNeitherTappableNorShort) {
    Credits credits;
    gui::FlyingResource* free = launch(credits);
    // Has to be set before the flight pays out. The callback still receives kind 3 and count 99,
    // while the gold stays as it was.
    free->add_reward = false;
    const int gold = progress->resources().gold();
    free->fly(0, false, 0, 0, 10, 10, 20, 20, 3, 99, std::nullopt);
    ticks(600);
    EXPECT_EQ(progress->resources().gold(), gold);
    EXPECT_EQ(credits.calls, (std::vector<std::array<int, 4>>{{3, 99, 0, 0}}));

    const int boxes = progress->resources().boxes_cnt();
    gui::FlyingResource* box = launch(credits);
    base::Ref<gui::FlyingResource> flight = box;
    // A box is drawn as a puppet and has no sprite, hence nothing for the tap of the previous test
    // to hit. The count of 2 is what boxes_cnt grows by.
    box->fly(0, false, 0, 0, 10, 10, 20, 20, gui::FlyingResource::KIND_BOX, 2, std::nullopt, 1);
    tick();
    tick();
    ASSERT_NE(box->puppet(), nullptr);
    EXPECT_EQ(box->sprite(), nullptr);
    // 30 steps leave the box still flying and 3 more end it, which pins the length of both legs to
    // between 480 and 528 ms after the opening ticks.
    ticks(480);
    EXPECT_FALSE(flight.isDestroyed()) << "a box always takes both legs";
    ticks(48);
    EXPECT_TRUE(flight.isDestroyed());
    EXPECT_EQ(progress->resources().boxes_cnt(), boxes + 2);
}

TEST_F(FlyingRewardsTest, AnUnknownRewardIsLoggedAndLetGo) {
    Credits credits;
    gui::FlyingResource* unknown = launch(credits);
    base::Ref<gui::FlyingResource> flight = unknown;
    // No definition exists for kind 9, so the flight ends within its two opening ticks, before any
    // credit or callback.
    unknown->fly(0, true, 0, 0, 10, 10, 20, 20, 9, 1, std::nullopt, 0, 77);
    tick();
    tick();
    EXPECT_TRUE(flight.isDestroyed());
    EXPECT_TRUE(credits.calls.empty());
    bool logged = false;
    for (const auto& line : log.lines) logged = logged || line.find("no definition for kind 9") != std::string::npos;
    EXPECT_TRUE(logged);
    tick();
    EXPECT_EQ(flying->numFlights(), 0u);
}

TEST_F(FlyingRewardsTest, APickUpRisesDriftsAwayFromTheRightEdgeAndTakesItsWholeTrailAlong) {
    core::Switches::isGRAPHIC_ON = true;
    // The two calls stand on either side of the limit: from 240 the icon drifts right, from 241
    // left. Each call shows three things, an icon, a count and a trail, which makes the 6 below.
    flying->flyTweenResource(2, 1, layer.get(), 240, 300);
    flying->flyTweenResource(2, 1, layer.get(), 241, 300);
    ASSERT_EQ(flying->numShown(), 6u);
    base::TweenClock::shared().advance(0.25);
    // Each call hung its icon first: halfway, one drifted 10 right, the other 10 left.
    const ostrel::Node& shown = *core::nodeOf(layer);
    // With three nodes for each call and the icon first, the icons are children 0 and 3. The check
    // comes first because both indices need those nodes to exist.
    ASSERT_GE(shown.numChildren(), 6u);
    EXPECT_NEAR(shown.childAt(0)->x(), 250, 0.01);
    EXPECT_NEAR(shown.childAt(3)->x(), 231, 0.01);
    EXPECT_NEAR(shown.childAt(0)->y(), 270, 0.01);
    base::TweenClock::shared().advance(0.25);
    EXPECT_EQ(flying->numShown(), 0u) << "icons, counts and trails go at 0.5 s, faded or not";
    // With a delay of 0.2 s nothing shows at first; the next 0.25 s pass the delay and all three
    // appear together.
    flying->flyTweenResource(2, 1, layer.get(), 100, 100, 0.2);
    EXPECT_EQ(flying->numShown(), 0u);
    base::TweenClock::shared().advance(0.25);
    EXPECT_EQ(flying->numShown(), 3u);
    // Longer than the 0.5 s a pick-up lasts, so no tween is left on the shared clock when the
    // layer goes.
    base::TweenClock::shared().advance(0.6);
}

TEST_F(FlyingRewardsTest, TheResourcesShowABoxPickedUpAndAGiftsCountUntilTheirPicturesGo) {
    core::Switches::isGRAPHIC_ON = true;
    // From here the resources draw their pick-ups through flying; the end of this test destroys it
    // while they are still in use.
    progress->setResourceEffects(flying.get());
    game::ProgressResources& resources = progress->resources();
    const ostrel::Node& shown = *core::nodeOf(layer);

    // A box shows one picture, without count or trail. It starts at 250, beyond the limit of 240,
    // and has drifted 10 to the left by half time.
    resources.collectBox(1, layer.get(), 250, 300);
    ASSERT_EQ(flying->numShown(), 1u);
    EXPECT_EQ(resources.collectedBoxes[1], 1);
    base::TweenClock::shared().advance(0.25);
    EXPECT_NEAR(shown.childAt(0)->x(), 240, 0.01) << "right of 240 it drifts left";
    EXPECT_NEAR(shown.childAt(0)->y(), 270, 0.01);
    base::TweenClock::shared().advance(0.25);
    EXPECT_EQ(flying->numShown(), 0u);

    // The last two arguments are the whole way to go: halfway through, y is 20 - 50 = -30.
    resources.flyResource(2, 5, layer.get(), 10, 20, 0, -100);
    ASSERT_EQ(flying->numShown(), 2u) << "the icon and its count";
    base::TweenClock::shared().advance(0.25);
    EXPECT_NEAR(shown.childAt(0)->y(), -30, 0.01);
    base::TweenClock::shared().advance(0.25);
    EXPECT_EQ(flying->numShown(), 0u);

    // Gone with the GUI: the pick-ups are still counted, and nothing is drawn.
    flying = nullptr;
    // Counting must not depend on the effects: the second box raises the number to 2 although
    // nobody is there to draw it.
    resources.collectBox(1, layer.get(), 100, 100);
    resources.flyResource(2, 5, layer.get(), 10, 20, 0, -100);
    EXPECT_EQ(resources.collectedBoxes[1], 2);
    EXPECT_EQ(shown.numChildren(), 0u);
}

}  // namespace
}  // namespace guitest
