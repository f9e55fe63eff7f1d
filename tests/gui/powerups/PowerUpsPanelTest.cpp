// The level's power-up panel: which buttons the player's progress unlocks, the
// stock on each button, the grey damage button, what a press and a tap report,
// and the clips' selected, jump and taunt states.
#include <gtest/gtest.h>

#include "base/Random.h"
#include "core/Session.h"
#include "core/render/ostrel/NodeHandle.h"
#include "game/definitions/enemy/EnemyGroupDefinition.h"
#include "game/iEnemyGroup.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/GameArtFixture.h"
#include "gui/powerups/PowerUpsPanel.h"
#include "ostrel/Node.h"

namespace guitest {
namespace {

using gui::PowerUpButton;
using gui::PowerUpsPanel;

// A wave that only tells how much damage it still needs.
class NeedyGroup : public game::iEnemyGroup {
public:
    explicit NeedyGroup(double p_health) : health(p_health) {}
    const game::EnemyGroupDefinition& definition() const override { return m_definition; }
    bool active() const override { return true; }
    void setActive(bool) override {}
    // Follows health, as calculationHealth does, so a test ends the wave by writing health = 0;
    // setKilled is ignored.
    bool killed() const override { return health <= 0; }
    void setKilled(bool) override {}
    double killedUnits() const override { return 0; }
    void setKilledUnits(double) override {}
    double absorbedUnits() const override { return 0; }
    void setAbsorbedUnits(double) override {}
    double killRatio() const override { return 1; }
    double calculationHealth() const override { return health; }
    double simulationHealth() const override { return 0; }
    void setSimulationHealth(double) override {}
    // Fixed, so the fixture's wave of 50 stands at half its health.
    double currentMaxHealth() const override { return 100; }
    bool getNeedGenerate() const override { return false; }
    std::optional<Point> firstEnemyPosition() const override { return std::nullopt; }
    void hit(double) override {}
    void destroyShield() override {}
    void killActors() override {}
    void onTick(int) override {}
    game::HealthBarData* healthBarData() override { return nullptr; }

    double health;

private:
    // definition() returns a reference, so the object behind it has to live as long as the group.
    game::EnemyGroupDefinition m_definition;
};

// Holds one wave and a panel that the test builds for a given progress, and records what the
// panel's two signals report: presses as id and selected state, clicks as id. Buttons are mostly
// driven by dispatching their clips' mouse signals, which needs no stage; a test that taps or
// takes pictures first adds the panel to the interface layer.
class PowerUpsPanelTest : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        // A clip's page repeats its name as folder and file, as in
        // POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb. It is installed before it is requested, and
        // the loading is finished before a panel is built.
        for (const char* clip : {"An_Powerup_Damage", "An_Powerup_Recolor", "An_Powerup_Bomb"}) {
            const std::string page = std::string("POWERUPS/") + clip + "/" + clip;
            installBaked(core::GfxLoader::ANIMATION_FOLDER + page);
            core::GfxLoader::loadAnimationGfx(page);
        }
        finishLoading();
        // A wave that still needs damage, so the damage button starts enabled.
        groups.push_back(base::makeOwned<NeedyGroup>(50));
    }
    void TearDown() override {
        // The panel was given the address of groups, so it goes before the list is emptied.
        panel = nullptr;
        groups.clear();
        // The multipack count is static and would otherwise unlock the buttons in the next test.
        core::Session::setBought_multipack(0);
        GameArtFixture::TearDown();
    }
    // Progress and multipack are set before the panel is made, so that init already finds them. A
    // further call replaces the panel: a reference or button from an earlier build must not be
    // used after it.
    PowerUpsPanel& build(int p_completed, int p_multipack = 0) {
        progress->setCompleted_level(p_completed);
        core::Session::setBought_multipack(p_multipack);
        panel = base::makeOwned<PowerUpsPanel>(bag.get(), &groups);
        panel->init();
        panel->signalOnMouseDown.add(this,
                                     [this](int p_id, bool p_selected) { presses.emplace_back(p_id, p_selected); });
        panel->signalOnMouseClick.add(this, [this](int p_id) { clicks.push_back(p_id); });
        return *panel;
    }
    static void press(PowerUpButton& p_button) {
        p_button.clip()->signalOnMouseDown()->dispatch(core::MouseEvent(p_button.clip()));
    }
    static void tap(PowerUpButton& p_button) {
        press(p_button);
        p_button.clip()->signalOnMouseClick()->dispatch(core::MouseEvent(p_button.clip()));
    }
    // Sets the stock rather than adding to it: after stock(BOMB, 3), stock(BOMB, 0) leaves none
    // and the plus returns.
    void stock(int p_id, int p_count) { progress->powerUps().addPowerUp(p_id, p_count, true, std::nullopt); }
    // The cast holds because SetUp puts nothing but a NeedyGroup into the list.
    NeedyGroup& group() { return static_cast<NeedyGroup&>(*groups.front()); }

    game::EnemyGroupList groups;
    base::Owned<PowerUpsPanel> panel;
    std::vector<std::pair<int, bool>> presses;
    std::vector<int> clicks;
};

