// The enemy health bar: which wave it follows, how its target bar drains or
// grows, its texts, and its rocking and jitter.
#include <gtest/gtest.h>

#include <cmath>

#include "game/enemy/HealthBarData.h"
#include "gui/GuiFixture.h"
#include "gui/healthbar/HealthBar.h"

namespace guitest {
namespace {

// A full bar is drawn at the art scale times the bar's own 1.5.
constexpr double FULL = 0.5 * 1.5;

// Puts a health bar at (100, 200) on a layer of its own and feeds it waves made by the tests. A
// wave's setters reach the bar through signals, the target bar's slow changes move with the shared
// TweenClock, and rocking and jitter are driven by onTick. Tests read the bars as shares of a full
// one, so 1 means full whatever the art scale.
class HealthBarTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked
        // before anything here uses the renderer.
        if (IsSkipped()) return;
        for (const char* id : {"hpBarBackground.png", "hpBar_bottom.png", "hpBar.png", "bar_okraj.png"}) {
            // The width of 200 counts in the tests: at the full scale of 0.75 a bar is drawn 150
            // wide.
            addPicture(id, 200, 24, {200, 40, 40, 255});
        }
        layer = renderSystem->createContainer();
        bar = base::makeOwned<gui::HealthBar>();
        bar->init(renderSystem.get(), renderer->screen(), layer.get(), 100, 200);
    }
    void TearDown() override {
        // Running tweens stop before the bar they move goes, and the bar goes before the waves it
        // listens to.
        base::TweenClock::shared().stopAll();
        bar = nullptr;
        for (auto& wave : waves) wave = nullptr;
        layer = nullptr;
        GuiFixture::TearDown();
    }
    // The vector keeps the wave alive until TearDown. The reference stays good when the vector
    // grows, because just the owning handle moves.
    game::HealthBarData& wave(int p_order, double p_health, double p_max) {
        auto data = base::makeOwned<game::HealthBarData>();
        data->init(p_order, p_health, p_max);
        waves.push_back(std::move(data));
        return *waves.back();
    }
    // A scale of 0.375 against the full 0.75 reads as 0.5.
    double targetShare() const { return bar->targetBar()->scaleX() / FULL; }
    double currentShare() const { return bar->currentBar()->scaleX() / FULL; }
    void ticks(int p_count) {
        for (int i = 0; i < p_count; ++i) bar->onTick(16);
    }

    base::Owned<core::iDisplayObject> layer;
    base::Owned<gui::HealthBar> bar;
    std::vector<base::Owned<game::HealthBarData>> waves;
};

TEST_F(HealthBarTest, StandsTwentyBelowItsPointWithItsTextsHidden) {
    EXPECT_EQ(bar->container()->x(), 100);
    EXPECT_EQ(bar->container()->y(), 220);
    EXPECT_FALSE(bar->labelHP()->visible());
    EXPECT_FALSE(bar->labelDamage()->visible());
}

TEST_F(HealthBarTest, AFreshWaveShowsAFullBarAtOnceAndTheNextDrainsFromFull) {
    game::HealthBarData& first = wave(1, 300, 300);
    bar->setData(&first);
    EXPECT_DOUBLE_EQ(targetShare(), 1);
    // The first wave has no earlier one to drain from, so no tween is asked for.
    EXPECT_FALSE(first.tween);
    // The left end stays put at -75 whatever the share.
    first.setCurrentHealth(150);
    EXPECT_DOUBLE_EQ(currentShare(), 0.5);
    // The bar is placed by its centre. At half health its scale is 0.375 and it is 75 wide, so its
    // centre has to be at -37.5 for the left end to stay at -75.
    EXPECT_DOUBLE_EQ(bar->currentBar()->x() - 200 * bar->currentBar()->scaleX() / 2, -75);

    game::HealthBarData& second = wave(2, 400, 800);
    bar->setData(&second);
    EXPECT_TRUE(second.tween);
    // The target bar starts the new wave full and drains to 400 / 800, while the current bar
    // stands at that half at once.
    EXPECT_DOUBLE_EQ(targetShare(), 1);
    EXPECT_DOUBLE_EQ(currentShare(), 0.5);
    base::TweenClock::shared().advance(0.25);
    // Halfway through the half second the share is midway between 1 and 0.5.
    EXPECT_NEAR(targetShare(), 0.75, 1e-9);
    base::TweenClock::shared().advance(0.25);
    EXPECT_NEAR(targetShare(), 0.5, 1e-9);
    // The end of the tween clears the flag and the stored health, so the next change does not
    // start from old values.
    EXPECT_FALSE(second.tween);
    EXPECT_EQ(second.beforeHP, 0);
    // The first wave's changes no longer reach the bar.
    first.setCurrentHealth(10);
    // 10 of 300 would show as about 0.03; the bar keeps the second wave's half.
    EXPECT_DOUBLE_EQ(currentShare(), 0.5);
}

