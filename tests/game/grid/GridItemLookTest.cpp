// How an item on the board looks: which clip and animation it shows, how it
// moves between them, and what it hands out when it is released.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridItemGraphics.h"

namespace {

using game::GridItemGraphics;

// Every row fits one rule: (id - 1) % 5 picks the colour in the order Green, Blue, Red, Violet,
// Yellow, and (id - 1) / 5 picks the kind. Id 13 gives 12 % 5 = 2, Red, and 12 / 5 = 2, Recolor.
// Kinds 4 and 6 share the Picker tap, as ids 21 and 33 show. Ids 0 and 36 lie just outside the
// range and give empty names.
TEST(GridItemLookNamesTest, BoostIdsPickTheSkeletonOfTheirColourAndTheTapOfTheirKind) {
    const std::vector<std::tuple<int, std::string, std::string>> cases = {
        {1, "An_Boost_Green_1", "An_Boost_Horizontal_Call_Green_1_tap"},
        {5, "An_Boost_Yellow_1", "An_Boost_Horizontal_Call_Yellow_1_tap"},
        {7, "An_Boost_Blue_1", "An_Boost_Vertical_Call_Blue_1_tap"},
        {13, "An_Boost_Red_1", "An_Boost_Recolor_Red_1_tap"},
        {19, "An_Boost_Violet_1", "An_Boost_Enemy_Damage_Violet_1_tap"},
        {21, "An_Boost_Green_1", "An_Boost_Picker_Green_1_tap"},
        {30, "An_Boost_Yellow_1", "An_Boost_Enemy_Activator_Yellow_1_tap"},
        {33, "An_Boost_Red_1", "An_Boost_Picker_Red_1_tap"},
        {0, "", ""},
        {36, "", ""},
    };
    for (const auto& [id, skeleton, tap] : cases) {
        EXPECT_EQ(GridItemGraphics::boostClipName(id), skeleton) << id;
        EXPECT_EQ(GridItemGraphics::boostTapAnimation(id), tap) << id;
    }
    EXPECT_EQ(GridItemGraphics::unitClipName(5), "An_Unit_Green_1");
    EXPECT_EQ(GridItemGraphics::unitClipName(9), "An_Unit_Yellow_1");
    // Unit 10 has no skeleton. The pill test below relies on this, since that unit shows an icon
    // instead.
    EXPECT_EQ(GridItemGraphics::unitClipName(10), "");
}

class GridItemLookTest : public gridtest::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        drawn();
        build();
    }
    // Call it only after setPuppet() and before the item gives its clip away, because the cast
    // result is dereferenced unchecked. The reference stays good only as long as the clip's owner
    // keeps it.
    gridtest::RecordingPuppet& clipOf(const game::GridTilePtr& p_tile) {
        return *dynamic_cast<gridtest::RecordingPuppet*>(p_tile->item()->graphics()->puppet());
    }
};

TEST_F(GridItemLookTest, AChainedUnitGlowsAndTapsBackToIdleWhenItLeaves) {
    auto tile = putUnit(3, 3, 7);
    tile->item()->setPuppet();
    auto& clip = clipOf(tile);
    EXPECT_EQ(clip.clip, "An_Unit_Red_1");
    EXPECT_EQ(clips.folders.back(), "UNITS/");
    EXPECT_EQ(clip.state(), "idle");

    // The way back passes the reciprocal, not 1. Growing starts the glow, and shrinking plays a
    // plain tap that turns to idle only when the clip reports its end.
    tile->setScale(game::GridTile::SELECTED_SCALE);
    EXPECT_EQ(clip.state(), "tap_glow");
    tile->setScale(1 / game::GridTile::SELECTED_SCALE);
    EXPECT_EQ(clip.state(), "tap");
    clip.finish();
    EXPECT_EQ(clip.state(), "idle");

    // A jump comes only from idle; shaking never restarts itself.
    tile->showShakeAnimation(1);
    tile->item()->showJumpAnimation();
    EXPECT_EQ(clip.state(), "shake");
    // The state would read "shake" after a restart too, so the number of recorded states is
    // compared instead.
    const auto before = clip.states.size();
    tile->showShakeAnimation(2);
    EXPECT_EQ(clip.states.size(), before);
}