TEST_F(PowerUpsPanelTest, TheLastCompletedLevelAndTheMultipackUnlockTheButtons) {
    struct Case {
        int completed;
        int multipack;
        int shown;
    };
    // The cases stand on both sides of each threshold: 6 and 7, 17 and 18, 24 and 25. The last one
    // shows that the multipack unlocks all three at level 0.
    for (const Case& each : {Case{0, 0, 0}, Case{6, 0, 0}, Case{7, 0, 1}, Case{17, 0, 1}, Case{18, 0, 2},
                             Case{24, 0, 2}, Case{25, 0, 3}, Case{60, 0, 3}, Case{0, 1, 3}}) {
        EXPECT_EQ(PowerUpsPanel::shownButtons(each.completed, each.multipack == 1), each.shown) << each.completed;
    }
    EXPECT_FALSE(build(6).visible());
    PowerUpsPanel& one = build(7);
    EXPECT_TRUE(one.visible());
    // Buttons stand 50 apart, centred on the panel's origin: one at 0, two at -25 and 25, three at
    // -50, 0 and 50.
    EXPECT_EQ(one.button(PowerUpsPanel::DAMAGE)->x(), 0);
    EXPECT_FALSE(one.button(PowerUpsPanel::RECOLOR)->visible());
    PowerUpsPanel& two = build(18);
    EXPECT_EQ(two.button(PowerUpsPanel::DAMAGE)->x(), -25);
    EXPECT_EQ(two.button(PowerUpsPanel::RECOLOR)->x(), 25);
    EXPECT_FALSE(two.button(PowerUpsPanel::BOMB)->visible());
    // Level 3 is below the first threshold, so the three buttons come from the multipack alone.
    PowerUpsPanel& all = build(3, 1);
    EXPECT_EQ(all.button(PowerUpsPanel::DAMAGE)->x(), -50);
    EXPECT_EQ(all.button(PowerUpsPanel::RECOLOR)->x(), 0);
    EXPECT_EQ(all.button(PowerUpsPanel::BOMB)->x(), 50);
    EXPECT_TRUE(all.button(PowerUpsPanel::BOMB)->visible());
    EXPECT_EQ(all.button(PowerUpsPanel::BOMB)->y(), -2);
}

TEST_F(PowerUpsPanelTest, AButtonShowsItsStockOrAPlus) {
    PowerUpButton& bomb = *build(25).button(PowerUpsPanel::BOMB);
    EXPECT_TRUE(bomb.plus()->visible());
    EXPECT_FALSE(bomb.count()->visible());
    // The button follows the change of stock by itself; the test makes no refresh() call here.
    stock(PowerUpsPanel::BOMB, 3);
    EXPECT_FALSE(bomb.plus()->visible());
    EXPECT_TRUE(bomb.count()->visible());
    EXPECT_EQ(bomb.count()->text(), "3");
    // The text is centred on x = 13, so a label 8 wide starts at 9. Dividing by 2.0 keeps the half
    // of an odd width.
    EXPECT_DOUBLE_EQ(bomb.count()->x(), 13 - bomb.count()->width() / 2.0);
    // Another power-up's stock leaves it alone.
    stock(PowerUpsPanel::RECOLOR, 5);
    EXPECT_EQ(bomb.count()->text(), "3");
    stock(PowerUpsPanel::BOMB, 0);
    EXPECT_TRUE(bomb.plus()->visible());
    EXPECT_FALSE(bomb.count()->visible());
}

TEST_F(PowerUpsPanelTest, PressesAndTapsReportTheButtonAndAGreyDamageButtonOnlyOpensThePacks) {
    PowerUpsPanel& shown = build(25);
    PowerUpButton& damage = *shown.button(PowerUpsPanel::DAMAGE);
    press(damage);
    shown.selectPowerUp(PowerUpsPanel::DAMAGE);
    press(damage);
    // The flag tells whether the button was selected when pressed: false at first, true after
    // selectPowerUp.
    EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{3, false}, {3, true}}));
    shown.deSelectPowerUp(PowerUpsPanel::DAMAGE);

    // No wave needs damage any more: the button greys.
    group().health = 0;
    // The health was changed directly on the wave, so the panel has to be told to look again.
    shown.refresh();
    EXPECT_FALSE(damage.enabled());
    EXPECT_TRUE(shown.button(PowerUpsPanel::BOMB)->enabled());
    presses.clear();
    tap(damage);  // none in stock: the tap still opens the packs
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(clicks, std::vector<int>{3});
    // With stock in hand there is no reason to open the packs, so the grey button swallows this
    // tap and clicks stays at one entry.
    stock(PowerUpsPanel::DAMAGE, 2);
    tap(damage);
    EXPECT_EQ(clicks, std::vector<int>{3});
    group().health = 10;
    shown.refresh();
    EXPECT_TRUE(damage.enabled());
    tap(damage);
    EXPECT_EQ(clicks, (std::vector<int>{3, 3}));

    // The clip itself is the button's hit area on the stage.
    shown.addToContainer(guiLayer());
    shown.setPosition(160, 300);
    const ostrel::Affine bomb = core::nodeOf(shown.button(PowerUpsPanel::BOMB)->clip())->worldTransform();
    tapAt(bomb.tx, bomb.ty);
    // This tap went through the stage's hit test at the clip's origin, not through a dispatched
    // signal, and adds the bomb's id 2.
    EXPECT_EQ(clicks, (std::vector<int>{3, 3, 2}));
    EXPECT_EQ(presses.back(), std::make_pair(2, false));
}

