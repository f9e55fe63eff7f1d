// The daily reward by the player's taps: the plain claim pays once, a watched
// (or unavailable) video twice, an aborted one nothing; a claim takes today's
// entry, and a calendar without one closes the screen at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Tween.h"
#include "core/iAdsSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/DailyResource.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "gui/components/objects/DailyCalendarItem.h"
#include "gui/components/objects/DailyRewardIcon.h"
#include "gui/screens/DailyScreen.h"
#include "gui/screens/ResultFixture.h"
#include "ostrel/Component.h"

namespace guitest {
namespace {

using game::ProgressResources;

// A video player that answers with the result it is given.
class ScriptedAds : public core::iAdsSystem {
public:
    void destroy() override {}
    void init() override {}
    void requestRewardedVideoAds(const std::string& p_source) override {
        sources.push_back(p_source);
        // The answer is dispatched inside the request, so by the time a tap on the video button
        // returns, the screen has already dealt with it. A test therefore sets result before it
        // taps.
        m_signal.dispatch(result);
    }
    base::Signal<int>& signalAdCompleted() override { return m_signal; }
    int result = VIDEO_FINISHED;
    // One entry for each request, whatever its result was, so the size counts the videos asked
    // for.
    std::vector<std::string> sources;

private:
    base::Signal<int> m_signal;
};

class DailyScreenTest : public ResultFixture {
protected:
    // The screen was built on the fixture's bag, so it goes before the base class takes the
    // fixture down.
    void TearDown() override {
        screen = nullptr;
        ResultFixture::TearDown();
    }
    // Replaces the bag with one that carries the given ads system. Call it before showScreen(),
    // because the screen is built from whatever bag is current then. The test keeps ownership of
    // p_ads.
    void withAds(core::iAdsSystem* p_ads) {
        // The flying resources are built on a bag, so they are dropped before the bag is replaced,
        // then made anew on the new one and handed to it.
        flying = nullptr;
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), network.get(),
                                                    nullptr, nullptr, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), nullptr, p_ads, nullptr);
        flying = base::makeOwned<gui::FlyingResources>(bag.get());
        bag->setFlyingResources(flying.get());
    }
    // Fills the calendar with today's entry and four fixed days after it: 5 gems, 2 energy, 10
    // gold and one power-up of id 2. The order matters: once today's entry is taken, the gems must
    // be first.
    void calendar(std::unique_ptr<game::IDailyItem> p_today) {
        progress->daily().generateWithReset(1);
        // A reference, so the clearing and filling below change the progress's own calendar.
        auto& days = progress->daily().data();
        days.clear();
        days.push_back(std::move(p_today));
        days.push_back(std::make_unique<game::DailyResource>(ProgressResources::ID_GEMS, 5));
        days.push_back(std::make_unique<game::DailyResource>(ProgressResources::ID_ENERGY, 2));
        days.push_back(std::make_unique<game::DailyResource>(ProgressResources::ID_GOLD, 10));
        auto bomb = definitions->powerUpsDefinitions()->get(2);
        days.push_back(std::make_unique<game::DailyPowerUp>(bomb, 1));
    }
    // Set up the calendar, and the ads if there are any, before this call.
    void showScreen() {
        screen = base::makeOwned<gui::DailyScreen>(bag.get());
        screen->init();
        // Connected before show(), because a screen without an entry for today asks to close while
        // it is still being opened.
        screen->signalOnFunctionClose.add(this, &DailyScreenTest::onClose);
        screen->show(guiLayer());
        finishLoading();
    }
    // Just notes the delay asked for and leaves the screen up, so a test can go on driving it
    // after a claim.
    void onClose(double p_seconds) { closeAfter.push_back(p_seconds); }
    // A claimed slot shows the check mark on its emptied back, and no reward.
    void expectTakenMark(const std::string& p_picture) {
        gui::DailyRewardIcon& claimed = *screen->plainBox()->icon();
        // Moves the tween clock on by the whole pop time, so the mark is not caught partway in the
        // picture.
        base::TweenClock::shared().advance(gui::DailyRewardIcon::TAKEN_POP_SECONDS);
        savePicture(p_picture);
        EXPECT_FALSE(claimed.rewardContainer()->visible());
        // A failed ASSERT leaves this helper but not the test that called it; it is here to keep
        // the next line from following a null pointer.
        ASSERT_NE(claimed.takenMark(), nullptr);
        EXPECT_TRUE(drawn(*claimed.takenMark())) << "the mark of a taken reward";
    }

    base::Owned<gui::DailyScreen> screen;
    // One delay in seconds for each time the screen asked to close, so a size of 1 means one
    // accepted claim.
    std::vector<double> closeAfter;
};

