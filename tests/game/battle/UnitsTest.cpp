/*
 * Exercises the player's army group with recording display objects in place of real drawing. The
 * fixture builds one pawn definition for each of the colours 5 to 7 and an empty army. The helper
 * soldier() makes a unit in a temporary group and transfers it into that army, the same handover
 * the first test checks. The tests then drive the group by ticking, killing or resetting it, and
 * read the outcome from its list, from the units or from the recorded pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UnitsFixture.h"
#include "game/Actors.h"
#include "game/PlayerActor.h"
#include "game/definitions/AssetDefinition.h"
#include "game/units/ActorGraphics.h"
#include "game/units/PlayerActors.h"

namespace unittest {
namespace {

std::shared_ptr<game::AssetDefinition> asset(const std::string& p_file, double p_scale) {
    auto look = std::make_shared<game::AssetDefinition>();
    look->file = p_file;
    look->scale = p_scale;
    return look;
}

class UnitsTest : public UnitsFixture {
protected:
    void SetUp() override {
        UnitsFixture::SetUp();
        // The colour fixes the slot: colour 5 goes to index 0 and colour 7 to index 2. soldier()
        // computes its index as colour minus 5, so it accepts only these three colours.
        for (int colour = 5; colour <= 7; ++colour) {
            auto pawn = std::make_shared<game::PawnDefinition>();
            pawn->setId_def(colour);
            pawn->type = "army";
            pawn->collision_radius = 6;
            pawn->asset1 = asset("Gr_Unit_" + std::to_string(colour) + "_1.png", 1);
            // Each look has its own scale, so the look test can tell from the scale as well as the
            // file which one was chosen.
            pawn->asset2 = asset("Gr_Unit_" + std::to_string(colour) + "_2.png", 1.2);
            pawn->asset3 = asset("Gr_Unit_" + std::to_string(colour) + "_3.png", 1.4);
            pawns.push_back(pawn);
        }
        army = base::makeOwned<game::PlayerActors>(services);
        army->init();
    }
    void TearDown() override {
        // The army goes before the base TearDown resets the switches and runs the reaper, so the
        // reaper's pass comes after the units have been let go.
        army = nullptr;
        UnitsFixture::TearDown();
    }
    // A unit of that colour in the army, at (x, y), touching the wave or not.
    game::PlayerActor& soldier(int p_colour, bool p_touching = true, double p_x = 0, double p_y = 0) {
        // This group dies at the end of the call and a dying group destroys the units it still
        // lists, so the transfer must come before the return for the reference to stay usable.
        game::Actors pending(services);
        game::PlayerActor& unit = pending.create();
        unit.setDefinition(pawns[static_cast<std::size_t>(p_colour - 5)]);
        unit.setPosition(p_x, p_y);
        unit.overlapEnemy = p_touching;
        pending.transferTo(*army);
        return unit;
    }

    // Rebuilt for each test, so a test may alter a definition, as the look test does when it drops
    // colour 5's third look.
    std::vector<std::shared_ptr<game::PawnDefinition>> pawns;
    base::Owned<game::PlayerActors> army;
};

TEST_F(UnitsTest, ATransferHandsEachUnitOverInOrderAfterTheCallbackSawIt) {
    game::PlayerActor& old = soldier(5);
    game::Actors pending(services);
    game::PlayerActor& a = pending.create();
    game::PlayerActor& b = pending.create();
    std::vector<game::Actor*> seen;
    // The callback runs while the unit is in neither group: already out of the old one, not yet
    // listed in the army.
    pending.transferTo(*army, [&](game::Actor& p_unit) {
        EXPECT_FALSE(army->contains(p_unit));
        EXPECT_EQ(p_unit.parentGroup(), nullptr);
        seen.push_back(&p_unit);
    });
    EXPECT_EQ(seen, (std::vector<game::Actor*>{&a, &b}));
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(army->size(), 3U);
    EXPECT_EQ(army->actors()[0].get(), &old);
    EXPECT_EQ(army->actors()[2].get(), &b);
    EXPECT_EQ(b.parentGroup(), army.get());
    EXPECT_EQ(b.playerGroup(), army.get());
}

TEST_F(UnitsTest, AResetEitherDestroysTheUnitsOrHandsThemBackAlive) {
    game::PlayerActor& kept = soldier(5);
    // The returned vector now owns the unit and has to outlive the check on kept below.
    std::vector<base::Owned<game::Actor>> back = army->reset(false);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_FALSE(kept.isDestroyed());
    EXPECT_TRUE(army->empty());

    game::PlayerActor& gone = soldier(6);
    EXPECT_TRUE(army->reset(true).empty());
    EXPECT_TRUE(gone.isDestroyed());

    // A group that goes takes the units it still lists: nothing stays drawn or moving.
    game::PlayerActor& last = soldier(7);
    army = nullptr;
    EXPECT_TRUE(last.isDestroyed());
}

TEST_F(UnitsTest, APausedGroupTicksNoUnitAndPositionsMatchExactly) {
    game::PlayerActor& first = soldier(5, true, 10, 20);
    soldier(6, true, 10, 20);
    soldier(7, true, 10.5, 20);
    EXPECT_EQ(army->getActorOnPosition(10, 20), &first) << "the earlier wins";
    EXPECT_EQ(army->getActorOnPosition(10, 21), nullptr);

    first.addGraphicsComponent(1);
    first.graphicsComponent()->fadeIn();
    army->paused = true;
    // 200 ticks of 16 would be enough to finish the fade, as the second loop proves, so an alpha
    // still at 0.3 means no tick got through.
    for (int i = 0; i < 200; ++i) army->onTick(16);
    EXPECT_DOUBLE_EQ(first.graphicsComponent()->alpha(), 0.3);
    army->paused = false;
    for (int i = 0; i < 200; ++i) army->onTick(16);
    EXPECT_DOUBLE_EQ(first.graphicsComponent()->alpha(), 1);
}

// The count is an upper limit. Without force only touching units fall; colour 0 accepts any
// colour, otherwise the include flag picks that colour or all others. With count 10 and colour 7,
// including kills both sevens and leaves 5 and 6, while excluding kills only the 5, since the 6 is
// not touching.
TEST_F(UnitsTest, KillTakesTouchingUnitsFromTheFrontByColourOrAllByForce) {
    struct Case {
        int count, absorb;
        bool include, force;
        int killed;
        std::vector<int> left;  // colours of the units left, in order
    };
    // The army: 5 touching, 7 touching, 6 not touching, 7 touching.
    const std::vector<Case> cases = {
        {10, 0, false, false, 3, {6}},       {10, 0, false, true, 4, {}},        {10, 7, true, false, 2, {5, 6}},
        {10, 7, false, false, 1, {7, 6, 7}}, {1, 0, false, false, 1, {7, 6, 7}}, {0, 0, false, true, 0, {5, 7, 6, 7}},
    };
    for (const Case& c : cases) {
        army->reset(true);
        soldier(5);
        soldier(7);
        soldier(6, false);
        soldier(7);
        EXPECT_EQ(army->kill(c.count, c.absorb, c.include, c.force), c.killed) << c.count << " " << c.absorb;
        std::vector<int> left;
        for (const auto& unit : army->actors()) left.push_back(unit->colourId());
        EXPECT_EQ(left, c.left) << c.count << " " << c.absorb << " " << c.include;
    }
    army->reset(true);
    EXPECT_EQ(army->kill(5, 0, false), 0) << "an empty army";
}

TEST_F(UnitsTest, KillingTheLeaderForgetsItKillingOthersDoesNot) {
    game::PlayerActor& leader = soldier(5);
    soldier(6, false);
    army->setFirstActor(&leader);
    // The only unit of colour 6 is not touching, so nothing dies and the leader stays set.
    EXPECT_EQ(army->kill(1, 6, true), 0);
    EXPECT_EQ(army->firstActor(), &leader);
    EXPECT_EQ(army->kill(1, 5, true), 1);
    EXPECT_EQ(army->firstActor(), nullptr);
}

// The second look starts at exactly 1.25 and the third by 1.75; 1.2499 still gives the first.
TEST_F(UnitsTest, ALongerChainGivesItsUnitsTheirSecondAndThirdLook) {
    struct Case {
        double multiplier;
        const char* file;
        double scale;
    };
    for (const Case& c : {Case{1, "Gr_Unit_5_1", 1}, Case{1.2499, "Gr_Unit_5_1", 1}, Case{1.25, "Gr_Unit_5_2", 1.2},
                          Case{1.5, "Gr_Unit_5_2", 1.2}, Case{1.75, "Gr_Unit_5_3", 1.4}, Case{2, "Gr_Unit_5_3", 1.4}}) {
        render.animations.clear();
        game::PlayerActor& unit = soldier(5, false, 30, 40);
        unit.addGraphicsComponent(c.multiplier);
        ASSERT_EQ(render.animations.size(), 1U);
        const RecordingAnimation& picture = *render.animations.front();
        const std::string& texture = picture.texture;
        // The file without ".png", a drawn suffix of "", "b" or "c", then ".png".
        const std::string stem = c.file;
        EXPECT_EQ(texture.rfind(stem, 0), 0U) << texture;
        // The 4 is the length of ".png". For "Gr_Unit_5_1b.png", 16 characters less a stem of 11
        // less 4 leaves one, the "b".
        const std::string suffix = texture.substr(stem.size(), texture.size() - stem.size() - 4);
        EXPECT_TRUE(suffix.empty() || suffix == "b" || suffix == "c") << texture;
        EXPECT_DOUBLE_EQ(picture.scaleX(), 0.5 * c.scale);
        EXPECT_DOUBLE_EQ(picture.x(), 30);
        EXPECT_DOUBLE_EQ(unit.graphicsComponent()->alpha(), picture.alpha());
    }
    // A colour without a third look flies unseen under a name no picture has.
    pawns[0]->asset3 = nullptr;
    render.animations.clear();
    soldier(5).addGraphicsComponent(2);
    const std::string texture = render.animations.front()->texture;
    EXPECT_TRUE(texture == ".png" || texture == "b.png" || texture == "c.png") << texture;
    EXPECT_DOUBLE_EQ(render.animations.front()->scaleX(), 0);
}

}  // namespace
}  // namespace unittest
