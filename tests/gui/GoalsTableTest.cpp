// The goals table: one row per goal with its icon and text, sliding in one
// after another, and the ask for it that waits while the level is paused.
#include <gtest/gtest.h>

#include "game/definitions/PawnDefinition.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/definitions/level/LevelConditionDefinition.h"
#include "gui/GoalsTable.h"
#include "gui/GoalsTableRequest.h"
#include "gui/GuiFixture.h"

namespace guitest {
namespace {

using Goal = std::shared_ptr<game::LevelConditionDefinition>;

std::shared_ptr<game::AssetDefinition> asset(const std::string& p_file, double p_scale) {
    auto picture = std::make_shared<game::AssetDefinition>();
    picture->file = p_file;
    picture->scale = p_scale;
    return picture;
}

Goal goal(const std::string& p_type, int p_count, const std::string& p_pawnType = "army") {
    auto made = std::make_shared<game::LevelConditionDefinition>();
    made->type = p_type;
    made->count = p_count;
    if (!p_pawnType.empty()) {
        made->pawnDefinition = std::make_shared<game::PawnDefinition>();
        made->pawnDefinition->type = p_pawnType;
        made->pawnDefinition->icon = asset("pawn_icon.png", 0.8);
    }
    return made;
}

class GoalsTableTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so it is asked again here;
        // without this the pictures would be added to a stage that was not set up.
        if (IsSkipped()) return;
        addPicture("bg_level_goals.png", 105, 434, {40, 30, 60, 255});
        addPicture("pawn_icon.png", 60, 60, {200, 60, 60, 255});
        addPicture("own_icon.png", 60, 60, {60, 200, 60, 255});
        addPicture("boost_icon.png", 60, 60, {60, 60, 200, 255});
        addPicture(gui::GoalsTable::ENEMY_ICON, 60, 60, {200, 200, 200, 255});
    }
    // The table was built on a raw pointer to the bag, which the base TearDown releases, so the
    // table has to go first.
    void TearDown() override {
        table = nullptr;
        GuiFixture::TearDown();
    }
    // Replaces the table of an earlier call, so a reference returned before is dead after the next
    // show() or after table = nullptr.
    gui::GoalsTable& show(std::vector<Goal> p_goals) {
        table = base::makeOwned<gui::GoalsTable>(bag.get(), std::move(p_goals));
        table->init();
        table->addToContainer(guiLayer());
        return *table;
    }
    // The render system's update, which the table follows also while the level stands.
    void ticks(double p_seconds) {
        // Steps of 10 ms, so 0.15 s makes 15 updates. A time that is no multiple of 10 ms is
        // rounded up to the next step.
        for (int ms = 0; ms < p_seconds * 1000; ms += 10) tick(10);
    }

    base::Owned<gui::GoalsTable> table;
};

// Each case pins one step of the precedence. The goal's own icon beats its pawn's, a kill shows
// the enemy icon even when it has its own, and a boost beats the "army" pawn that goal() also gave
// it. Apart from the fixed 0.5 of the enemy icon, the factor is half the asset's scale: 2 gives 1,
// 0.8 gives 0.4 and 0.6 gives 0.3.
TEST_F(GoalsTableTest, EachGoalShowsItsIconByTheFirstRuleThatApplies) {
    Goal own = goal("collect", 4);
    own->setIcon(asset("own_icon.png", 2));
    Goal killWithIcon = goal("kill", 1, "");
    killWithIcon->setIcon(asset("own_icon.png", 2));
    Goal boost = goal("collect", 3);
    boost->boostDefinition = std::make_shared<game::BoostDefinition>();
    boost->boostDefinition->asset = asset("boost_icon.png", 0.6);
    Goal bare = goal("mud", 2, "");
    struct Case {
        Goal goal;
        std::string file;
        double factor;
    };
    for (const Case& each :
         {Case{own, "own_icon.png", 1}, Case{killWithIcon, gui::GoalsTable::ENEMY_ICON, 0.5},
          Case{goal("collect", 5), "pawn_icon.png", 0.4}, Case{boost, "boost_icon.png", 0.3}, Case{bare, "", 0}}) {
        const gui::GoalsTable::Icon icon = gui::GoalsTable::iconFor(*each.goal);
        EXPECT_EQ(icon.file, each.file) << each.goal->type;
        EXPECT_DOUBLE_EQ(icon.factor, each.factor) << each.goal->type;
    }
}

TEST_F(GoalsTableTest, RowsReadTheGoalsTextAndCountAndARowWithoutIconStillHasItsText) {
    // The fixture's texts lack the goal keys, which then read as the key itself.
    EXPECT_EQ(gui::GoalsTable::textFor(*goal("collect", 12, "reward")), "<!main14!> 12");
    // Same type as the line above but another pawn type, and another text key: the pawn takes part
    // in choosing the text of a collect goal.
    EXPECT_EQ(gui::GoalsTable::textFor(*goal("collect", 7)), "<!main10!> 7");
    // A type without a text of its own shows the bare count.
    EXPECT_EQ(gui::GoalsTable::textFor(*goal("obstacle", 3, "")), "3");
    gui::GoalsTable& shown = show({goal("collect", 7), goal("mud", 2, "")});
    ASSERT_EQ(shown.rows().size(), 2u);
    EXPECT_NE(shown.rows()[0]->icon(), nullptr);
    EXPECT_EQ(shown.rows()[1]->icon(), nullptr);
    EXPECT_EQ(shown.rows()[1]->text()->x(), 20);
    EXPECT_EQ(shown.rows()[1]->text()->text(), "<!main206!> 2");
    // The icon is drawn at the art scale x 1.5 x its factor.
    EXPECT_DOUBLE_EQ(shown.rows()[0]->icon()->scaleX(), 0.5 * 1.5 * 0.4);
}

