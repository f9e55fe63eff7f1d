// Screens: showing, hiding with and without the fade, and the resource bar's
// counters, energy countdown and shop taps.
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GuiScreen.h"

#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "gui/GameArtFixture.h"
#include "ostrel/Node.h"

namespace guitest {
namespace {

// The flag is set in the constructor so that it already holds when init() runs; the tests below
// read the gems counter as well as gold and energy.
class BarScreen : public gui::GuiScreen {
public:
    explicit BarScreen(core::iGuiModules* p_modules) : GuiScreen(p_modules) { m_showGems = true; }
};

class GuiScreenTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        if (IsSkipped()) return;
        screen = base::makeOwned<BarScreen>(bag.get());
        screen->init();
        // Registered under the fixture's listener object, which is declared before the screen and
        // so outlives it.
        screen->signalOnEnd.add(&listener, [this] { ++ended; });
    }
    // The screen works on the bag's services, so it is released before the base TearDown takes the
    // bag and the progress apart.
    void TearDown() override {
        screen = nullptr;
        GuiFixture::TearDown();
    }
    // Counts the render nodes under the interface container, which shows a screen added twice as
    // 2, something the screen's own state would not reveal.
    std::size_t shownInLayer() const { return core::nodeOf(guiLayer())->children().size(); }
    game::ProgressResources& resources() { return progress->resources(); }

    base::Object listener;
    base::Owned<BarScreen> screen;
    int ended = 0;
};

TEST_F(GuiScreenTest, AScreenFillsTheInterfaceAndShowsOnce) {
    const core::CoreScreen& metrics = *renderer->screen();
    // Size and scale cancel out: the screen measures itself in units multiplied by the gui scale
    // and is drawn at one over it, so it covers exactly the interface's width and height.
    EXPECT_EQ(screen->width(), metrics.appWidth() * metrics.guiScale());
    EXPECT_EQ(screen->height(), metrics.appHeight() * metrics.guiScale());
    EXPECT_DOUBLE_EQ(screen->scaleX(), 1 / metrics.guiScale());

    screen->show(guiLayer());
    screen->setLocked(true);
    // Showing a screen that is already up must change nothing, so the lock set in between
    // survives. A show after a hide starts afresh and clears the lock, as the end of the test
    // checks.
    screen->show(guiLayer());
    EXPECT_EQ(shownInLayer(), 1u);
    EXPECT_TRUE(screen->locked());
    EXPECT_FALSE(screen->canBeClosed());

    screen->hide();
    EXPECT_EQ(shownInLayer(), 0u);
    EXPECT_EQ(ended, 1);
    screen->hide();  // not shown: nothing
    EXPECT_EQ(ended, 1);
    screen->show(guiLayer());
    EXPECT_FALSE(screen->locked());
    EXPECT_TRUE(screen->canBeClosed());
}

// The fade takes 250 ms of the screen's own updates. The first update after hide(true) merely
// starts it and its 16 ms do not count, which is why 125 ms later alpha is exactly half. The end
// signal and the removal from the layer come when the fade is over, not when hide() is called.
TEST_F(GuiScreenTest, AFadeRunsOnlyOnTheScreensTicksAndShowWaitsForItsEnd) {
    screen->show(guiLayer());
    screen->hide(true);
    screen->show(guiLayer());  // still active while it fades: nothing
    screen->onUpdate(16);      // the fade joins
    screen->onUpdate(125);
    EXPECT_NEAR(screen->alpha(), 0.5, 1e-9);
    EXPECT_EQ(ended, 0);
    device->runFrames(30);  // frames alone move nothing
    EXPECT_NEAR(screen->alpha(), 0.5, 1e-9);
    screen->onUpdate(125);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(screen->active());
    EXPECT_EQ(shownInLayer(), 0u);
    screen->show(guiLayer());
    EXPECT_EQ(screen->alpha(), 1);
}

TEST_F(GuiScreenTest, TheEnergyCounterShowsTheRefillOrTheUnlimitedTime) {
    struct Case {
        int energy;
        // Seconds of unlimited energy still left, 0 for none.
        int unlimitedSeconds;
        const char* amount;
        const char* time;
        bool infinite;
    };
    // The unlimited time replaces the countdown when the energy is full. With 2 of 5 the refill
    // keeps showing, even though unlimited time is running.
    const Case cases[] = {
        {3, 0, "3 / 5", "4:05", false},
        {5, 0, "5 / 5", "", false},
        {5, 3725, "5 / 5", "1:02:05", true},
        {2, 3725, "2 / 5", "4:05", false},
    };
    screen->show(guiLayer());
    for (const Case& c : cases) {
        resources().setResource(game::ProgressResources::ID_ENERGY, c.energy);
        // A refill takes 900 s, so a last one 655 s ago leaves 245 s, shown as 4:05. In the same
        // way 3725 s is 1:02:05.
        resources().setEnergyCollectedTime(static_cast<int>(services.now - (900 - 245)));
        // Progress stores the moment the unlimited energy ends, not its length, with 0 for none.
        progress->setEnergy_1(c.unlimitedSeconds == 0 ? 0 : static_cast<int>(services.now + c.unlimitedSeconds));
        // A full second, because the counters refresh once per second; a shorter step could leave
        // the previous case's texts standing.
        screen->onUpdate(1000);
        EXPECT_EQ(screen->energy().amount->text(), c.amount) << c.energy;
        EXPECT_EQ(screen->energyTime()->text(), c.time) << c.energy;
        EXPECT_EQ(screen->infinite()->visible(), c.infinite) << c.energy;
        EXPECT_EQ(screen->energy().amount->visible(), !c.infinite) << c.energy;
    }
}

