// The won and failed screens by the player's taps: what the level collected is
// credited once, a picked box opens into rewards that fly into the row and
// credit themselves, and the close flies gems and energy home and empties the
// level's buffers, also while the box's rewards are still in the air.
#include <gtest/gtest.h>

#include <map>

#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/level/LevelDefinition.h"
#include "gui/screens/FailRewardScreen.h"
#include "gui/screens/ResultFixture.h"
#include "gui/screens/win_screen/WinRewardScreen.h"
#include "support/StageBounds.h"

namespace guitest {
namespace {

using game::ProgressResources;

constexpr int GRADE_6_BOX = 7;
constexpr int LOST_BOX = 2;
constexpr int BOMB = 2;

// The contents drawn at the pick, read before the box opens.
template <class Screen>
class Peek : public Screen {
public:
    using Screen::Screen;
    game::BoxInstance* contents() const { return this->m_boxInstance.get(); }
    gui::BlueBox* panel() const { return this->m_panel; }
    gui::BlueBox* shortPanel() const { return this->m_shortPanel; }
    gui::BlueBox* rowFrame() const { return this->m_rowFrame; }
};

// The blue panel that shows, and where the close button's lower edge lies in it,
// as a share of the panel's height from its top (0) to its bottom (1).
std::pair<const gui::BlueBox*, double> shownPanelAndClose(const gui::BlueBox* p_tall, const gui::BlueBox* p_short,
                                                          const core::Button& p_close) {
    const gui::BlueBox* shown = p_tall->visible() ? p_tall : p_short;
    const auto panel = support::stageBounds(*core::nodeOf(shown->container()));
    const auto close = support::stageBounds(*core::nodeOf(p_close.container()));
    if (!panel || !close || panel->height() <= 0) return {shown, -1};
    return {shown, (close->bottom - panel->top) / panel->height()};
}

// What a box holds, by resource id.
std::map<int, int> boxTotals(const game::BoxInstance& p_box) {
    std::map<int, int> totals;
    for (std::size_t slot = 0; slot < game::BoxInstance::SLOTS; ++slot) {
        if (p_box.reward_definition[slot]) totals[p_box.reward_definition[slot]->id_def()] += p_box.reward_cnt[slot];
    }
    return totals;
}

bool buffersEmpty(const ProgressResources& p_resources) {
    for (const auto& [id, amount] : p_resources.collected) {
        if (amount != 0) return false;
    }
    for (const auto& [id, count] : p_resources.collectedBoxes) {
        if (count != 0) return false;
    }
    return true;
}

class ResultScreensTest : public ResultFixture {
protected:
    void TearDown() override {
        win = nullptr;
        fail = nullptr;
        ResultFixture::TearDown();
    }
    // A first win of a level that collected 4 gems and one box.
    void showWin(int p_completedLevel, int p_boxId) { showWin(p_completedLevel, 4, p_boxId); }
    // A first win of a level that collected those gems and, unless 0, that box.
    void showWin(int p_completedLevel, int p_gems, int p_boxId) {
        progress->setCompleted_level(p_completedLevel);
        resources().setResource(ProgressResources::ID_GEMS, 10);
        if (p_gems > 0) resources().collectResource(ProgressResources::ID_GEMS, p_gems);
        if (p_boxId != 0) resources().collectedBoxes[p_boxId] += 1;
        win = base::makeOwned<Peek<gui::WinRewardScreen>>(bag.get());
        win->init();
        win->signalOnClose.add(this, &ResultScreensTest::onClose);
        win->setLevel(p_completedLevel, std::to_string(p_completedLevel) + ": Sleepy ward");
        win->show(guiLayer());
        finishLoading();
    }
    void onClose() { ++closed; }
    void onRestart(std::shared_ptr<game::LevelDefinition> p_level, std::vector<int> p_boosts) {
        ++restarted;
        restartLevel = p_level;
        restartBoosts = p_boosts;
    }
    // Only the screen's own tweens move; the flights wait.
    void runScreen(gui::GuiScreen& p_screen, int p_milliseconds) {
        for (int ms = 0; ms < p_milliseconds; ms += 16) p_screen.onUpdate(16);
    }