TEST_F(DailyScreenTest, WithoutVideosThePlainClaimStandsAloneAndPaysOnce) {
    calendar(std::make_unique<game::DailyResource>(ProgressResources::ID_GOLD, 3));
    const int gold = resources().gold();
    showScreen();
    ASSERT_TRUE(screen->active());
    EXPECT_FALSE(screen->videoBox()->visible());
    EXPECT_EQ(screen->plainBox()->x(), 0);
    // Of the five entries, today's is in the claim box and the other four are in the calendar row,
    // which is why the row starts at "Tomorrow" and goes on with "Day 3".
    ASSERT_EQ(screen->calendar()->items().size(), 4u);
    EXPECT_EQ(screen->calendar()->items()[0]->title()->text(), "Tomorrow");
    EXPECT_EQ(screen->calendar()->items()[1]->title()->text(), "Day 3");
    // Each caption keeps inside its frame's name plate, the longest one too.
    for (const auto* item : screen->calendar()->items()) {
        EXPECT_LE(item->title()->width(), item->width() * gui::DailyCalendarItem::TITLE_ROOM_SHARE + 1e-9)
            << item->title()->text();
    }
    run(*screen, 1500);
    device->runFrames(90);
    savePictureOf("daily_screen_459x814", *screen, *screen->calendar()->container());
    expectReadable(*screen->container(), "daily");

    core::Button& claim = *screen->plainBox()->button()->button();
    tapOn(claim);
    // The second tap must do nothing: one close request below, and 3 gold in the end rather than
    // 6.
    tapOn(claim);
    ASSERT_EQ(closeAfter.size(), 1u);
    // For this reward of 3 gold the delay is 3 * 0.05 + 1 = 1.15 seconds.
    EXPECT_NEAR(closeAfter[0], 3 * 0.05 + 1, 1e-9);
    // Checked straight after the taps, before any more time runs: the gems that calendar() put
    // second have already moved to the front.
    EXPECT_EQ(progress->daily().getFirst()->typeId(), ProgressResources::ID_GEMS) << "today's entry is taken";
    run(*screen, 1500);
    EXPECT_EQ(resources().gold(), gold + 3);
    expectTakenMark("daily_screen_claimed_459x814");
}