TEST_F(GuiScreenTest, TheCountersFollowTheProgressAndRefreshOnlyOncePerSecond) {
    resources().setResource(game::ProgressResources::ID_GOLD, 7);
    screen->show(guiLayer());
    EXPECT_EQ(screen->gold().amount->text(), "7");
    // No update runs between this and the check: the counter follows the progress change itself,
    // unlike the energy countdown, which waits for its refresh.
    resources().addResource(game::ProgressResources::ID_GEMS, 12, std::nullopt);
    EXPECT_EQ(screen->gems().amount->text(), "12");

    resources().setResource(game::ProgressResources::ID_ENERGY, 4);
    resources().setEnergyCollectedTime(static_cast<int>(services.now - 100));
    screen->onUpdate(16);  // the first update refreshes
    EXPECT_EQ(screen->energyTime()->text(), "13:20");
    // Both clocks move together, the network's server time and the one the progress services give,
    // so the countdown agrees whichever is read. 900 s less 100 is 13:20, and ten seconds later
    // 13:10, but that appears when 900 and 100 ms have added up to a second.
    core::NetworkSystem::setServer_time(services.now + 10);
    services.now += 10;
    screen->onUpdate(900);
    EXPECT_EQ(screen->energyTime()->text(), "13:20");
    screen->onUpdate(100);
    EXPECT_EQ(screen->energyTime()->text(), "13:10");
}

TEST_F(GuiScreenTest, AScreenOutlivingTheBagsServicesGoesQuietly) {
    screen->show(guiLayer());
    // The bag forgets its services while the fixture still owns the progress, so resources() stays
    // usable below. The update must cope with a bag that returns null, and the dying screen must
    // still leave the progress signals.
    bag->destroy();  // the controller empties the bag before its screens die
    screen->onUpdate(1000);
    screen = nullptr;
    resources().setResource(game::ProgressResources::ID_GOLD, 3);  // no listener left to call
    base::Reaper::collect();
}

TEST_F(GuiScreenTest, ATapOnACountersBarOrIconAsksForItsShopOnce) {
    std::vector<std::string> asked;
    screen->signalOnBuyGold.add(&listener, [&asked] { asked.push_back("gold"); });
    screen->signalOnBuyGems.add(&listener, [&asked] { asked.push_back("gems"); });
    screen->signalOnBuyEnergy.add(&listener, [&asked] { asked.push_back("energy"); });
    screen->show(guiLayer());
    // A counter's group stands at the middle of its icon and the bar runs to the right from there,
    // so half a bar plus 20 lands on the bar, clear of the icon.
    const double barHalf = screen->gold().bar->width() / 2;
    tapUi(gui::GuiScreen::GOLD_LEFT + barHalf + 20, gui::GuiScreen::BAR_TOP);  // the bar
    tapUi(gui::GuiScreen::GOLD_LEFT, gui::GuiScreen::BAR_TOP);                 // the icon
    tapUi(screen->width() / 2 + 20, gui::GuiScreen::BAR_TOP);
    tapUi(screen->width() - gui::GuiScreen::ENERGY_RIGHT + barHalf + 20, gui::GuiScreen::BAR_TOP);
    // Four taps give four asks in order: where bar and icon overlap, one tap must not ask twice.
    EXPECT_EQ(asked, (std::vector<std::string>{"gold", "gold", "gems", "energy"}));
    EXPECT_TRUE(played().empty());  // the counters make no click sound
}

// The resource bar with the game's own art on a wide and on a narrow, tall phone.
struct BarStage {
    int width, height;
    // Whether the counters are expected to be scaled below 1 to fit this width.
    bool shrinks;
};

class ResourceBarFitTest : public GameArtFixture, public ::testing::WithParamInterface<BarStage> {
protected:
    ResourceBarFitTest() {
        // Set in the constructor because SetUp() creates the stage from these values.
        stageWidth = GetParam().width;
        stageHeight = GetParam().height;
    }
};

TEST_P(ResourceBarFitTest, TheCountersStayApartAndOnTheScreen) {
    loadGameArt();
    auto screen = base::makeOwned<BarScreen>(bag.get());
    screen->init();
    screen->show(guiLayer());
    using Counter = gui::GuiScreen::Counter;
    // An icon may tuck over the bar's rounded end by a few units, no more.
    constexpr double tuck = 4;
    // The icon is centred on the group, so half of it sticks out to the left. With an icon 40 wide
    // at scale 0.5, the edge counted is (20 - 4) * 0.5 = 8 units left of the group.
    const auto left = [](const Counter& p_counter) {
        return p_counter.group->x() - (p_counter.icon->width() / 2.0 - tuck) * p_counter.group->scaleX();
    };
    const auto right = [](const Counter& p_counter) {
        return p_counter.group->x() + p_counter.bar->width() * p_counter.group->scaleX();
    };
    EXPECT_LE(right(screen->gold()), left(screen->gems()));
    EXPECT_LE(right(screen->gems()), left(screen->energy()));
    EXPECT_LE(right(screen->energy()), screen->width() + 1);
    EXPECT_EQ(screen->gold().group->scaleX() < 1, GetParam().shrinks);
    screen = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Phones, ResourceBarFitTest,
                         ::testing::Values(BarStage{459, 814, false}, BarStage{360, 800, true}),
                         [](const ::testing::TestParamInfo<BarStage>& p_info) {
                             // Names the instances 459x814 and 360x800; test names may hold only
                             // letters, digits and underscores, so the separator is a plain x.
                             return std::to_string(p_info.param.width) + "x" + std::to_string(p_info.param.height);
                         });

}  // namespace
}  // namespace guitest
