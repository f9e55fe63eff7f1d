// The developer overlay on its own: what its toggle, buttons, list and
// steppers do under pointer events on the plain display list, which
// environments it opens in, and its read-outs.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/PlainOverlays.h"
#include "core/Switches.h"
#include "gui/develop/DevelopPanels.h"
#include "gui/develop/DevelopScreen.h"
#include "runtime/DisplayList.h"

namespace {

using gui::BasicPanel;
using gui::DevelopScreen;

// The overlay is laid out in units while pointer events carry stage pixels, so a control centred
// at 100 units is touched at pixel 150.
constexpr int WIDTH = 320;
constexpr int HEIGHT = 566;
constexpr double SCALE = 1.5;  // stage pixels per unit

// Runs one overlay without a renderer. Taps go in through PlainOverlays::pointer, what it draws is
// read back from a display list, and its signals land in the lists and counters at the end of the
// class. SetUp stops short of init, so a test can still pick its environment before it calls
// begin().
class DevelopScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment and the overlay scale are static and outlive the test, which is why
        // TearDown puts both back.
        core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
        core::PlainOverlays::setScale(SCALE);
        screen = std::make_unique<DevelopScreen>();
        screen->signalOnToggle.add(this, &DevelopScreenTest::onToggle);
        screen->signalOnPlay.add(this, &DevelopScreenTest::onPlay);
        screen->signalOnReset.add(this, &DevelopScreenTest::onReset);
        screen->signalOnSolveStartClick.add(this, &DevelopScreenTest::onSolve);
    }
    void TearDown() override {
        // The overlay goes first, while the vectors its signals write to still exist. They are
        // declared after it, so plain member destruction would remove them before it.
        screen.reset();
        core::Switches::reset();
        core::PlainOverlays::setScale(1);
    }
    // Down and up at a point given in units, through the overlays' pointer route.
    void tap(std::pair<double, double> p_at) {
        // Both phases use the same point, so the press and the release meet the same control.
        for (auto phase : {runtime::PointerPhase::Down, runtime::PointerPhase::Up}) {
            runtime::PointerEvent event;
            event.phase = phase;
            event.x = p_at.first * SCALE;
            event.y = p_at.second * SCALE;
            core::PlainOverlays::pointer(event);
        }
    }
    // init reports a hide of its own, so the list is cleared here and a test sees just the reports
    // it caused itself.
    void begin() {
        screen->init(WIDTH, HEIGHT);
        screen->start();
        toggles.clear();
    }
    // Draws into a fresh list and keeps the text items. An empty result says that no text was
    // drawn, not that no shape was.
    std::vector<std::string> drawnTexts() const {
        runtime::DisplayList list;
        core::PlainOverlays::draw(list);
        std::vector<std::string> texts;
        for (const auto& item : list.view()) {
            if (item.kind == runtime::iDisplayList::Item::Kind::Text) texts.push_back(item.text);
        }
        return texts;
    }
    // Compares whole strings: "Start" alone would not find "Start Solver".
    bool drawn(const std::string& p_text) const {
        const auto texts = drawnTexts();
        return std::find(texts.begin(), texts.end(), p_text) != texts.end();
    }

    void onToggle(bool p_shown) { toggles.push_back(p_shown); }
    void onPlay(int p_id) { played.push_back(p_id); }
    void onReset() {
        ++resets;
        // Runs inside the signal, so the overlay is destroyed while the click that led here is
        // still being handled.
        if (destroyOnReset) screen->destroy();
    }
    void onSolve() { ++solves; }

    std::unique_ptr<DevelopScreen> screen;
    std::vector<bool> toggles;
    std::vector<int> played;
    int resets = 0;
    int solves = 0;
    bool destroyOnReset = false;
};

