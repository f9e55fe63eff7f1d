// The wheel of fortune with the shipped wheel, art and texts, spun by real taps
// on the stage: what it pays, that it pays once, and its cooldown on the
// estimated server clock.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/server/NetworkStatus.h"
#include "game/WheelSystem.h"
#include "gui/popups/WheelFixture.h"
#include "gui/popups/wheel_popup/WheelPopup.h"

namespace guitest {
namespace {

// Drives the popup by taps and timed frames and reads the outcome from its rotation, the player's
// resources and the stored end of the cooldown. SetUp initialises a WheelSystem and hands its
// address to the popup; a test then opens the popup, taps, and lets time pass with run(). A tap
// first goes through the fake ad system, whose result decides whether a reward is chosen and the
// wheel turns. What a first spin depends on, the energy held and the FIRST_WHEEL flag, therefore
// has to be in place before the tap.
class WheelPopupTest : public WheelFixture<gui::WheelPopup> {
protected:
    void SetUp() override {
        WheelFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to return by itself
        // before it uses what the base did not build.
        if (IsSkipped()) return;
        wheelSystem.init();
        make(base::makeOwned<gui::WheelPopup>(bag.get(), &wheelSystem));
    }
    void tapSpin() { tapUi(popup->wheelX(), popup->wheelY()); }
    int energy() const { return progress->resources().energy(); }
    int gold() const { return progress->resources().gold(); }
    std::int64_t serverNow() const { return core::NetworkSystem::server_time_fake(); }
    // addResource takes a change, not a total, so the difference is passed: holding 5,
    // setEnergy(3) adds -2.
    void setEnergy(int p_amount) { progress->resources().addResource(1, p_amount - energy(), std::nullopt); }
    static double degrees(double p_radians) { return p_radians * 180 / std::numbers::pi; }

    game::WheelSystem wheelSystem;
};

TEST(WheelSystemTest, SectorCentresLieClockwiseFromTheTopAndAnythingElseIsTheOffset) {
    game::WheelSystem wheel;
    wheel.init();
    // Neighbours are about 46.57 degrees apart, less than 360 / 7 = 51.43, and the list is
    // symmetric about 180 (40.29 + 319.71 = 360). The room left over lies at the top, around 0.
    // The values are rounded to two decimals, hence the 0.01.
    const double centres[] = {40.29, 86.86, 133.43, 180, 226.57, 273.14, 319.71};
    for (int i = 0; i < 7; ++i) EXPECT_NEAR(wheel.rewardDeg(i), centres[i], 0.01) << i;
    // Indices just outside 0 to 6 add no angle, so the second argument comes back alone; 1800 is
    // five whole turns.
    EXPECT_DOUBLE_EQ(wheel.rewardDeg(-1, 1800), 1800);
    EXPECT_DOUBLE_EQ(wheel.rewardDeg(7, 5), 5);
    EXPECT_NEAR(wheel.rewardRad(3, 1800), (180 + 1800) * std::numbers::pi / 180, 1e-9);
}

TEST_F(WheelPopupTest, TheFirstSpinWithNoEnergyLandsOnEnergyCreditsItOnceAndStartsTheCooldown) {
    setEnergy(0);
    open();
    ASSERT_TRUE(popup->ready());
    EXPECT_EQ(popup->sectorLabel(1)->text(), "1");  // energy, drawn from the file
    EXPECT_NE(popup->sectorLabel(0)->text(), "???");

    tapSpin();
    EXPECT_EQ(ads.requests, std::vector<std::string>{"wheel_of_fortune"});
    EXPECT_TRUE(popup->spinning());
    EXPECT_EQ(popup->chosenReward(), 2);
    // The flag is stored as the spin starts. A test that wants an ordinary spin sets it
    // beforehand.
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::FIRST_WHEEL), "1");
    // The end of the cooldown, not its start, is stored, and already while the wheel turns, so
    // leaving early cannot avoid it.
    EXPECT_EQ(progress->wheel_spin(), serverNow() + gui::WheelPopup::WHEEL_SPIN_DELAY);
    EXPECT_FALSE(popup->spinButton()->visible());

    tapSpin();  // a second tap while it turns does nothing
    EXPECT_EQ(ads.requests.size(), 1u);
    run(5.1);
    // Energy is sector index 1, centred 86.86 degrees clockwise from the top. A further 360 -
    // 86.86 = 273.14 degrees after five turns brings it under the pointer.
    EXPECT_NEAR(degrees(popup->rotatingPart()->rotation()), 1800 + 273.14, 0.01);
    EXPECT_EQ(popup->arrowAngle(), 0);  // the pointer rests
    run(0.8);                           // the countdown fades in while the wheel fades out
    EXPECT_TRUE(popup->rotatingPart()->visible());
    EXPECT_TRUE(popup->timeLabel()->visible());
    EXPECT_GT(popup->timeLabel()->alpha(), 0);
    run(2);
    EXPECT_EQ(energy(), 1);
    EXPECT_FALSE(popup->rotatingPart()->visible());  // the countdown stands in
    EXPECT_TRUE(popup->timeLabel()->visible());
    const auto minutes = (progress->wheel_spin() - serverNow()) / 60;
    EXPECT_EQ(popup->doctorText(), core::LocalizationSystem::trans("main395", {std::to_string(minutes)}));

    tapSpin();
    // Longer than the 5.1 + 0.8 + 2 = 7.9 seconds the first spin was given, so a second payment
    // would have shown by now.
    run(10);
    EXPECT_EQ(energy(), 1);
    EXPECT_EQ(ads.requests.size(), 1u);
}