TEST_F(PowerUpsPanelTest, SelectedJumpingAndTauntingClipsFollowTheirStates) {
    PowerUpsPanel& shown = build(25);
    PowerUpButton& recolor = *shown.button(PowerUpsPanel::RECOLOR);
    ASSERT_EQ(recolor.state(), "idle");
    shown.selectPowerUp(PowerUpsPanel::RECOLOR);
    EXPECT_EQ(recolor.state(), "tap");
    shown.selectPowerUp(PowerUpsPanel::RECOLOR);
    EXPECT_EQ(recolor.state(), "tap");
    shown.deSelectPowerUp(PowerUpsPanel::RECOLOR);
    EXPECT_EQ(recolor.state(), "idle");
    shown.selectPowerUp(9);  // not a power-up: nothing

    // An armed power-up ends its tap motion held lifted, larger and tilted, so
    // the player sees which one a tap on the board will use: its picture
    // covers more of the window than at rest.
    shown.addToContainer(guiLayer());
    shown.setPosition(stageWidth / 2.0, stageHeight / 2.0);
    // Counts the pixels whose three channels add up to more than 60, in a square of twice the
    // clip's width: (20, 20, 20) is left out, (21, 20, 20) counts. A clip 40 wide is searched over
    // 80 x 80 units.
    const auto inked = [this](const support::StageRect& p_around) {
        const support::Picture frame = shot();
        int count = 0;
        const double half = p_around.width();  // room for the larger, tilted pose
        for (int y = int(p_around.centreY() - half); y < int(p_around.centreY() + half); ++y) {
            for (int x = int(p_around.centreX() - half); x < int(p_around.centreX() + half); ++x) {
                // Stage coordinates start at the stage's corner, pixels at the window's, so the
                // margins are added.
                const support::Rgba c =
                    support::pixelAt(frame.pixels, frame.windowWidth, x + frame.stageLeft, y + frame.stageTop);
                count += c[0] + c[1] + c[2] > 60 ? 1 : 0;
            }
        }
        return count;
    };
    device->runFrames(60);
    savePicture("powerups_resting");
    // Measured at rest and used for both counts, so the two pictures are compared over the same
    // area although the armed clip has moved.
    const std::optional<support::StageRect> place = support::stageBounds(*core::nodeOf(recolor.clip()));
    ASSERT_TRUE(place);
    const int resting = inked(*place);
    shown.selectPowerUp(PowerUpsPanel::RECOLOR);
    device->runFrames(60);
    savePicture("powerups_armed");
    EXPECT_EQ(recolor.state(), "tap");
    // Asks for more than five percent of growth: 1000 resting pixels need over 1050, beyond a
    // slight change in the drawing.
    EXPECT_GT(inked(*place), 1.05 * resting);
    shown.deSelectPowerUp(PowerUpsPanel::RECOLOR);

    shown.showJump();
    for (int id : {1, 2, 3}) EXPECT_EQ(shown.button(id)->state(), "jump");
    // Nothing ends the jump from outside; the clips return to idle by themselves within these
    // frames.
    device->runFrames(240);
    for (int id : {1, 2, 3}) EXPECT_EQ(shown.button(id)->state(), "idle");

    // The first chance comes after 1000 ms; a button that is not idle lets it pass.
    shown.selectPowerUp(PowerUpsPanel::DAMAGE);
    shown.selectPowerUp(PowerUpsPanel::RECOLOR);
    shown.selectPowerUp(PowerUpsPanel::BOMB);
    // Stops one millisecond short, so the next call reaches 1000 exactly. All three are selected,
    // hence not idle, and the chance passes, but the next wait is still drawn, from 2000 to 4000
    // ms.
    shown.onUpdate(999);
    shown.onUpdate(1);
    for (int id : {1, 2, 3}) EXPECT_EQ(shown.button(id)->state(), "tap");
    EXPECT_GE(shown.timeToTaunt(), 2000);
    EXPECT_LE(shown.timeToTaunt(), 4000);
    // Back to idle, without which the next chance would pass as well.
    for (int id : {1, 2, 3}) shown.deSelectPowerUp(id);
    // The wait is random, so the remaining time itself is passed in. Which button taunts is left
    // open; the sum below checks that it is exactly one.
    shown.onUpdate(shown.timeToTaunt());
    int taunting = 0;
    for (int id : {1, 2, 3}) taunting += shown.button(id)->state() == "taunt" ? 1 : 0;
    EXPECT_EQ(taunting, 1);
}

}  // namespace
}  // namespace guitest