TEST_F(DevelopScreenTest, TheToggleOpensAndClosesTheOverlayAndEveryCallReportsIt) {
    screen->init(WIDTH, HEIGHT);
    EXPECT_FALSE(screen->toggleVisible()) << "hidden until started";
    EXPECT_EQ(toggles, std::vector<bool>{false}) << "init ends hidden";
    screen->start();
    toggles.clear();
    EXPECT_TRUE(screen->plusSign());

    tap(screen->toggleCentre());
    EXPECT_TRUE(screen->shown());
    EXPECT_FALSE(screen->plusSign()) << "the sign reads as a minus";
    EXPECT_TRUE(drawn("Start Solver"));
    EXPECT_TRUE(drawn("Version:"));

    tap(screen->toggleCentre());
    EXPECT_FALSE(screen->shown());
    EXPECT_FALSE(drawn("Start Solver"));
    screen->hide();
    // The first tap gives true, the second false, and hide() on the closed overlay gives the last
    // false.
    EXPECT_EQ(toggles, (std::vector<bool>{true, false, false})) << "a hide of a hidden overlay reports too";
}

TEST_F(DevelopScreenTest, ProductionNeverShowsTheToggleNorTheReadOuts) {
    // Set after the overlay is constructed but before begin(), so the environment has to be
    // honoured from init on, not just in the constructor.
    core::Switches::ENVIRONMENT = core::Switches::PRODUCTION;
    begin();
    EXPECT_FALSE(screen->toggleVisible());
    tap(screen->toggleCentre());
    EXPECT_FALSE(screen->shown());
    // begin() cleared the list, so an empty one means that the tap reported nothing.
    EXPECT_TRUE(toggles.empty());
    EXPECT_TRUE(drawnTexts().empty()) << "nothing of the overlay is drawn";
    screen->setBalance(5, "0.25", "");
    screen->setDifficulty("3");
    // The setters may be called in production, but they leave the rows empty.
    EXPECT_EQ(screen->basicPanel()->value(BasicPanel::GREEN), "");
    EXPECT_EQ(screen->basicPanel()->value(BasicPanel::DIFFICULTY), "");
}

TEST_F(DevelopScreenTest, BalanceReadOutsFillTheirRowsInDevelopmentAndTest) {
    struct Case {
        int id;
        BasicPanel::Row row;
    };
    // Ids 1 and 5 to 9 have a row of their own; 2, 3 and 4 have none and are tried separately
    // below.
    const Case cases[] = {{1, BasicPanel::GEM}, {5, BasicPanel::GREEN},  {6, BasicPanel::BLUE},
                          {7, BasicPanel::RED}, {8, BasicPanel::VIOLET}, {9, BasicPanel::YELLOW}};
    for (const char* environment : {core::Switches::DEVELOPMENT, core::Switches::TEST}) {
        core::Switches::ENVIRONMENT = environment;
        // The new overlay is constructed before the assignment destroys the old one, so for a
        // moment both exist. The new one has none of the listeners added in SetUp.
        screen = std::make_unique<DevelopScreen>();
        EXPECT_NO_THROW(screen->setBalance(5, "1.00", "")) << "before init: ignored";
        screen->init(WIDTH, HEIGHT);
        for (const Case& c : cases) {
            // Each id gets its own figure, so a value in the wrong row would show: id 5 sends
            // "0.45" and its row must read "0.45 true 3".
            screen->setBalance(c.id, "0.4" + std::to_string(c.id), "true 3");
            EXPECT_EQ(screen->basicPanel()->value(c.row), "0.4" + std::to_string(c.id) + " true 3") << environment;
        }
        for (int other : {2, 3, 4}) screen->setBalance(other, "9.99", "");
        for (int row = 0; row < BasicPanel::ROWS; ++row) {
            // Balance and note are joined by a space, so an empty note would leave "9.99 " with
            // the space at its end. That is the text to look for if an id without a row had
            // reached one.
            EXPECT_NE(screen->basicPanel()->value(static_cast<BasicPanel::Row>(row)), "9.99 ");
        }
        screen->setHP("2 +-15");
        EXPECT_EQ(screen->basicPanel()->value(BasicPanel::HP), "2 +-15");
    }
}