    base::Owned<Peek<gui::WinRewardScreen>> win;
    base::Owned<Peek<gui::FailRewardScreen>> fail;
    int closed = 0;
    int restarted = 0;
    std::shared_ptr<game::LevelDefinition> restartLevel;
    std::vector<int> restartBoosts;
};

TEST_F(ResultScreensTest, APickedBoxFliesIntoTheRowAndEveryRewardIsCreditedOnce) {
    showWin(5, GRADE_6_BOX);
    EXPECT_EQ(resources().gems(), 14) << "the level's gems are credited when the screen shows";
    EXPECT_TRUE(win->boxOffered());
    EXPECT_TRUE(win->locked());
    EXPECT_FALSE(win->closeButton()->visible());
    ASSERT_NE(win->rewardLabel(ProgressResources::ID_GEMS, "resource"), nullptr);
    EXPECT_EQ(win->rewardLabel(ProgressResources::ID_GEMS, "resource")->text(), "4");
    savePictureOf("win_screen_pick_459x814", *win, *win->panel()->container());
    expectReadable(*win->container(), "won level");

    tapOn(*win->boxPlace(2));
    ASSERT_EQ(win->opening(), 3);
    const std::map<int, int> box = boxTotals(*win->contents());
    tapOn(*win->boxPlace(0));
    run(*win, 2000);
    device->runFrames(90);
    savePictureOf("win_screen_opened_459x814", *win, *win->panel()->container());

    EXPECT_EQ(resources().gems(), 14 + (box.contains(2) ? box.at(2) : 0));
    EXPECT_EQ(win->rewardLabel(ProgressResources::ID_GEMS, "resource")->text(),
              std::to_string(4 + (box.contains(2) ? box.at(2) : 0)));
    EXPECT_EQ(resources().boxes().contains(GRADE_6_BOX) ? resources().boxes().at(GRADE_6_BOX) : 0, 0);
    ASSERT_TRUE(win->closeButton()->visible());
    EXPECT_FALSE(win->locked()) << "the pick is over: nothing may keep the player from closing";

    const int gems = resources().gems(), energy = resources().energy();
    tapOn(*win->closeButton());
    tapOn(*win->closeButton());
    run(*win, 1000);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(buffersEmpty(resources()));
    // The next result screen finds nothing left to credit.
    resources().giveCollected(6);
    EXPECT_EQ(resources().gems(), gems);
    EXPECT_EQ(resources().energy(), energy);
}

TEST_F(ResultScreensTest, RewardsStillFlyingWhenTheScreenClosesAreCreditedOnceAndEnterNoBuffer) {
    showWin(8, GRADE_6_BOX);
    const int energyBefore = resources().energy();
    tapOn(*win->boxPlace(1));
    const std::map<int, int> box = boxTotals(*win->contents());
    // The box opens and the close button comes while no icon has left the box.
    runScreen(*win, 1200);
    ASSERT_TRUE(win->closeButton()->visible());
    tapOn(*win->closeButton());
    runScreen(*win, 1000);
    ASSERT_EQ(closed, 1);
    // The screen stays on display while the map loads; the icons land now.
    runFlights(400);
    EXPECT_TRUE(buffersEmpty(resources())) << "an icon landing after the close entered the level's buffer";
    // And the rest after the screen is gone.
    win->hide();
    win = nullptr;
    runFlights(3000);
    EXPECT_EQ(flying->numFlights(), 0u);
    EXPECT_EQ(resources().gems(), 14 + (box.contains(2) ? box.at(2) : 0));
    EXPECT_EQ(resources().energy(), energyBefore + (box.contains(1) ? box.at(1) : 0));
    EXPECT_TRUE(buffersEmpty(resources())) << "a late icon would be credited again by the next level's screen";
}

TEST_F(ResultScreensTest, BelowLevelFiveTheBoxIsStoredAndAGreyBoxSaysWhenBoxesCome) {
    showWin(4, GRADE_6_BOX);
    EXPECT_FALSE(win->boxOffered());
    EXPECT_TRUE(win->closeButton()->visible());
    EXPECT_TRUE(win->unlocks()->visible());
    EXPECT_EQ(win->unlocks()->text(), "Unlocks at level 5");
    EXPECT_EQ(resources().boxes().at(GRADE_6_BOX), 1);
    savePictureOf("win_screen_grey_box_459x814", *win, *win->panel()->container());
    EXPECT_TRUE(drawn(*win->unlocks()->textObject())) << "the level boxes come at";
    EXPECT_TRUE(drawn(*win->greyBoxLock())) << "the padlock on the greyed box";
    tapOn(*win->boxPlace(1));
    EXPECT_EQ(win->opening(), 0);
    tapOn(*win->closeButton());
    run(*win, 1000);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(resources().boxes().at(GRADE_6_BOX), 1);
}

// The won panel is as tall as what it holds: the row only when the level
// collected something or a box is offered, the box area only when a box
// stands there, and the close button just above the panel's lower edge.
struct WinPanelCase {
    const char* name;
    int completedLevel;
    int gems;
    int box;
    bool row;
    bool full;
};

class WinPanelTest : public ResultScreensTest, public ::testing::WithParamInterface<WinPanelCase> {
protected:
    void expectPanelFitsWhatItHolds() {
        const WinPanelCase& c = GetParam();
        showWin(c.completedLevel, c.gems, c.box);
        savePictureOf(
            std::string("win_screen_") + c.name + "_" + std::to_string(stageWidth) + "x" + std::to_string(stageHeight),
            *win, *win->panel()->container());
        EXPECT_EQ(win->rowFrame()->visible(), c.row);
        // While a pick is offered the close button waits, hidden, in its place.
        win->closeButton()->setVisible(true);
        const auto [shown, close] = shownPanelAndClose(win->panel(), win->panel(), *win->closeButton());
        EXPECT_GT(close, 0.75) << "no empty band under what the panel holds";
        EXPECT_LT(close, 1) << "the close button stands in the panel";
        if (c.full) {
            EXPECT_EQ(win->panel()->height(), gui::ResultScreen::PANEL_HEIGHT);
        } else {
            EXPECT_LT(win->panel()->height(), gui::ResultScreen::PANEL_HEIGHT * 0.8);
        }
        if (win->unlocks()->visible()) {
            // The grey box and its text stand where the row would, inside the panel.
            const auto panel = support::stageBounds(*core::nodeOf(win->panel()->container()));
            const auto place = support::stageBounds(*core::nodeOf(win->boxPlace(1)));
            ASSERT_TRUE(panel && place);
            EXPECT_GT(place->top, panel->top);
            EXPECT_LT(place->bottom, panel->bottom);
            EXPECT_TRUE(drawn(*win->unlocks()->textObject()));
        }
    }
};

TEST_P(WinPanelTest, ThePanelIsAsTallAsWhatItHolds) { expectPanelFitsWhatItHolds(); }

using NarrowWinPanelTest = OnANarrowPhone<WinPanelTest>;
TEST_P(NarrowWinPanelTest, ThePanelIsAsTallAsWhatItHolds) { expectPanelFitsWhatItHolds(); }

constexpr WinPanelCase WIN_PANELS[] = {
    {"nothing", 6, 0, 0, false, false},
    {"row_only", 6, 4, 0, true, false},
    {"grey_box_only", 3, 0, GRADE_6_BOX, false, false},
    {"row_and_pick", 12, 4, GRADE_6_BOX, true, true},
};
std::string winPanelName(const ::testing::TestParamInfo<WinPanelCase>& p_info) { return p_info.param.name; }
INSTANTIATE_TEST_SUITE_P(Contents, WinPanelTest, ::testing::ValuesIn(WIN_PANELS), winPanelName);
INSTANTIATE_TEST_SUITE_P(Contents, NarrowWinPanelTest, ::testing::ValuesIn(WIN_PANELS), winPanelName);

// A 360 x 800 phone is 255 units wide, the result panel about 300: the panel
// is taken narrower there, and the three box places still stand inside it.
using NarrowResultScreensTest = OnANarrowPhone<ResultScreensTest>;

TEST_F(NarrowResultScreensTest, OnANarrowPhoneThePanelAndItsBoxPlacesStayOnTheScreen) {
    showWin(12, GRADE_6_BOX);
    savePictureOf("win_screen_pick_360x800", *win, *win->panel()->container());
    // The interface layer is drawn at the gui scale: in the engine's world the
    // screen is its width over that scale.
    const double guiScale = renderer->screen()->guiScale();
    ASSERT_LT(win->width(), 260);
    const double width = win->width() / guiScale;
    const ostrel::Node::WorldPlacement panel = core::nodeOf(win->panel()->container())->worldPlacement();
    const double half = win->panel()->width() / 2 / guiScale;
    EXPECT_GE(panel.x - half, 0);
    EXPECT_LE(panel.x + half, width);
    for (int i = 0; i < 3; ++i) {
        const ostrel::Node::WorldPlacement place = core::nodeOf(win->boxPlace(i))->worldPlacement();
        const double placeHalf = win->boxPlace(i)->width() / 2 / guiScale;
        EXPECT_GE(place.x - placeHalf, panel.x - half) << i;
        EXPECT_LE(place.x + placeHalf, panel.x + half) << i;
    }
}

class FailScreenTest : public ResultScreensTest, public ::testing::WithParamInterface<const char*> {
protected:
    void showFail(const std::string& p_result, int p_boxId) {
        progress->setCompleted_level(12);
        resources().collectResource(ProgressResources::ID_GOLD, 2);
        resources().collectedBoxes[p_boxId] += 1;
        level = std::make_shared<game::LevelDefinition>(*definitions);
        fail = base::makeOwned<Peek<gui::FailRewardScreen>>(bag.get());
        fail->init();
        fail->signalOnClose.add(this, &FailScreenTest::onClose);
        fail->signalOnRestart.add(this, &FailScreenTest::onRestart);
        fail->prepareShow(level, {1, 0, 2, 0, 0}, "13: Snoring ward", 1, p_result);
        fail->show(guiLayer());
        finishLoading();
    }
    // A level given up with nothing collected and no box.
    void showGivenUpEmpty() {
        progress->setCompleted_level(12);
        level = std::make_shared<game::LevelDefinition>(*definitions);
        fail = base::makeOwned<Peek<gui::FailRewardScreen>>(bag.get());
        fail->init();
        fail->prepareShow(level, {1, 0, 2, 0, 0}, "13: Snoring ward", 1, "exit");
        fail->show(guiLayer());
        finishLoading();
    }
    std::shared_ptr<game::LevelDefinition> level;
};

TEST_P(FailScreenTest, ALostBoxOpensIntoOneRewardAndTheCloseLeadsByTheResult) {
    const std::string result = GetParam();
    const int gold = resources().gold();
    showFail(result, LOST_BOX);
    EXPECT_EQ(resources().gold(), gold + 2);
    EXPECT_TRUE(fail->boxOffered());
    if (result == "exit") savePictureOf("fail_screen_pick_459x814", *fail, *fail->panel()->container());
    tapOn(*fail->boxPlace(0));
    ASSERT_NE(fail->contents(), nullptr);
    const std::map<int, int> box = boxTotals(*fail->contents());
    EXPECT_EQ(box.size(), 1u);
    EXPECT_TRUE(fail->contents()->powerUps.empty());
    run(*fail, 2000);
    tapOn(*fail->closeButton());
    run(*fail, 1000);
    EXPECT_TRUE(buffersEmpty(resources()));
    EXPECT_FALSE(fail->locked());
    if (result == "exit") {
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(restarted, 0);
    } else {
        EXPECT_EQ(closed, 0);
        ASSERT_EQ(restarted, 1);
        EXPECT_EQ(restartLevel, level);
        EXPECT_EQ(restartBoosts, (std::vector<int>{1, 0, 2, 0, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Results, FailScreenTest, ::testing::Values("exit", "fail", "fail_stuck"));

TEST_F(FailScreenTest, PowerUpsOfAWinBoxOnTheFailedScreenFlyAndAreCredited) {
    showFail("exit", GRADE_6_BOX);
    const int bombs = progress->powerUps().getPowerUpAmount(BOMB);
    tapOn(*fail->boxPlace(1));
    ASSERT_NE(fail->contents(), nullptr);
    fail->contents()->powerUps[BOMB] += 1;
    const int expected = bombs + fail->contents()->powerUps[BOMB];
    run(*fail, 2000);
    EXPECT_EQ(progress->powerUps().getPowerUpAmount(BOMB), expected);
    ASSERT_NE(fail->rewardLabel(BOMB, "powerup"), nullptr);
    EXPECT_EQ(fail->rewardLabel(BOMB, "powerup")->text(), std::to_string(expected - bombs));
    savePictureOf("fail_screen_opened_459x814", *fail, *fail->panel()->container());
}

// A give-up with nothing collected and no box shows no empty "collected" row;
// one with something collected, or a box to pick, heads its row.
TEST_F(FailScreenTest, NothingCollectedShowsNoCollectedRow) {
    showGivenUpEmpty();
    EXPECT_FALSE(fail->showsCollectedRow());
    EXPECT_TRUE(fail->rewardIcons().empty());
    EXPECT_TRUE(fail->closeButton()->visible());
    // The panel holds the name, the hint and the close button, with no empty box under the name.
    const auto [shown, close] = shownPanelAndClose(fail->panel(), fail->shortPanel(), *fail->closeButton());
    EXPECT_EQ(shown, fail->shortPanel());
    EXPECT_LT(shown->height(), fail->panel()->height() / 2);
    EXPECT_GT(close, 0.8);
    EXPECT_LT(close, 1);
    savePictureOf("fail_screen_empty_459x814", *fail, *shown->container());
    fail->hide();
    fail = nullptr;

    showFail("exit", LOST_BOX);
    EXPECT_TRUE(fail->showsCollectedRow());
    EXPECT_EQ(shownPanelAndClose(fail->panel(), fail->shortPanel(), *fail->closeButton()).first, fail->panel());
}

using NarrowFailScreenTest = OnANarrowPhone<FailScreenTest>;

// On a narrow phone the short panel keeps the name, the hint and the close button on the screen.
TEST_F(NarrowFailScreenTest, NothingCollectedKeepsTheShortPanelOnTheScreen) {
    showGivenUpEmpty();
    const auto [shown, close] = shownPanelAndClose(fail->panel(), fail->shortPanel(), *fail->closeButton());
    EXPECT_EQ(shown, fail->shortPanel());
    EXPECT_GT(close, 0.8);
    EXPECT_LT(close, 1);
    const auto panel = support::stageBounds(*core::nodeOf(shown->container()));
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->left, 0);
    EXPECT_LE(panel->right, stageWidth);
    savePictureOf("fail_screen_empty_360x800", *fail, *shown->container());
}

// A retry loads the level's pictures while the failed screen is still up:
// the screen's going must leave the level its power-up pages.
TEST_F(FailScreenTest, TheRetriedLevelKeepsThePowerUpPagesTheClosingScreenHeldToo) {
    showFail("fail", LOST_BOX);
    for (const char* page : gui::ResultScreen::POWER_UP_PAGES) core::GfxLoader::loadAnimationGfx(page);
    finishLoading();
    fail->hide();
    for (const char* page : gui::ResultScreen::POWER_UP_PAGES) {
        EXPECT_NE(core::GfxLoader::getAnimationGfx(page, false), nullptr) << page;
        core::GfxLoader::unLoadAnimationGfx(page);
        EXPECT_EQ(core::GfxLoader::getAnimationGfx(page, false), nullptr) << page;
    }
}

}  // namespace
}  // namespace guitest