TEST_F(HealthBarTest, TheSameWaveAgainChangesNothing) {
    game::HealthBarData& shown = wave(3, 100, 100);
    bar->setData(&shown);
    bar->setDamage(40);
    shown.setTargetHealth(60);
    // A different object with the same order counts as the same wave, so the damage and the target
    // share of 60 / 100 must survive.
    game::HealthBarData& sameOrder = wave(3, 100, 100);
    bar->setData(&sameOrder);
    EXPECT_EQ(bar->damage(), 40);
    EXPECT_DOUBLE_EQ(targetShare(), 0.6);
    EXPECT_FALSE(sameOrder.tween);
}

TEST_F(HealthBarTest, ARegenerationGrowsTheTargetBarWhileTheCurrentOneJumps) {
    game::HealthBarData& healing = wave(1, 200, 400);
    bar->setData(&healing);
    base::TweenClock::shared().advance(1);
    // The flag and the old health are set before the new values, since the target change reads
    // them to start its tween: it begins at 200 / 400 and ends at 320 / 400.
    healing.tween = true;
    healing.beforeHP = 200;
    healing.setCurrentHealth(320);
    healing.setTargetHealth(320);
    EXPECT_DOUBLE_EQ(currentShare(), 0.8);
    EXPECT_DOUBLE_EQ(targetShare(), 0.5);
    base::TweenClock::shared().advance(0.5);
    EXPECT_NEAR(targetShare(), 0.8, 1e-9);
    EXPECT_FALSE(healing.tween);
}

TEST_F(HealthBarTest, ABarAtNoHealthIsHiddenAndNoMaximumDividesNothing) {
    // A maximum of zero would make the share 50 / 0, so the scales have to come out finite, and
    // the current bar's as 0.
    game::HealthBarData& empty = wave(1, 50, 0);
    bar->setData(&empty);
    EXPECT_TRUE(std::isfinite(bar->currentBar()->scaleX()));
    EXPECT_TRUE(std::isfinite(bar->targetBar()->scaleX()));
    EXPECT_EQ(bar->currentBar()->scaleX(), 0);
    empty.setMaxHP(100);
    empty.setTargetHealth(0);
    EXPECT_FALSE(bar->targetBar()->visible());
    empty.setCurrentHealth(0);
    EXPECT_FALSE(bar->currentBar()->visible());
    // Hiding at zero is not final: 25 of the new maximum 100 brings the bar back at a quarter.
    empty.setCurrentHealth(25);
    EXPECT_TRUE(bar->currentBar()->visible());
    EXPECT_DOUBLE_EQ(currentShare(), 0.25);
}

TEST_F(HealthBarTest, TheTextsShowForADamageWithTheHealthRoundedUp) {
    game::HealthBarData& shown = wave(1, 500, 500);
    bar->setData(&shown);
    shown.setCurrentHealth(250);
    bar->setDamage(12);
    EXPECT_TRUE(bar->labelHP()->visible());
    EXPECT_TRUE(bar->labelDamage()->visible());
    const std::string text = bar->labelHP()->text();
    // Just the last four characters are compared, so the words before the number do not matter. A
    // text shorter than four would make substr throw.
    EXPECT_EQ(text.substr(text.size() - 4), " 250");
    EXPECT_EQ(bar->labelDamage()->text().substr(bar->labelDamage()->text().size() - 4), ": 12");
    // Half its own width to the left, so the text is centred on the bar.
    EXPECT_DOUBLE_EQ(bar->labelHP()->x(), -bar->labelHP()->width() / 2.0);
    bar->setDamage(0);
    EXPECT_FALSE(bar->labelHP()->visible());
    EXPECT_FALSE(bar->labelDamage()->visible());
}

