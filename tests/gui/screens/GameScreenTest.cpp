// The level screen around a played level under real taps: the pause and what
// waits for it to end, the moves display, give up's refund, the out-of-moves
// offer's outcome, the shared plasma at the level's end, the combo's stream
// strength, and the level's layers left to their owner.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "game/GraphicContainers.h"
#include "game/level/LevelFixture.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/LevelPopupFixture.h"
#include "gui/effects/PlasmaEffect.h"
#include "gui/popups/BuyMovesPopup.h"
#include "gui/popups/PowerUpsPopup.h"
#include "gui/popups/pause_popup/PausePopup.h"
#include "gui/screens/GameScreen.h"
#include "ostrel/Node.h"

namespace guitest {
namespace {

// Notes that a fade was asked for and leaves its end to the test: startFade only raises fading,
// and the table counts as faded once the test dispatches faded. No time has to pass between the
// two.
class FakeTable : public base::Object, public gui::iGoalsTable {
public:
    // The table owns its container; container() lends a bare pointer that is good only while the
    // table lives.
    explicit FakeTable(core::iRenderSystem& p_render) : m_container(p_render.createContainer()) {}
    core::iDisplayObject* container() const override { return m_container.get(); }
    void startFade(double, double) override { fading = true; }
    base::Signal<>& signalOnFaded() override { return faded; }
    bool fading = false;
    base::Signal<> faded;

private:
    base::Owned<core::iDisplayObject> m_container;
};

// The power-up panel's reports, sent by the test.
class FakePanel : public base::Object, public gui::iPowerUpsPanel {
public:
    explicit FakePanel(core::iRenderSystem& p_render) : m_container(p_render.createContainer()) {}
    core::iDisplayObject* container() const override { return m_container.get(); }
    void refresh() override {}
    // Selections are appended and never cleared, so a test compares the whole list, and a repeated
    // call would show up as an extra entry.
    void selectPowerUp(int p_id) override { selected.push_back(p_id); }
    void deSelectPowerUp(int p_id) override { deselected.push_back(p_id); }
    void showJump() override {}
    void onUpdate(int) override {}
    base::Signal<int, bool>& signalOnMouseDown() override { return down; }
    base::Signal<int>& signalOnMouseClick() override { return click; }
    // The press carries the power-up's id and whether it is already selected; the click that
    // follows on release carries the id alone.
    base::Signal<int, bool> down;
    base::Signal<int> click;
    std::vector<int> selected, deselected;

private:
    base::Owned<core::iDisplayObject> m_container;
};

// The combo banner's state, without its art.
class FakeBanner : public base::Object, public gui::iComboBanner {
public:
    void setText(const std::string&) override {}
    double multiplier() const override { return m_multiplier; }
    void setMultiplier(double p_multiplier) override { m_multiplier = p_multiplier; }
    void setShown(bool p_visible) override {
        // Hiding forgets the multiplier: after it multiplier() reads 0, not the last value that
        // was shown.
        if (!p_visible) m_multiplier = 0;
    }
    void resetScale() override {}
    // An empty reference, so the banner puts nothing on the tween clock and the tests need not
    // wait for its animation.
    base::Ref<base::Tween> startTween(double, double) override { return {}; }
    void onUpdate(int) override {}

private:
    double m_multiplier = 0;
};

// Makes only the goals table (and the combo banner when asked): the other
// heads-up parts are left out.
class TableOnlyHud : public gui::iLevelHudFactory {
public:
    explicit TableOnlyHud(core::iRenderSystem& p_render) : m_render(&p_render) {}
    gui::HudPart<gui::iHealthBar> makeHealthBar(core::iDisplayObject*, double, double) override { return {}; }
    gui::HudPart<gui::iComboBanner> makeComboBanner(core::iDisplayObject*, double, double) override {
        // An empty part stands for no banner at all. The flag is read when the part is made, so a
        // test that wants the banner sets it before start().
        if (!withBanner) return {};
        auto made = base::makeOwned<FakeBanner>();
        gui::HudPart<gui::iComboBanner> part;
        // The bare pointer is read while made still owns the banner; the next line moves the
        // ownership into the part.
        part.api = made.get();
        part.owner = std::move(made);
        return part;
    }
    bool withBanner = false;
    gui::HudPart<gui::iBoardArt> makeBoardArt(int, core::iDisplayObject*, double, double, double) override {
        return {};
    }
    gui::HudPart<gui::iBoostSlotDisplay> makeBoostSlot(game::BoostSlot&, core::iDisplayObject*, double,
                                                       double) override {
        return {};
    }
    gui::HudPart<gui::iPowerUpsPanel> makePowerUpsPanel(game::EnemyGroupList&) override {
        auto made = base::makeOwned<FakePanel>(*m_render);
        gui::HudPart<gui::iPowerUpsPanel> part;
        // Kept so that a test can dispatch the panel's signals. The part owns the panel, so this
        // pointer is good only while the part lives.
        panel = made.get();
        part.api = made.get();
        part.owner = std::move(made);
        return part;
    }
    FakePanel* panel = nullptr;
    gui::HudPart<gui::iGoalsTable> makeGoalsTable(
        const std::vector<std::shared_ptr<game::LevelConditionDefinition>>&) override {
        auto table = base::makeOwned<FakeTable>(*m_render);
        gui::HudPart<gui::iGoalsTable> part;
        // Points at the newest table only; an earlier one can no longer be reached from here once
        // another is made.
        last = table.get();
        part.api = table.get();
        part.owner = std::move(table);
        // Counts over the factory's whole life, which lets a test tell a second table from the
        // first one still standing.
        ++tables;
        return part;
    }
    base::Owned<base::Object> makeEngineUiPopup() override { return nullptr; }
    int tables = 0;
    FakeTable* last = nullptr;

private:
    // Borrowed, not owned: it has to outlive the making of tables and panels, which take their
    // containers from it.
    core::iRenderSystem* m_render;
};

// Joins a headless level to a screen drawn on the stage. Three clocks run apart: played->onTick
// moves the game, screen->onUpdate the screen, and the shared TweenClock the popups' pop-in. A
// test moves just the one it needs, so a popup can finish opening while the level stands still.
class GameScreenTest : public LevelPopupFixture {
protected:
    void SetUp() override {
        LevelPopupFixture::SetUp();
        // A skip inside the base's SetUp returns from that method only, so it has to be asked for
        // here before the base's members are used.
        if (IsSkipped()) return;
        // The shared particle layer and its plasma.
        m_layerNode = ostrel::Node::create();
        // A bare pointer to the component on the node; the fixture owns only the node, which
        // therefore goes after the plasma that is built on this layer.
        particles = core::GParticlesComponent::attachTo(*m_layerNode);
        // Takes the place of the base fixture's bag, to add the tutorial that records being shown
        // and the particle layer. It has to exist before the plasma, which is built from it.
        bag = base::makeOwned<gui::GuiRequirements>(renderSystem.get(), renderer->screen(), sounds.get(), network.get(),
                                                    nullptr, &tutorial, progress.get(), definitions.get(), nullptr,
                                                    nullptr, localization.get(), particles, nullptr, nullptr);
        plasma = base::makeOwned<gui::PlasmaEffect>(*bag, 320, 566, 160, 283, nullptr);
        // The plasma needs the bag and the bag needs the plasma, so the bag is made without one
        // and receives it here, unowned.
        bag->setPlasmaEffect(plasma.get());
        parts = std::make_unique<leveltest::FakeParts>(*definitions);
        hud = std::make_shared<TableOnlyHud>(*renderSystem);
    }
    // Lets go in the reverse of the order of use: the screen, then its game, then what both were
    // given. It also runs after a skip, when these members are still null.
    void TearDown() override {
        screen = nullptr;
        played = nullptr;
        // Objects whose end was put off go now, while the plasma, the parts and the particle node
        // they may refer to still exist.
        base::Reaper::collect();
        plasma = nullptr;
        parts.reset();
        m_layerNode = nullptr;
        LevelPopupFixture::TearDown();
    }