TEST_F(DailyScreenTest, TheVideoClaimPaysTwiceAfterAWatchedOrMissingVideoAndNothingAfterAnAbortedOne) {
    ScriptedAds ads;
    // Has to come before showScreen(), since the video box is shown here because the bag now holds
    // an ads system.
    withAds(&ads);
    auto bomb = definitions->powerUpsDefinitions()->get(2);
    calendar(std::make_unique<game::DailyPowerUp>(bomb, 1));
    const int bombs = progress->powerUps().getPowerUpAmount(2);
    showScreen();
    ASSERT_TRUE(screen->videoBox()->visible());
    run(*screen, 1500);
    savePictureOf("daily_screen_video_459x814", *screen, *screen->calendar()->container());
    EXPECT_TRUE(drawn(*screen->videoBox()->container())) << "the video claim";
    core::Button& video = *screen->videoBox()->button()->button();

    // An aborted video neither closes the screen nor locks a box, so the same button can be tapped
    // again below.
    ads.result = core::iAdsSystem::VIDEO_ABORTED;
    tapOn(video);
    EXPECT_TRUE(closeAfter.empty());
    EXPECT_FALSE(screen->videoBox()->locked());
    EXPECT_FALSE(screen->plainBox()->locked());

    // With no video to be had the player still gets the double reward, as if he had watched one.
    ads.result = core::iAdsSystem::VIDEO_UNAVAILABLE;
    tapOn(video);
    ASSERT_EQ(closeAfter.size(), 1u);
    // Two entries: the aborted request and the unavailable one.
    EXPECT_EQ(ads.sources, (std::vector<std::string>{"daily_reward", "daily_reward"}));
    // The plain claim locks along with the video claim, or the same day could be paid a second
    // time.
    EXPECT_TRUE(screen->plainBox()->locked());
    run(*screen, 1500);
    // The entry holds one power-up, paid twice: 1 * 2 = 2.
    EXPECT_EQ(progress->powerUps().getPowerUpAmount(2), bombs + 2);
}

// The store as a kill at the end of any frame would leave it: the day's
// reward paid and the day taken off the calendar together, or neither. The
// bar still counts the reward in as its icons arrive.
TEST_F(DailyScreenTest, AKillAtTheEndOfAnyFrameOfAClaimLeavesTheDayPaidOrStillToClaim) {
    calendar(std::make_unique<game::DailyResource>(ProgressResources::ID_GOLD, 3));
    const int gold = resources().gold();
    showScreen();
    run(*screen, 1500);
    support::MemorySecureStore& store = device->memoryStore();
    // Both records are saved and committed before the claim, so kept() finds its two keys and has
    // a known state to start from.
    resources().saveResources();
    progress->daily().save();
    store.commit();
    // What the store has kept: whether today's entry is gone, and the gold.
    auto kept = [&] {
        auto text = [&](const char* p_key) {
            const std::string& bytes = store.committed().at(p_key);
            // The JSON starts after the first two bytes of the stored value. Text that does not
            // parse becomes an empty Json.
            return base::json::parse(bytes.substr(2)).value_or(base::json::Json());
        };
        const base::json::Json daily = text("daily");
        // Stays at -1 when the store has no gold entry, which then fails the comparison with the
        // expected amount.
        int keptGold = -1;
        for (const auto& resource : text("resources")) {
            if (base::json::integer(resource, "id_resource") == ProgressResources::ID_GOLD)
                keptGold = base::json::integer(resource, "amount");
        }
        // Any claimed_at other than 0 counts as claimed.
        return std::pair{base::json::integer(daily, "claimed_at") != 0, keptGold};
    };
    // The state before the tap: day unclaimed, gold unchanged.
    ASSERT_EQ(kept(), std::pair(false, gold));

    tapOn(*screen->plainBox()->button()->button());
    ASSERT_EQ(closeAfter.size(), 1u);
    EXPECT_EQ(base::textToInt(screen->gold().amount->text()), gold) << "the bar waits for the icons";
    int shown = gold;
    // 120 frames of 16 ms are 1.92 seconds, time enough for every icon to arrive.
    for (int frame = 0; frame < 120; ++frame) {
        screen->onUpdate(16);
        tick(16);
        store.commit();  // the frame's end
        const auto [claimed, keptGold] = kept();
        // Day and gold must change in the same commit. A claimed day with the old gold, or an
        // unclaimed day with 3 more, fails at that frame.
        ASSERT_EQ(keptGold, claimed ? gold + 3 : gold) << "frame " << frame;
        const int counter = base::textToInt(screen->gold().amount->text());
        // The counter may stand still or rise from frame to frame, but never falls back or passes
        // the final amount.
        EXPECT_GE(counter, shown) << "frame " << frame;
        EXPECT_LE(counter, gold + 3);
        shown = counter;
    }
    // The check inside the loop would also hold if nothing were ever claimed, so the claim itself
    // is confirmed here.
    EXPECT_TRUE(kept().first);
    EXPECT_EQ(shown, gold + 3) << "every icon arrived";
}

