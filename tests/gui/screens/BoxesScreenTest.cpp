// Treasure kits opened one at a time by the player's taps, the reward burst
// that every reward screen flies its rewards with, and the reward rows' items.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/render/ostrel/NodeHandle.h"
#include "gui/RewardBurst.h"
#include "gui/components/PowerUpPuppet.h"
#include "gui/components/TreasureBox.h"
#include "gui/screens/ResultFixture.h"
#include "gui/screens/boxes_screen/BoxesScreen.h"

namespace guitest {
namespace {

using game::ProgressResources;

// The box's id, which is not its grade: the stock is kept under 7, while the clip page of the same
// kit is asked for with grade 6.
constexpr int GRADE_6_BOX = 7;

// Shows the kit screen over a stock of grade 6 boxes and counts its requests for the shop and for
// closing. A test taps a kit, lets run() carry the opening to its end, and then reads the stock,
// the kits that remain and the counters.
class BoxesScreenTest : public ResultFixture {
protected:
    void TearDown() override {
        // The screen and the layer are let go while the renderer and the services they were built
        // on still stand.
        screen = nullptr;
        layer = nullptr;
        ResultFixture::TearDown();
    }
    // The level and the stock come before init and show, so the screen finds its kits at once.
    // Level 10 is past the first-time hint, which the test at level 5 sets up for itself.
    void showKits(int p_count) {
        progress->setCompleted_level(10);
        resources().addBox(GRADE_6_BOX, p_count, true, std::nullopt);
        screen = base::makeOwned<gui::BoxesScreen>(bag.get(), guiLayer());
        screen->init();
        screen->signalOnBuyBox.add(this, &BoxesScreenTest::onBuyBox);
        screen->show(guiLayer());
        finishLoading();
    }

public:
    // Public because a test is a class derived from this one and takes &BoxesScreenTest::onBuyBox.
    // C++ allows a pointer to a protected member only when it is named through the derived class.
    void onBuyBox() { ++shop; }
    void onClose() { ++closed; }

protected:
    base::Owned<gui::BoxesScreen> screen;
    base::Owned<core::iDisplayObject> layer;
    int shop = 0;
    int closed = 0;
};

TEST_F(BoxesScreenTest, TwoQuickTapsOpenOneKitAndTheLastKitLeadsToTheShop) {
    showKits(2);
    ASSERT_EQ(screen->kits().size(), 2u);
    EXPECT_EQ(screen->totalLabel()->text(), "2");
    savePictureOf("boxes_screen_459x814", *screen, *screen->panel()->container());
    const int gems = resources().gems();
    // Both taps go to this same button, so the second falls into the opening of the first kit. The
    // stock then drops from 2 to 1, not to 0.
    core::Button& middle = *screen->kits()[0].button;
    tapOn(middle);
    tapOn(middle);
    EXPECT_TRUE(screen->resultPanel()->visible());
    run(*screen, 2500);
    savePictureOf("boxes_screen_opened_459x814", *screen, *screen->resultPanel());
    EXPECT_EQ(resources().boxes().at(GRADE_6_BOX), 1) << "one kit opened";
    EXPECT_GT(resources().gems() + resources().energy(), gems);
    ASSERT_EQ(screen->kits().size(), 1u);
    EXPECT_EQ(shop, 0);

    // The kit is fetched again, since the redraw after an opening makes the kits anew and the
    // earlier reference is no longer good.
    tapOn(*screen->kits()[0].button);
    run(*screen, 2500);
    EXPECT_EQ(resources().boxes_cnt(), 0);
    EXPECT_EQ(shop, 1);
}

// The kits share their clip page with a result screen offering the same kit.
// A 360 x 800 phone is 255 units wide, the kit panel about 300: it is taken
// narrower there, so its frame stays on the screen.
using NarrowBoxesScreenTest = OnANarrowPhone<BoxesScreenTest>;

TEST_F(NarrowBoxesScreenTest, OnANarrowPhoneThePanelStaysOnTheScreen) {
    showKits(2);
    savePictureOf("boxes_screen_360x800", *screen, *screen->panel()->container());
    // The interface layer is drawn at the gui scale: in the engine's world the
    // screen is its width over that scale.
    const double guiScale = renderer->screen()->guiScale();
    // Confirms that the narrow layout is really under test.
    ASSERT_LT(screen->width(), 260);
    const ostrel::Node::WorldPlacement panel = core::nodeOf(screen->panel()->container())->worldPlacement();
    // The container's origin is the panel's centre, so half the width is measured to each side. At
    // a gui scale of 2, a panel 240 wide reaches 60 world units either way.
    const double half = screen->panel()->width() / 2 / guiScale;
    EXPECT_GE(panel.x - half, 0);
    EXPECT_LE(panel.x + half, screen->width() / guiScale);
    core::Button* close = screen->closeButton();
    ASSERT_NE(close, nullptr);
    const ostrel::Node::WorldPlacement placed = core::nodeOf(close->container())->worldPlacement();
    EXPECT_LE(placed.x + placed.scaleX * close->faceWidth() / 2, screen->width() / guiScale);
}

TEST_F(BoxesScreenTest, TheKitsKeepTheirPageWhenAnotherOwnerLetsGoAndGiveItBackWithTheScreen) {
    const std::string page = gui::TreasureBox::page(6);
    // A first claim on the page, beside the one the screen takes. Releasing it below must not pull
    // the page from under the kits.
    core::GfxLoader::loadAnimationGfx(page);
    showKits(2);
    core::GfxLoader::unLoadAnimationGfx(page);
    EXPECT_NE(core::GfxLoader::getAnimationGfx(page, false), nullptr);
    tapOn(*screen->kits()[0].button);
    run(*screen, 2500);  // a redraw makes the kits again
    screen = nullptr;
    // The redraw has made kits a second time by now. A claim that one of them failed to return
    // would keep the page loaded here.
    EXPECT_EQ(core::GfxLoader::getAnimationGfx(page, false), nullptr);
}

// The prompt stands in the room the English wording leaves above the buy button.
TEST_F(BoxesScreenTest, TheTapPromptTakesNoMoreLinesThanInEnglishInEverySelectableLanguage) {
    showKits(1);
    // Measured before another language is loaded, as the limit for the others.
    const int english = screen->tapText()->height();
    for (const char* language : {"DE", "ES", "FR", "NO", "SK"}) {
        localization->load(language);
        // Loading alone does not change texts already laid out; the screen has to set them again
        // before the height is read.
        screen->localize();
        EXPECT_LE(screen->tapText()->height(), english) << language;
        if (std::string(language) == "DE") {
            savePictureOf("boxes_screen_de_459x814", *screen, *screen->panel()->container());
            EXPECT_TRUE(drawn(*screen->tapText()->textObject())) << "the prompt";
        }
    }
}

TEST_F(BoxesScreenTest, AFirstTimeHintLocksTheScreenUntilTheKitIsTappedAndItsLastKitClosesTheScreen) {
    progress->setCompleted_level(5);
    resources().addBox(GRADE_6_BOX, 1, true, std::nullopt);
    screen = base::makeOwned<gui::BoxesScreen>(bag.get(), guiLayer());
    screen->init();
    screen->signalOnBuyBox.add(this, &BoxesScreenTest::onBuyBox);
    screen->signalOnClose.add(this, &BoxesScreenTest::onClose);
    screen->show(guiLayer());
    finishLoading();
    EXPECT_FALSE(screen->closeButton()->visible());
    EXPECT_TRUE(screen->hintPending());
    EXPECT_FALSE(screen->canBeClosed()) << "the back key waits for the kit's tap";
    // Called directly, as the button is hidden; the pending hint makes it do nothing.
    screen->onBtnClose();
    EXPECT_EQ(closed, 0);

    tapOn(*screen->kits()[0].button);
    // The tap itself lifts the lock, before the opening has run.
    EXPECT_TRUE(screen->canBeClosed());
    run(*screen, 2500);
    EXPECT_EQ(closed, 1) << "with the hint pending the last kit closes the screen";
    EXPECT_EQ(shop, 0);

    screen->showCloseButton();
    // The button fades in, so its alpha is read once the fade is over.
    run(*screen, 600);
    EXPECT_TRUE(screen->closeButton()->visible());
    EXPECT_DOUBLE_EQ(screen->closeButton()->alpha(), 1);
}

TEST_F(BoxesScreenTest, ABurstFansOutAboveItsOriginAndEachIconCreditsItsReward) {
    layer = renderSystem->createContainer();
    guiLayer()->add(layer.get());
    // The points are random, so the bounds are tried on fifty of them.
    for (int i = 0; i < 50; ++i) {
        const gui::RewardBurst::Point fan = gui::RewardBurst::fanPoint(100, 300);
        const double distance = std::hypot(fan.x - 100, fan.y - 300);
        // y grows downwards. The flattest flight, 90 units at 20 degrees, rises 90 * sin(20) =
        // 30.8, so with one unit of slack no point may lie below 270.2. The distances allow the
        // same slack around 90 to 160.
        EXPECT_LE(fan.y, 300 - 90 * std::sin(20 * 3.14159265 / 180) + 1);
        EXPECT_GE(distance, 89);
        EXPECT_LE(distance, 161);
    }
    const int gems = resources().gems(), exps = resources().exps();
    // Nine icons of 6 gems make the 54 expected below, and the one of 3 the experience, so an icon
    // that paid twice or not at all would show.
    std::vector<gui::RewardEntry> entries(9, gui::RewardEntry{ProgressResources::ID_GEMS, 6});
    entries.push_back({ProgressResources::ID_EXPS, 3});
    gui::BurstTargets targets;
    targets.gemsX = 160;
    const double time =
        gui::RewardBurst::flyResources(true, 100, 300, entries, std::nullopt, bag.get(), layer.get(), targets);
    EXPECT_DOUBLE_EQ(time, 0.5);
    // With nothing to fly there is nothing to wait for.
    EXPECT_DOUBLE_EQ(gui::RewardBurst::flyResources(false, 0, 0, {}, std::nullopt, bag.get(), layer.get(), targets), 0);
    runFlights(1200);
    EXPECT_EQ(resources().gems(), gems + 54);
    EXPECT_EQ(resources().exps(), exps + 3);
    EXPECT_EQ(flying->numFlights(), 0u);
}

TEST_F(BoxesScreenTest, RewardRowItemsShowTheirCountOnceSetAndThePowerUpsTheirOwnClips) {
    gui::RewardItem gold(bag.get(), "Gr_Object_Resource_Gold_1.png");
    EXPECT_EQ(gold.text(), "000");
    gold.setText("12");
    EXPECT_EQ(gold.text(), "12");
    EXPECT_GT(gold.label()->x(), gold.icon()->x());
    // Ties each power-up id to its clip: 1 recolors, 2 is the bomb, 3 the damage.
    for (const auto& [id, kind] : std::map<int, std::string>{{1, "recolor"}, {2, "bomb"}, {3, "damage"}}) {
        gui::PowerUpItem item(bag.get(), id);
        ASSERT_NE(item.icon(), nullptr) << id;
        EXPECT_EQ(item.icon()->typeName(), kind);
        EXPECT_EQ(item.text(), "000");
    }
    // Called ahead of the destructor, which still runs at the end of the test, so the item has to
    // stand both in this order.
    gold.destroy();
}

}  // namespace
}  // namespace guitest
