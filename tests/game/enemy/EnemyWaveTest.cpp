/*
 * Checks the inside of a wave: the health bar's values and signals, health given and taken, the
 * germs' clips for hits and taunts, their death voices, and the circles that waves and formations
 * cover. The tests on the fixture start a level and then call the wave, the formation or the
 * factory directly; time passes only through the ticks they give by hand, so the expected times
 * are sums of those ticks. Tests that look at germs call drawn before start, as a headless level
 * makes none. Random waits are checked against bounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WaveFixture.h"
#include "core/SoundsSystem.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyActor.h"
#include "game/enemy/EnemyLayerBody.h"

namespace enemytest {
namespace {

class EnemyWaveTest : public WaveFixture {
protected:
    // The clips of the wave's germs, in the order they were made.
    std::vector<gridtest::RecordingPuppet*> germs() const { return recording.puppets; }
};

TEST(HealthBarDataTest, TheBarSignalsChangedHealthAndEveryTargetAndMost) {
    game::HealthBarData bar;
    // Negative health is taken as 0 for both the current value and the length.
    bar.init(2, -1, -1);
    EXPECT_EQ(bar.currentHP(), 0) << "a shield wave's bar";
    EXPECT_EQ(bar.maxHP(), 0);
    std::vector<double> current;
    std::vector<double> target;
    bar.signalOnChangeHP.add(&bar, [&current](double p_hp) { current.push_back(p_hp); });
    bar.signalOnChangeTargetHP.add(&bar, [&target](double p_hp) { target.push_back(p_hp); });
    // The bar already stands at 0, so this sends nothing. Only the change to 40 is heard, whereas
    // each target is sent even when repeated, with -5 raised to 0.
    bar.setCurrentHealth(0);
    bar.setCurrentHealth(40);
    bar.setTargetHealth(40);
    bar.setTargetHealth(40);
    bar.setTargetHealth(-5);
    EXPECT_EQ(current, (std::vector<double>{40}));
    EXPECT_EQ(target, (std::vector<double>{40, 40, 0}));
    bar.destroy();
    bar.setCurrentHealth(10);
    bar.setMaxHP(10);
    EXPECT_EQ(bar.currentHP(), 40) << "a destroyed bar ignores every change";
}

TEST_F(EnemyWaveTest, AnEggGivesHealthBackUpToTheWavesMost) {
    start({{60, 0, {1}, 100}});
    game::HealthBarData& bar = *wave(1).healthBar();
    EXPECT_EQ(bar.maxHP(), 60) << "the bar is as long as the wave's health";
    bar.setMaxHP(100);
    // Some simulated damage is still outstanding when the healing comes; regenerate clears it to
    // 0.
    wave(1).setSimulationHealth(5);
    factory->regenerate(30, wave(1));
    EXPECT_EQ(wave(1).calculationHealth(), 90);
    EXPECT_EQ(bar.currentHP(), 90);
    EXPECT_EQ(bar.targetHP(), 90);
    EXPECT_TRUE(bar.tween);
    // beforeHP keeps the health from before the healing, so the growth can be shown from 60 to 90.
    EXPECT_EQ(bar.beforeHP, 60);
    EXPECT_EQ(bar.maxHP(), 100);
    EXPECT_EQ(wave(1).simulationHealth(), 0);
    factory->regenerate(30, wave(1));
    // 90 + 30 would be 120, but the wave's most is 100.
    EXPECT_EQ(wave(1).calculationHealth(), 100) << "capped";

    wave(1).setCalculationHealth(0);
    factory->regenerate(20, wave(1));
    EXPECT_EQ(bar.maxHP(), 20) << "from nothing the bar shows full";
    EXPECT_EQ(wave(1).currentMaxHealth(), 20);
}

TEST_F(EnemyWaveTest, TheDifficultysChangeMayGoPastTheWavesMost) {
    start({{100}});
    game::HealthBarData& bar = *wave(1).healthBar();
    factory->addHP(wave(1), 33);
    EXPECT_EQ(wave(1).calculationHealth(), 133);
    EXPECT_EQ(bar.maxHP(), 133);
    EXPECT_EQ(wave(1).currentMaxHealth(), 133);
    EXPECT_EQ(bar.currentHP(), 133);
    EXPECT_EQ(bar.beforeHP, 133) << "no growth shows";
    // Taking health away leaves the length alone: 133 - 58 = 75 on a bar that still measures 133.
    factory->addHP(wave(1), -58);
    EXPECT_EQ(wave(1).calculationHealth(), 75);
    EXPECT_EQ(bar.maxHP(), 133);
    EXPECT_EQ(bar.currentHP(), 75);
}

TEST_F(EnemyWaveTest, AHitPlaysOffWhatIsOwedAndTheFormationsFlinchAQuarterSecondApart) {
    drawn();
    start({{100, 0, {1, 1, 1}}});
    ASSERT_EQ(germs().size(), 3U);
    wave(1).setSimulationHealth(20);
    // The hit is larger than the 20 outstanding, and the rest stops at 0 instead of going to -10.
    wave(1).hit(30);
    EXPECT_EQ(wave(1).simulationHealth(), 0);
    const auto hitting = [this] {
        int count = 0;
        // rfind with position 0 matches only at the start, so any state beginning with "hit"
        // counts. The loop below takes a rise in this count as a new flinch, which holds only
        // while earlier germs keep their hit state.
        for (const auto* clip : germs()) count += clip->state().rfind("hit", 0) == 0 ? 1 : 0;
        return count;
    };
    EXPECT_EQ(hitting(), 1) << "the first at once";
    int elapsed = 0;
    std::vector<int> at;
    // The time limit ends the loop if a flinch never comes; the size check after it then fails.
    while (elapsed < 1000 && hitting() < 3) {
        const int before = hitting();
        wave(1).onTick(10);
        elapsed += 10;
        if (hitting() > before) at.push_back(elapsed);
    }
    ASSERT_EQ(at.size(), 2U);
    EXPECT_NEAR(at[0], 250, 20);
    EXPECT_NEAR(at[1], 500, 20);
    wave(1).hit(0);
}

TEST_F(EnemyWaveTest, WavesTauntFirstWithinThreeSecondsThenEverySevenToFifteen) {
    drawn();
    start({{100}, {100}});
    gridtest::RecordingPuppet& germ = *germs().front();
    std::vector<int> taunts;
    // Three taunts take at most 3 + 15 + 15 = 33 seconds, so 40 seconds are enough whatever waits
    // are drawn.
    for (int ms = 0; ms <= 40000; ms += 10) {
        wave(1).onTick(10);
        wave(2).onTick(10);
        if (germ.state() == "taunt") {
            taunts.push_back(ms);
            // Ending the clip takes the germ out of its taunt, or the next tick would record the
            // same one again.
            germ.finish();
        }
    }
    ASSERT_GE(taunts.size(), 3U);
    // The tick comes before the check, so a taunt after 1000 ms is recorded at ms = 990.
    EXPECT_GE(taunts[0], 990);
    EXPECT_LE(taunts[0], 3000);
    for (std::size_t i = 1; i < taunts.size(); ++i) {
        EXPECT_GE(taunts[i] - taunts[i - 1], 6990);
        EXPECT_LE(taunts[i] - taunts[i - 1], 15010);
    }
}

TEST(EnemyLayerBodyTest, TheWaveBodyReachesSeventyPerCentOfItsOuterRadius) {
    game::EnemyLayerBody body;
    body.x = 100;
    body.y = 100;
    body.radiusStart = 10;
    body.radiusEnd = 30;
    // The first three reaches are 70% of the body's 30 plus the radius: 0.7 x 40 = 28 for a radius
    // of 10. For 30 that share would be 42, but the reach is 45. The reach itself still overlaps;
    // one pixel more does not.
    for (const auto& [radius, reach] : std::vector<std::pair<int, int>>{{0, 21}, {10, 28}, {20, 35}, {30, 45}}) {
        EXPECT_TRUE(body.overlap(100 + reach, 100, radius)) << radius;
        EXPECT_FALSE(body.overlap(100 + reach + 1, 100, radius)) << radius;
    }
    // radiusStart is 10, yet it leaves no hole: a point at the centre overlaps too.
    EXPECT_TRUE(body.overlap(100, 100, 0)) << "the centre";
}

TEST_F(EnemyWaveTest, AFormationStandsOnItsCircleAndTurnsWithItsRotation) {
    start({{100}});
    game::Enemy& enemy = *wave(1).enemies().front();
    auto still = std::make_shared<game::EnemyFormationDefinition>();
    still->x = 120;
    still->y = 30;
    still->radius_start = 0;
    still->radius_end = 1;
    enemy.setFormation(still, 77);
    EXPECT_DOUBLE_EQ(enemy.body.x, 120) << "no circle: on the anchor";
    EXPECT_DOUBLE_EQ(enemy.body.y, SPAWN_Y + 30);
    enemy.refreshRadiusEnd();
    // The refreshed radius is 5 although the definition's radius_end is 1.
    EXPECT_EQ(enemy.body.radiusEnd, 5);
    for (int i = 0; i < 100; ++i) enemy.onTick(16);
    EXPECT_DOUBLE_EQ(enemy.body.x, 120);

    auto turning = std::make_shared<game::EnemyFormationDefinition>(*still);
    // A copy, so that giving it a circle does not change the definition the formation was set up
    // with before.
    turning->rotation_radius = 50;
    turning->rotation = -0.0005;  // a file value of 5
    enemy.setFormation(turning, 0);
    // At angle 0 the body stands to the right of its anchor: 120 + 50.
    EXPECT_DOUBLE_EQ(enemy.body.x, 170);
    for (int i = 0; i < 60; ++i) enemy.onTick(static_cast<int>(1000.0 / 60));
    // The tick length is cut to 16 ms, so 60 ticks are 960 ms and not a full second: 3 x 16 /
    // 16.67 = 2.88 degrees.
    EXPECT_NEAR(enemy.angle, 3 * 16.0 / (1000.0 / 60), 1e-9) << "3 degrees a second of nominal ticks";
    EXPECT_GT(enemy.body.y, SPAWN_Y + 30) << "clockwise on screen";
}

TEST_F(EnemyWaveTest, KillingGermsPlaysOneDeathVoiceAtATime) {
    drawn();
    core::SoundsSystem voices(device.sound());
    voices.init();
    voices.loadAsset("exports/AUDIO/sfx_enemy_die_voice_01.mp3", game::EnemyActor::SOUND_DIE);
    voices.load();
    device.runFrames(1);
    std::vector<Wave> level = {{100, 0, {3}}};
    start(level);
    game::Enemy& enemy = *wave(1).enemies().front();
    for (const auto& unit : enemy.actors()) unit->setSoundsSystem(&voices);
    // Asked for five, kill returns the three that were there to die; the next call finds none and
    // returns 0.
    EXPECT_EQ(enemy.kill(5), 3);
    EXPECT_EQ(voices.count(game::EnemyActor::SOUND_DIE), 1);
    EXPECT_EQ(device.recorder().played(), (std::vector<std::string>{game::EnemyActor::SOUND_DIE}));
    EXPECT_EQ(enemy.kill(1), 0);
    // The formation is empty by now, and a hit or a taunt must pass without a germ to play it.
    enemy.hit();
    enemy.taunt();
    // The order is still found after its germs have died.
    EXPECT_EQ(wave(1).getEnemyByOrder("sleep"), &enemy) << "germ 1 puts to sleep";
    EXPECT_EQ(wave(1).getEnemyByOrder("worm"), nullptr);
    voices.destroy();
}

}  // namespace
}  // namespace enemytest