TEST_F(DailyScreenTest, ACalendarWithoutAnEntryForTodayClosesAtOnce) {
    progress->daily().data().clear();
    showScreen();
    EXPECT_FALSE(screen->active());
    // Exactly one close request, with no delay.
    EXPECT_EQ(closeAfter, std::vector<double>{0});
}

// Left and right edge, in interface units, of what a node and its children draw.
std::pair<double, double> drawnSpan(const ostrel::Node& p_node) {
    // Starts inside out, so the first corner sets both edges. A node that draws nothing returns
    // 1e30 and -1e30.
    double left = 1e30, right = -1e30;
    const std::function<void(const ostrel::Node&)> walk = [&](const ostrel::Node& p_shown) {
        // A hidden node takes its whole subtree out of the span.
        if (!p_shown.visible()) return;
        const ostrel::Affine world = p_shown.worldTransform();
        for (const auto& component : p_shown.components()) {
            const std::optional<ostrel::Rect> bounds = component->bounds();
            if (!bounds) continue;
            // All four corners go through the transform, because on a turned or mirrored node any
            // of them can be the outermost.
            for (const double x : {bounds->x, bounds->x + bounds->width}) {
                for (const double y : {bounds->y, bounds->y + bounds->height}) {
                    left = std::min(left, world.applyX(x, y));
                    right = std::max(right, world.applyX(x, y));
                }
            }
        }
        for (const auto& child : p_shown.children()) walk(*child);
    };
    walk(p_node);
    return {left, right};
}

// A 360 x 800 phone is 255 units wide, the screen's layout 320: the panel and
// the calendar are drawn smaller there, and the claim still pays.
using NarrowDailyScreenTest = OnANarrowPhone<DailyScreenTest>;

TEST_F(NarrowDailyScreenTest, OnANarrowPhoneTheClaimAndTheCalendarStayOnTheScreenAndStillPay) {
    calendar(std::make_unique<game::DailyResource>(ProgressResources::ID_GOLD, 3));
    const int gold = resources().gold();
    showScreen();
    run(*screen, 1500);
    device->runFrames(90);
    savePictureOf("daily_screen_360x800", *screen, *screen->calendar()->container());
    // The interface layer is drawn at the screen's gui scale: its width in the
    // engine's world is the screen's width over that scale.
    const double guiScale = renderer->screen()->guiScale();
    // Makes sure the phone really is narrower than the 320 units of the layout; otherwise the edge
    // checks would prove little.
    ASSERT_LT(screen->width(), 260);
    const double width = screen->width() / guiScale;
    const auto& items = screen->calendar()->items();
    ASSERT_EQ(items.size(), 4u);
    // The first and last calendar items and the claim box are of different types, so they are cast
    // to their common base to share one loop.
    for (const core::GuiElement* shown :
         {static_cast<const core::GuiElement*>(items.front()), static_cast<const core::GuiElement*>(items.back()),
          static_cast<const core::GuiElement*>(screen->plainBox())}) {
        const auto [left, right] = drawnSpan(*core::nodeOf(shown->container()));
        EXPECT_GE(left, 0);
        EXPECT_LE(right, width);
    }
    const ostrel::Node::WorldPlacement claim =
        core::nodeOf(screen->plainBox()->button()->button()->container())->worldPlacement();
    // The placement is in world units and a tap in interface units, so it is multiplied by the
    // scale that the width above was divided by.
    tapUi(claim.x * guiScale, claim.y * guiScale);
    ASSERT_EQ(closeAfter.size(), 1u);
    run(*screen, 1500);
    EXPECT_EQ(resources().gold(), gold + 3);
    expectTakenMark("daily_screen_claimed_360x800");
}

}  // namespace
}  // namespace guitest