TEST_F(GridItemLookTest, ATapEndingWhileHiddenKeepsItsLastPose) {
    auto tile = putUnit(3, 3, 5);
    tile->item()->setPuppet();
    auto& clip = clipOf(tile);
    tile->item()->showTapAnimation();
    tile->setVisible(false);
    // The end arrives while the tile is invisible. The pose stays on "tap" and the end callback
    // stays set, so the change to idle has not happened.
    clip.finish();
    EXPECT_EQ(clip.state(), "tap");
    EXPECT_TRUE(clip.hasEndCallback());
    // Hidden, the idle replay does not count down either.
    const int countdown = tile->item()->graphics()->timeToReplayIdle();
    // A first countdown is at most 3000, so 5000 would have run it out on a visible tile.
    tile->onFrame(5000);
    EXPECT_EQ(tile->item()->graphics()->timeToReplayIdle(), countdown);
}

TEST_F(GridItemLookTest, WithEffectsOffALandingShowsTheTapsFirstPoseUntilReset) {
    // With effects off the clip still plays its idle after setPuppet(). It is the tap that gets
    // frozen, and as a stopped clip it stays there until resetAnimation() starts idle again.
    core::Switches::EFFECTS_ENABLED = false;
    auto tile = putUnit(3, 3, 6);
    tile->item()->setPuppet();
    auto& clip = clipOf(tile);
    EXPECT_TRUE(clip.playing);
    tile->item()->showTapAnimation();
    EXPECT_EQ(clip.state(), "tap");
    EXPECT_FALSE(clip.playing);
    tile->resetAnimation();
    EXPECT_EQ(clip.state(), "idle");
    EXPECT_TRUE(clip.playing);
}

TEST_F(GridItemLookTest, IdleReplaysFirstAfterOneToThreeSecondsThenEveryTenToTwenty) {
    auto tile = putUnit(3, 3, 8);
    tile->item()->setPuppet();
    const int first = tile->item()->graphics()->timeToReplayIdle();
    EXPECT_TRUE(first == 1000 || first == 2000 || first == 3000) << first;
    const auto before = clipOf(tile).states.size();
    // Advancing by exactly the remaining time is enough to trigger the replay. It adds one state
    // to the record and draws the next, longer wait, with both bounds of 10000 and 20000 allowed.
    tile->onFrame(first);
    EXPECT_EQ(clipOf(tile).states.size(), before + 1);
    const int next = tile->item()->graphics()->timeToReplayIdle();
    EXPECT_GE(next, 10000);
    EXPECT_LE(next, 20000);
}

TEST_F(GridItemLookTest, ABoostLookTapsForIdleAndNeverJumpsOrShakes) {
    auto& look = *putUnit(3, 3, 0)->item()->graphics();
    look.setBoostPuppet(21);
    auto& clip = *dynamic_cast<gridtest::RecordingPuppet*>(look.puppet());
    EXPECT_EQ(clip.clip, "An_Boost_Green_1");
    EXPECT_EQ(clips.folders.back(), "BOOSTS/");
    EXPECT_TRUE(look.isBoost());
    // A boost has no idle of its own, so asking for idle plays its tap, and the jump and shake
    // requests below leave that state alone.
    look.showIdleAnimation(false);
    EXPECT_EQ(clip.state(), "An_Boost_Picker_Green_1_tap");
    look.showJumpAnimation();
    look.showShakeAnimation(1);
    EXPECT_EQ(clip.state(), "An_Boost_Picker_Green_1_tap");
    look.setScale(game::GridTile::SELECTED_SCALE);
    // The boost's glow name ends in "tapglow", while a unit's is "tap_glow" with an underscore.
    EXPECT_EQ(clip.state(), "An_Boost_Picker_Green_1_tapglow");
}

TEST_F(GridItemLookTest, AReleasedUnitHandsOverItsOwnClipPlayingDie) {
    auto tile = putUnit(3, 3, 9);
    tile->item()->setPuppet();
    auto& clip = clipOf(tile);
    // Ownership moves to the caller: the same clip object comes back, already playing "die", and
    // the item's graphics no longer have a puppet. The clip reference stays usable because die now
    // holds it.
    auto die = tile->item()->graphics()->getPuppetExplode();
    EXPECT_EQ(die.get(), &clip);
    EXPECT_EQ(clip.state(), "die");
    EXPECT_EQ(tile->item()->graphics()->puppet(), nullptr);

    // A reward shown by an icon has no puppet to give, so the result is empty and callers must
    // allow for that.
    auto reward = putUnit(4, 4, 1, "reward");
    reward->item()->setIcon("gem.png", 1);
    EXPECT_EQ(reward->item()->graphics()->getPuppetExplode().get(), nullptr);
}