TEST_F(DevelopScreenTest, PlayHidesTheOverlayAndAsksForTheChosenLevel) {
    begin();
    tap(screen->toggleCentre());
    tap(screen->buttonCentre(DevelopScreen::LEVELS));
    EXPECT_TRUE(screen->levelsPanel()->visible());
    EXPECT_FALSE(screen->basicPanel()->visible());
    EXPECT_EQ(screen->levelsPanel()->list().size(), 90u);
    EXPECT_EQ(screen->levelsPanel()->list().selectedId(), 1) << "the first entry starts selected";
    // select() takes an index from zero while the ids start at one, so index 41 is level 42, the
    // id that Play must send.
    screen->levelsPanel()->list().select(41);
    // The Play button lies below the list, at the bottom of the panel.
    const auto& panel = *screen->levelsPanel();
    // Half the width across and 12 units above the panel's lower edge.
    tap({panel.x() + panel.width() / 2, panel.y() + panel.height() - 12});
    EXPECT_EQ(played, std::vector<int>{42});
    EXPECT_FALSE(screen->shown());

    // The panel chosen last is there again when the overlay reopens.
    tap(screen->toggleCentre());
    EXPECT_TRUE(screen->levelsPanel()->visible());
}

TEST_F(DevelopScreenTest, StartSolverHidesFirstAndResetMayDestroyTheOverlayInsideItsClick) {
    begin();
    tap(screen->toggleCentre());
    tap(screen->buttonCentre(DevelopScreen::SOLVER));
    EXPECT_EQ(solves, 1);
    EXPECT_FALSE(screen->shown());

    // Start Solver closed the overlay, so it has to be opened again before Reset can be tapped.
    tap(screen->toggleCentre());
    destroyOnReset = true;
    tap(screen->buttonCentre(DevelopScreen::RESET));
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(core::PlainOverlays::contains(screen.get()));
    EXPECT_TRUE(drawnTexts().empty());
    // destroy() takes the overlay off the list of overlays, but the unique_ptr still holds the
    // object, so its button can still be asked for its place.
    tap(screen->buttonCentre(DevelopScreen::RESET));
    EXPECT_EQ(resets, 1) << "a destroyed overlay takes no more taps";
    screen->setBalance(5, "1.00", "");  // the class-level read-outs no longer reach it
}

TEST_F(DevelopScreenTest, SteppersFollowTheProgramSilentlyAndReportHandChanges) {
    begin();
    std::vector<int> gems;
    struct Listener {
        std::vector<int>* values;
        void on(int p_value) { values->push_back(p_value); }
    } listener{&gems};
    screen->signalOnGemsSet.add(&listener, &Listener::on);
    screen->onChangeCooldown(1500);
    EXPECT_EQ(screen->boxesPanel()->cooldown().value(), 1000) << "held to its maximum";
    // Silent, but not without effect: this 7 is what the plus control counts on from below.
    screen->onChangeGems(7);
    EXPECT_TRUE(gems.empty()) << "a value from the program notifies nobody";
    // Shown directly instead of through a button of the overlay, so the stepper is in place when
    // show() opens it.
    screen->gemsPanel()->setVisible(true);
    screen->show();
    // The plus control is the stepper's right end.
    auto& count = screen->gemsPanel()->count();
    // The stepper's place is relative to its panel, so the panel's is added; the point lies 4
    // units inside the right end.
    const double plusX = screen->gemsPanel()->x() + count.x + count.width - 4;
    const double plusY = screen->gemsPanel()->y() + count.y + count.height / 2;
    tap({plusX, plusY});
    // One step up from 7. The list holds just this value, so the earlier change by the program
    // went unreported.
    EXPECT_EQ(gems, std::vector<int>{8});
}

}  // namespace