    // A level played headless behind the screen, as the game system starts it.
    void start(int p_id = 12, int p_moves = 20) {
        game::GameLevel& running = makeLevel(p_id, p_moves);
        // A fresh game for each call, so a test may call start() again once it has let the former
        // screen and game go.
        played = base::makeOwned<game::Game>();
        game::Game::Setup setup;
        setup.context.renderSystem = &headless;
        setup.context.definitions = definitions.get();
        setup.context.progress = progress.get();
        setup.context.level = &running;
        setup.context.containers = &containers;
        setup.parts = parts.get();
        played->initialize(setup);
        screen = base::makeOwned<gui::GameScreen>(guiLayer(), nullptr, bag.get(), hud);
        screen->init();
        // The screen gets the very layers the headless game was set up with. They belong to the
        // fixture, not to the screen.
        screen->onStartGame(*played, running, &containers);
        // Set before show(), so the label already holds the level's count when the screen appears.
        screen->setMoves(running.current_moves());
        screen->show(guiLayer());
        // At most 200 ticks of 17 ms, 3.4 seconds of game time. The cap turns a table that never
        // comes into a failed expectation below instead of an endless loop.
        for (int k = 0; k < 200 && !screen->goalsTableShown(); ++k) played->onTick(17);
        // From level 3 on the first turn shows the goals; a press on the board hides them.
        EXPECT_TRUE(screen->goalsTableShown());
        played->signalOnHideGoalsTable.dispatch();
        // The board stays locked for a while after the table is hidden; the tests begin once it is
        // free, or after the same 3.4 seconds.
        for (int k = 0; k < 200 && played->locked(); ++k) played->onTick(17);
        screen->onUpdate(16);
    }
    // Takes the button's own position as the place on the stage, so it fits only buttons placed
    // straight on the screen; those inside a popup need tapPopup.
    void tapScreen(const core::GuiElement& p_button) { tapUi(p_button.x(), p_button.y()); }
    // A popup's button is placed from its panel, which stands at the middle of the popup's width.
    // With a popup 640 wide, a panel at y 500 and a button at (-100, 80), the tap lands at (220,
    // 580).
    void tapPopup(gui::Popup& p_popup, const core::GuiElement& p_button) {
        tapUi(p_popup.width() / 2 + p_button.x(), p_popup.panel()->y() + p_button.y());
    }
    // Goes a hundredth of a second past the pop-in, so rounding can't leave it unfinished. Each
    // popup is given this before its first button is tapped.
    void popIn() { base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01); }
    void update(int p_ms) {
        for (int k = 0; k < p_ms / 16; ++k) screen->onUpdate(16);
    }