TEST_F(WheelPopupTest, WithEnergyTheFirstSpinGivesOneGoldAfterExactlyFiveTurns) {
    setEnergy(3);
    const int before = gold();
    open();
    tapSpin();
    EXPECT_EQ(popup->chosenReward(), 8);
    run(7);
    // Reward 8 has no sector among the seven. The angle equals the bare offset that rewardDeg
    // returns for index 7, so the wheel stops as it started.
    EXPECT_NEAR(degrees(popup->rotatingPart()->rotation()), 1800, 1e-6);
    EXPECT_EQ(gold(), before + 1);
}

TEST_F(WheelPopupTest, ClosingMidSpinStillPaysOnceAndTheCooldownHoldsOnTheServerClock) {
    core::Metadata::setItem(core::Metadata::FIRST_WHEEL, "1");
    open();
    tapSpin();
    const int chosen = popup->chosenReward();
    ASSERT_GE(chosen, 1);
    // This spin is not a steered first one, so the sector is unknown. Adding up the three
    // currencies, and the power-ups below, shows a payment whichever kind it is.
    const int gems = progress->resources().gems(), before = energy() + gold() + gems;
    popup->onBtnClose();  // the back key
    EXPECT_EQ(closes, 1);
    run(8);
    const int after = energy() + gold() + progress->resources().gems();
    int powerUps = 0;
    for (int id = 1; id <= 3; ++id) powerUps += progress->powerUps().getPowerUpAmount(id);
    EXPECT_GT(after - before + powerUps, 0);

    // Reopened during the cooldown: the countdown, whatever the device clock says.
    open();
    EXPECT_FALSE(popup->ready());
    EXPECT_TRUE(popup->timeLabel()->visible());
    tapSpin();
    EXPECT_EQ(ads.requests.size(), 1u);

    // The stored end was the clock at the tap plus the delay. Moving the clock on by the whole
    // delay reaches it, and the open popup has to notice without being shown again.
    core::NetworkSystem::setServer_time(serverNow() + gui::WheelPopup::WHEEL_SPIN_DELAY);
    run(0.3);
    EXPECT_TRUE(popup->ready());
    EXPECT_DOUBLE_EQ(popup->rotatingPart()->alpha(), 1);  // whole again after the fade-out
    EXPECT_TRUE(popup->rotatingPart()->visible());
    EXPECT_EQ(popup->doctorText(), core::LocalizationSystem::trans("main550"));
}

TEST_F(WheelPopupTest, AVideoClosedEarlyOrFailedLeavesNoCooldownAndAFailureIsReported) {
    int errors = 0;
    popup->signalOnVideoError.add(&listener, [&errors]() { ++errors; });
    open();
    // Both results run on the same popup: the second tap can ask for a video only because the
    // first result left the wheel ready. The abort is silent, so one error is counted for two
    // requests.
    for (int result : {core::iAdsSystem::VIDEO_ABORTED, core::iAdsSystem::VIDEO_ERROR}) {
        ads.result = result;
        tapSpin();
        EXPECT_TRUE(popup->ready()) << result;
        EXPECT_FALSE(popup->spinning()) << result;
        EXPECT_EQ(progress->wheel_spin(), 0) << result;
    }
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(ads.requests.size(), 2u);

    // No video available spins as a watched one; a late answer arrives once.
    ads.result = core::iAdsSystem::VIDEO_UNAVAILABLE;
    // Holds the answer back until answer() is called, which separates the tap from the start of
    // the spin.
    ads.atOnce = false;
    tapSpin();
    EXPECT_FALSE(popup->spinning());
    ads.answer();
    EXPECT_TRUE(popup->spinning());
    ads.answer();
    EXPECT_GT(progress->wheel_spin(), 0);
}

TEST_F(WheelPopupTest, WithoutAConnectionTheSpinAsksForNothingAndAnUnknownStateSpins) {
    int offline = 0;
    popup->signalOnNoConnection.add(&listener, [&offline]() { ++offline; });
    device->scriptedNative().nativeExtension().on = true;
    device->scriptedNative().setConnected(false);
    // The script has to say "disconnected" before init is given the device, or the tap below would
    // not find the player offline.
    core::NetworkStatus::init(device->native());
    open();
    tapSpin();
    EXPECT_EQ(offline, 1);
    EXPECT_TRUE(ads.requests.empty());
    EXPECT_TRUE(popup->ready());
    core::NetworkStatus::reset();  // the device cannot tell
    tapSpin();
    EXPECT_EQ(ads.requests.size(), 1u);
}

TEST_F(WheelPopupTest, BoxSectorsPayTheFourthDiseasesBoxesPastIt) {
    const game::WheelDefinition& wheel = *definitions->wheelDefinitions()->getWheel();
    const auto box = definitions->boxDefinitions()->getByDiseaseAndGrade(4, 1);
    ASSERT_TRUE(box);
    // Level 100 puts the player at disease 5, while the prize has to match the box of disease 4,
    // read above. The popup need not be open for prizeOf.
    progress->setCompleted_level(100);
    ASSERT_EQ(progress->current_disease(), 5);
    const auto prize = popup->prizeOf(*wheel.getRewardByID(1));
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->id, 2);
    EXPECT_EQ(prize->amount, box->getCntByID(6));

    // A full-energy sector at capacity pays nothing.
    game::WheelRewardDefinition full;
    full.value_type = "energy";
    full.value = "full";
    setEnergy(progress->resources().energy_capacity());
    EXPECT_EQ(popup->prizeOf(full)->amount, 0);
    EXPECT_EQ(popup->prizeOf(full)->label, core::LocalizationSystem::trans("main8"));
}

TEST_F(WheelPopupTest, TheBackgroundClosesThePopup) {
    open();
    tapUi(5, popup->height() - 5);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup->active());
}

}  // namespace
}  // namespace guitest