TEST_F(HealthBarTest, AFractionOfHealthShowsAsTheNextWholeNumber) {
    auto data = base::makeOwned<game::HealthBarData>();
    // The current health is whole in the data; a fraction arrives only through
    // the start value.
    data->init(1, 250.2, 500);
    bar->setData(data.get());
    bar->setDamage(1);
    const std::string text = bar->labelHP()->text();
    EXPECT_EQ(text.substr(text.size() - 4), " 251");
    // The data is local to this test and ends with it, before TearDown, so the bar that follows it
    // has to go first.
    bar = nullptr;
}

TEST_F(HealthBarTest, RocksAndJittersWithinItsRangeAndStopsOnRequest) {
    bar->shakeParams(1.5);
    // The rocking starts from its negative end, so a rotation above zero in the loop below proves
    // that it swung across.
    EXPECT_DOUBLE_EQ(bar->container()->rotation(), -0.02);
    EXPECT_EQ(bar->jitterRange(), 2);
    bar->startShake();
    bool rocked = false;
    for (int i = 0; i < 40; ++i) {
        bar->onTick(16);
        rocked = rocked || bar->container()->rotation() > 0;
        EXPECT_LE(std::abs(bar->container()->rotation()), 0.02 + 1e-9);
        EXPECT_LE(std::abs(bar->container()->x() - 100), 2 + 1e-9);
        EXPECT_LE(std::abs(bar->container()->y() - 220), 2 + 1e-9);
    }
    EXPECT_TRUE(rocked);
    // A stronger grade widens a running jitter and rocks harder.
    bar->shakeParams(2);
    EXPECT_EQ(bar->jitterRange(), 3);
    ticks(40);
    EXPECT_LE(std::abs(bar->container()->rotation()), 0.04 + 1e-9);
    bar->stopShake();
    EXPECT_EQ(bar->container()->rotation(), 0);
    // The stop straightens the bar but leaves it wherever the jitter had moved it, so the place is
    // noted and must hold still, within the widened range of 3.
    const double x = bar->container()->x(), y = bar->container()->y();
    ticks(10);
    EXPECT_EQ(bar->container()->x(), x);
    EXPECT_EQ(bar->container()->y(), y);
    EXPECT_LE(std::abs(y - 220), 3 + 1e-9);
    // The rocking handle kept from before the stop is gone; a new grade starts afresh.
    base::Reaper::collect();
    // No startShake() this time: the new grade alone has to set the bar rocking again.
    bar->shakeParams(1.75);
    ticks(10);
    EXPECT_NE(bar->container()->rotation(), 0);
}

TEST_F(HealthBarTest, ADestroyedBarNoLongerFollowsItsWave) {
    game::HealthBarData& shown = wave(1, 100, 100);
    // Counted before the bar subscribes, so the check after destroy() does not depend on listeners
    // the data may have itself.
    const std::size_t others = shown.signalOnChangeTargetHP.numListeners();
    bar->setData(&shown);
    shown.setTargetHealth(40);
    const double ratio = bar->targetRatio();
    bar->destroy();
    EXPECT_EQ(bar->container(), nullptr) << "a destroyed bar draws nothing";
    EXPECT_EQ(shown.signalOnChangeTargetHP.numListeners(), others);
    shown.setCurrentHealth(20);
    shown.setTargetHealth(10);
    base::TweenClock::shared().advance(1);
    // A tick that still arrives after destroy() has to be harmless.
    bar->onTick(16);
    EXPECT_EQ(bar->targetRatio(), ratio) << "the wave's later health reaches the bar no more";
}

}  // namespace
}  // namespace guitest