    // The game draws here and not on the stage, so the level runs without art.
    core::DummyRenderSystem headless;
    // Declared before the game and the screen, and so destroyed after them, since both hold its
    // address.
    game::GraphicContainers containers;
    std::unique_ptr<leveltest::FakeParts> parts;
    std::shared_ptr<TableOnlyHud> hud;
    base::Owned<game::Game> played;
    base::Owned<gui::GameScreen> screen;
    core::GParticlesComponent* particles = nullptr;
    base::Owned<gui::PlasmaEffect> plasma;

private:
    base::Owned<ostrel::Node> m_layerNode;
};

// Follows one offer through two pauses: it is held back under the pause popup, opens when that
// closes, pauses the level in its turn, and its refusal ends the level.
TEST_F(GameScreenTest, AMovesOfferDuringThePauseOpensWhenThePauseEnds) {
    start();
    tapScreen(*screen->pauseButton());
    ASSERT_TRUE(played->paused());
    ASSERT_TRUE(screen->isPausePopupActive());
    EXPECT_FALSE(tutorial.shown);

    // With no moves left, giving up the offer further down has to end the level as lost.
    level->setCurrent_moves(0);
    played->signalOnMovesOffered.dispatch();  // the refill under the pause ended
    EXPECT_EQ(screen->buyMovesPopup(), nullptr);
    EXPECT_TRUE(screen->movesOfferPending());

    popIn();
    gui::PausePopup& pause = *screen->pausePopup();
    tapPopup(pause, *pause.continueButton());
    EXPECT_FALSE(screen->isPausePopupActive());
    ASSERT_NE(screen->buyMovesPopup(), nullptr) << "the offer waited for the pause";
    EXPECT_TRUE(played->paused()) << "the offer pauses the level again";
    EXPECT_FALSE(screen->movesOfferPending());

    // Giving up with no moves loses the level.
    popIn();
    gui::BuyMovesPopup& offer = *screen->buyMovesPopup();
    tapPopup(offer, *offer.giveUpButton());
    EXPECT_FALSE(played->paused());
    // Closing the offer only lets the level run again; the loss itself takes some ticks to be
    // reached.
    for (int k = 0; k < 200 && !played->finished(); ++k) played->onTick(17);
    EXPECT_EQ(played->result(), game::Game::RESULT_FAIL);
    // The hidden popup is kept until the reaper runs, so the pointer is checked after it.
    base::Reaper::collect();
    EXPECT_EQ(screen->buyMovesPopup(), nullptr) << "gone once hidden";
}

// A table asked for under the pause is held back, then shown on continue. It pauses the level by
// itself until its fade has ended.
TEST_F(GameScreenTest, TheFirstGoalsTableWaitsForThePauseAndFadesAway) {
    start();
    tapScreen(*screen->pauseButton());
    played->signalOnShowGoalsTable.dispatch();
    EXPECT_FALSE(screen->goalsTableShown());
    popIn();
    gui::PausePopup& pause = *screen->pausePopup();
    tapPopup(pause, *pause.continueButton());
    ASSERT_TRUE(screen->goalsTableShown());
    // The pause popup is closed by now, so it is the table that holds the level here.
    EXPECT_TRUE(played->paused());
    EXPECT_TRUE(played->isGoalsTable());

    ASSERT_TRUE(hud->last->fading);
    // The fade was already started when the table appeared; its end is reported by hand, and that
    // report frees the level.
    hud->last->faded.dispatch();
    EXPECT_FALSE(screen->goalsTableShown());
    EXPECT_FALSE(played->paused());
    EXPECT_FALSE(played->isGoalsTable());
    // One table from start() and one for the request made under the pause.
    EXPECT_EQ(hud->tables, 2);
}

TEST_F(GameScreenTest, TheMovesIconTurnsRedAtExactlyFiveAndBlueAgainOnShow) {
    // start() sets five moves before it shows the screen, yet the icon is blue afterwards: showing
    // resets it, whatever the count.
    start(12, 5);
    EXPECT_EQ(screen->movesLabel()->text(), "5");
    EXPECT_EQ(screen->movesFace(), gui::GameScreen::MOVES_BLUE);
    // Going up to six first makes the next call a change to five, with the screen already shown.
    screen->setMoves(6);
    screen->setMoves(5);
    EXPECT_EQ(screen->movesFace(), gui::GameScreen::MOVES_RED);
    // Below five nothing changes the icon back, so it stays red.
    screen->setMoves(4);
    EXPECT_EQ(screen->movesFace(), gui::GameScreen::MOVES_RED);
}

TEST_F(GameScreenTest, GivingUpBeforeTheFirstMoveRefundsTheEnergy) {
    struct Case {
        bool moved;
        int refund;
    };
    // Each round plays its own level, once with no move made and once with one. Only the first
    // gives back the 3 energy.
    for (const Case& c : {Case{false, 3}, Case{true, 0}}) {
        start();
        // Extra moves raise the count without being a turn. The first case still expects its
        // refund after them, so they must not pass for a move made.
        level->addMoves(2);
        // One move fewer than the level has now is what a turn on the board leaves behind.
        if (c.moved) level->setCurrent_moves(level->current_moves() - 1);
        int giveUps = 0;
        screen->signalOnGiveUp.add(&listener, [&] { ++giveUps; });
        // Read after start() and before the tap, so the difference holds the refund alone.
        const int energy = progress->resources().energy();
        tapScreen(*screen->pauseButton());
        popIn();
        gui::PausePopup& pause = *screen->pausePopup();
        tapPopup(pause, *pause.giveUpButton());
        EXPECT_EQ(giveUps, 1);
        EXPECT_EQ(progress->resources().energy() - energy, c.refund) << c.moved;
        EXPECT_EQ(level->level().moves(), 0) << "bought moves are cleared";
        EXPECT_TRUE(tutorial.shown);
        // Clears the round before the next start(). The screen also has to go before giveUps
        // leaves its scope, as its signal holds a reference to that counter.
        screen->endGame();
        screen = nullptr;
        played = nullptr;
        base::Reaper::collect();
    }
}

// The game goes before its screen here, the other way round from TearDown, so the screen's own end
// must manage without a living game.
TEST_F(GameScreenTest, TheScreenThatGoesLeavesTheLevelsLayersToTheirOwner) {
    start();
    // The game closes with the level under way: the level goes first, then its screen.
    played = nullptr;
    screen = nullptr;
    // The screen's end may be put off until now; checked earlier, the layers could look kept
    // merely because nothing had run yet.
    base::Reaper::collect();
    EXPECT_FALSE(containers.isDestroyed()) << "the layers are the controller's to let go";
}

TEST_F(GameScreenTest, TheEffectsSwitchIsKeptInTheLocalSettingsToo) {
    start();
    tapScreen(*screen->pauseButton());
    popIn();
    gui::PausePopup& pause = *screen->pausePopup();
    // The test needs the switch to begin as on, since the two taps below are read as off and then
    // on again.
    ASSERT_TRUE(pause.soundButton()->selected());
    tapPopup(pause, *pause.soundButton());
    EXPECT_FALSE(sounds->gfx());
    EXPECT_FALSE(pause.soundButton()->selected());
    // The default of -1 tells a missing key from a stored 0, so the check fails if the setting was
    // never written.
    EXPECT_EQ(base::json::integer(progress->settings(), "gfx", -1), 0) << "a start without the server keeps it";
    tapPopup(pause, *pause.soundButton());
    EXPECT_EQ(base::json::integer(progress->settings(), "gfx", -1), 1);
}

TEST_F(GameScreenTest, APowerUpNotOwnedOpensItsPacksAndABoughtPackIsCreditedAndPaid) {
    start();
    // Filled in by the factory while start() runs, so it can't be taken earlier.
    FakePanel& panel = *hud->panel;
    // The panel is not real, so its press and its release are dispatched as separate steps.
    panel.down.dispatch(2, false);
    EXPECT_TRUE(panel.selected.empty()) << "owning none, a press does nothing";
    EXPECT_FALSE(screen->isPowerUpsPopupActive());
    panel.click.dispatch(2);
    ASSERT_TRUE(screen->isPowerUpsPopupActive());
    EXPECT_TRUE(played->paused());
    EXPECT_EQ(screen->powerUpsPopup()->powerUpId(), 2);

    popIn();
    setGold(12);
    gui::PowerUpsPopup& packs = *screen->powerUpsPopup();
    // The second row's pack holds three pieces and costs 10 gold: 12 are set above, and 2 are left
    // below.
    const gui::PowerUpWrap& three = *packs.rows()[1];
    // Positions add up through the nesting: the button lies in its row, the row in the panel, and
    // the panel at the middle of the popup's width.
    tapUi(packs.width() / 2 + three.x() + three.buyButton()->x(),
          packs.panel()->y() + three.y() + three.buyButton()->y());
    EXPECT_FALSE(screen->isPowerUpsPopupActive());
    EXPECT_FALSE(played->paused());
    EXPECT_EQ(progress->powerUps().getPowerUpAmount(2), 3);
    EXPECT_EQ(progress->resources().gold(), 2);
    EXPECT_TRUE(panel.selected.empty()) << "the bought power-up is not selected";

    // Owning some, a press selects it; a press on the selected one lets go on release.
    panel.down.dispatch(2, false);
    // The whole list is compared, so this also shows that neither the first press nor the purchase
    // selected anything.
    EXPECT_EQ(panel.selected, std::vector<int>{2});
    panel.down.dispatch(2, true);
    panel.click.dispatch(2);
    EXPECT_EQ(panel.deselected, std::vector<int>{2});
}

// Walks the plasma through on at 2, off at 1.5 and on again at 1.75, so that the end of the level
// has a running one to stop.
TEST_F(GameScreenTest, TheLevelsEndStopsTheSharedPlasma) {
    start();
    screen->showBoosts(2, 7);
    ASSERT_TRUE(plasma->running());
    screen->showBoosts(1.5, 7);
    EXPECT_FALSE(plasma->running());
    screen->showBoosts(1.75, 7);
    ASSERT_TRUE(plasma->running());
    screen->endGame();
    EXPECT_FALSE(plasma->running()) << "no plasma over the result screen";
    // The screen still exists after endGame, and its button can still be tapped; the tap must open
    // nothing.
    tapScreen(*screen->pauseButton());
    EXPECT_FALSE(screen->isPausePopupActive()) << "no game, no pause";
}

TEST_F(GameScreenTest, EachComboMultiplierSetsTheChainStreamsStrength) {
    hud->withBanner = true;
    start();
    // One wave alive: the banner shows only while there is someone to hit.
    played->enemyGroups().push_back(
        base::makeOwned<leveltest::FakeGroup>(std::make_shared<game::EnemyGroupDefinition>()));
    // Drops whatever start() may have recorded, so the list holds only the calls below.
    parts->input->strengths.clear();
    // Each quarter above 1 is one step of strength: 1.25 gives 1, 1.5 gives 2, 1.75 gives 3 and 2
    // gives 4. The second call with 2 adds no fifth entry.
    for (double multiplier : {1.25, 1.5, 1.75, 2.0}) screen->showComboLbl(multiplier);
    screen->showComboLbl(2);
    EXPECT_EQ(parts->input->strengths, (std::vector<int>{1, 2, 3, 4})) << "an unchanged multiplier sets nothing";
}

}  // namespace
}  // namespace guitest