TEST_F(GoalsTableTest, TheRowsSlideInFromTheLeftOneAfterAnother) {
    gui::GoalsTable& shown = show({goal("collect", 1), goal("kill", 1, ""), goal("mud", 1, "")});
    const double rest = shown.rowRestX();
    const double width = renderer->screen()->appWidth();
    for (int i = 0; i < 3; ++i) {
        // Before any update a row waits one whole screen width left of its resting place, while
        // its height is final from the start.
        EXPECT_DOUBLE_EQ(shown.rows()[i]->x(), rest - width) << i;
        EXPECT_DOUBLE_EQ(shown.rows()[i]->y(), shown.rowRestY(i));
        EXPECT_DOUBLE_EQ(shown.rowRestY(i) - shown.rowRestY(0), 36 * i);
    }
    // The checks bracket the stagger: at 0.15 s the first row alone has moved, at 0.35 s the
    // second has too and the third still waits, and by 0.7 s all three rest.
    ticks(0.15);
    EXPECT_GT(shown.rows()[0]->x(), rest - width);
    EXPECT_DOUBLE_EQ(shown.rows()[1]->x(), rest - width);
    ticks(0.2);
    EXPECT_GT(shown.rows()[1]->x(), rest - width);
    EXPECT_DOUBLE_EQ(shown.rows()[2]->x(), rest - width);
    ticks(0.35);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(shown.rows()[i]->x(), rest) << i;
}

TEST_F(GoalsTableTest, TheBandSpansTheScreenAndADestroyedTableLeavesTheUpdate) {
    gui::GoalsTable& shown = show({goal("collect", 1)});
    const double appHeight = renderer->screen()->appHeight();
    EXPECT_GE(shown.band()->width(), renderer->screen()->appWidth());
    EXPECT_NEAR(shown.band()->height(), appHeight / 2.5, 1);
    EXPECT_NEAR(shown.box()->height(), appHeight / 2.5 * 0.7, 1);
    // The title hangs from 20 above the rows' frame of 224 x 320 / 414.
    const double frameHeight = 224 * renderer->screen()->appWidth() / 414.0;
    // With an interface width of 320 the frame is about 173.1 high, so the title sits near -106.6,
    // measured from the table's middle.
    EXPECT_DOUBLE_EQ(shown.title()->y(), -frameHeight / 2 - 20);
    EXPECT_EQ(shown.title()->front()->y(), 0);
    // Counted while the table lives, since other parts may listen to the same signal; the test
    // needs the number to fall, not to reach zero. The reference "shown" must not be used once the
    // table is dropped, and the last ticks would reach any callback left behind.
    const std::size_t listening = renderSystem->signalUpdate()->numListeners();
    table = nullptr;
    EXPECT_LT(renderSystem->signalUpdate()->numListeners(), listening);
    ticks(1);
}

TEST_F(GoalsTableTest, TheFadeRunsOnTheTablesOwnTweensAndEndsWithTheTable) {
    int faded = 0;
    gui::GoalsTable& shown = show({goal("collect", 1)});
    shown.signalOnFaded.add(this, [&faded] { ++faded; });
    shown.startFade();
    // At 2.2 s the table is still more than half opaque and at 2.6 s it is gone, so most of that
    // time is spent waiting and not fading.
    ticks(2.2);
    EXPECT_GT(shown.alpha(), 0.5);
    EXPECT_LT(shown.alpha(), 1);
    ticks(0.4);
    EXPECT_EQ(shown.alpha(), 0);
    EXPECT_FALSE(shown.visible());
    EXPECT_EQ(faded, 1);
    // A table taken away by a tap before its fade ends tells nothing later.
    gui::GoalsTable& tapped = show({goal("collect", 1)});
    tapped.signalOnFaded.add(this, [&faded] { ++faded; });
    tapped.startFade();
    ticks(1);
    // Dropped at 1 s; the 3 s that follow run well past the 2.6 s by which the first table had
    // reported, so a surviving tween would raise the count to 2.
    table = nullptr;
    ticks(3);
    EXPECT_EQ(faded, 1);
}

// The first argument says whether the level is paused, and the result whether the table may be
// shown at once. A held ask keeps its second argument for takeHeld(), which also empties the
// request. The optional tells "nothing held" from a held false.
TEST(GoalsTableRequestTest, AnAskWhilePausedWaitsForTheResumeAndIsAnsweredOnce) {
    gui::GoalsTableRequest request;
    EXPECT_TRUE(request.ask(false, true));
    EXPECT_FALSE(request.held());
    EXPECT_FALSE(request.ask(true, true));
    EXPECT_TRUE(request.held());
    EXPECT_EQ(request.takeHeld(), std::optional<bool>(true));
    EXPECT_EQ(request.takeHeld(), std::nullopt);
    // A level that ends under the pause owes nothing.
    request.ask(true, false);
    request.clear();
    EXPECT_EQ(request.takeHeld(), std::nullopt);
}

}  // namespace
}  // namespace guitest