TEST_F(GridItemLookTest, AnExplodingUnitReportsTheEndOfItsDieClipWhichThenGoes) {
    auto tile = putUnit(3, 3, 9);
    tile->item()->setPuppet();
    auto* clip = &clipOf(tile);
    // The Ref observes the clip without keeping it alive, so the test can still ask about it once
    // it is destroyed.
    base::Ref<core::iPuppet> watched(static_cast<core::iPuppet*>(clip));
    struct Listener : base::Object {
        int ends = 0;
        void onEnd() { ++ends; }
    } listener;
    tile->item()->signalOnExplodeAnimationFinished.add(&listener, &Listener::onEnd);
    tile->showExplodeAnimation();
    EXPECT_EQ(tile->item()->graphics(), nullptr);
    EXPECT_EQ(clip->state(), "die");
    // The second finish() must not report again. The clip also outlives its own end callback and
    // is destroyed only on the next clock advance, so the raw pointer is valid up to there.
    clip->finish();
    clip->finish();
    EXPECT_EQ(listener.ends, 1);
    EXPECT_FALSE(watched.isDestroyed());
    base::TweenClock::shared().advance(0.01);
    EXPECT_TRUE(watched.isDestroyed());
}

TEST_F(GridItemLookTest, ADieClipThatNeverEndsGoesWithItsBoard) {
    auto tile = putUnit(3, 3, 9);
    tile->item()->setPuppet();
    base::Ref<core::iPuppet> watched(static_cast<core::iPuppet*>(&clipOf(tile)));
    tile->showExplodeAnimation();
    EXPECT_EQ(grid->effectClips().pending(), 1u);
    // The test drops its own tile handle first, so it cannot prolong the board's life. Destroying
    // the board destroys the pending clip at once, but the Ref turns empty only after the Reaper
    // has collected it.
    tile = nullptr;
    grid = nullptr;
    EXPECT_TRUE(watched.isDestroyed());
    base::Reaper::collect();
    EXPECT_FALSE(watched);
}

TEST_F(GridItemLookTest, AClipWithNoBoardToHoldItGoesAtOnceAndReportsItsEnd) {
    game::GridServices loose = services;  // made by no board
    base::Owned<core::iPuppet> clip = recording.createPuppet();
    // The Ref is taken before the move, since clip gives up its object in the call below. With no
    // board to hold the clip, the callback has already run when releaseAtEnd() returns.
    base::Ref<core::iPuppet> watched(clip);
    int ends = 0;
    game::GridEffectClip::releaseAtEnd(loose, std::move(clip), [&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(watched.isDestroyed());
}

TEST_F(GridItemLookTest, AUnitUnderAJailSleepsAndThePillShowsItsIcon) {
    // Jail 5 has no picture: the sleeping unit is all the player sees of it.
    game::LevelObstacleDefinition jail;
    jail.boxDefinition = kind(5);
    jail.boxLevel = 2;
    auto tile = grid->ensureTile(2, 2);
    // The jail goes on before the item is created, so setPuppet() finds the unit covered and picks
    // the looping "blocked" state instead of idle.
    grid->addObstacleTotal(2, 2, jail, tile->containerObstacle(), nullptr);
    tile->createItem(6, "army", true);
    tile->item()->setPuppet();
    EXPECT_EQ(clipOf(tile).state(), "blocked");
    EXPECT_TRUE(clipOf(tile).loop);

    auto pill = putUnit(4, 4, 10);
    pill->item()->setLook(*definitions->armyDefinitions()->getDefinition(10));
    ASSERT_NE(pill->item()->graphics()->icon(), nullptr);
    EXPECT_EQ(pill->item()->graphics()->puppet(), nullptr);
    EXPECT_EQ(dynamic_cast<gridtest::RecordingSprite*>(pill->item()->graphics()->icon())->texture,
              definitions->armyDefinitions()->getDefinition(10)->icon_file());
}

}  // namespace
