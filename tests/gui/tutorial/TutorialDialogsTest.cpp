// The doctors' dialogs as a player meets them: pages turned by real taps on the
// dimmed screen, the dimming fading after the last page, the seen marks, the
// page records, and the in-level dialogs closed by a tap on the dark band.
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/Metadata.h"
#include "core/render/iSprite.h"
#include "game/progress/ProgressPowerUps.h"

namespace guitest {
namespace {

class TutorialDialogsTest : public TutorialFixture {
protected:
    void completeLevels(int p_level) { progress->setCompleted_level(p_level); }
    std::vector<int> starts;
    std::vector<int> finishes;
    base::Object listener;
    void listen() {
        tutorial->signalOnCloseMenuDialogStart.add(&listener, [this](int p_id) { starts.push_back(p_id); });
        tutorial->signalOnCloseMenuDialogFinished.add(&listener, [this](int p_id) { finishes.push_back(p_id); });
    }
};

TEST_F(TutorialDialogsTest, TapsTurnTheStoryPagesAndTheLastOneFadesTheDimmingAway) {
    completeLevels(5);
    listen();
    ASSERT_TRUE(tutorial->showMenuDialog(0.5));
    EXPECT_EQ(tutorial->dialog(), 16);
    EXPECT_EQ(core::Metadata::getDialog(16), 1);
    // Nothing shows during the delay, then the portrait slides in before any text.
    run(0.3);
    EXPECT_FALSE(tutorial->darkLayer()->visible());
    run(0.25);
    EXPECT_TRUE(tutorial->darkLayer()->visible());
    EXPECT_TRUE(tutorial->menuDialog()->shownText().empty());
    run(0.3);
    EXPECT_FALSE(tutorial->menuDialog()->shownText().empty());
    for (int page = 0; page < 4; ++page) {
        tapTop();
        run(0.05);
    }
    EXPECT_FALSE(tutorial->menuDialog()->hasTexts());
    EXPECT_TRUE(starts.empty());
    // The last page: a tap on the dark layer closes at once, the dimming fades for 0.5 s.
    tapTop();
    EXPECT_EQ(tutorial->menuDialog(), nullptr);
    EXPECT_EQ(starts, std::vector<int>{16});
    EXPECT_TRUE(finishes.empty());
    run(0.55);
    EXPECT_EQ(finishes, std::vector<int>{16});
    EXPECT_FALSE(tutorial->darkLayer()->visible());
    EXPECT_EQ(tutorial->dialog(), 0);
    // Pages count on from the dialog's first order id.
    EXPECT_EQ(stats.orders("dialog"), (std::vector<int>{3, 4, 5, 6, 7}));
    // A later tap on a dark layer shown for something else closes nothing.
    tutorial->showBlackFull();
    tapTop();
    run(0.6);
    EXPECT_EQ(starts.size(), 1u);
}

// The map lifts its loading veil whenever its loading ends, perhaps while a
// doctor already speaks: the dialog keeps its dimming and the taps on it.
TEST_F(TutorialDialogsTest, TheMapsLoadingVeilLeavesASpeakingDoctorsDimming) {
    completeLevels(5);
    ASSERT_TRUE(tutorial->showMenuDialog(0));
    run(0.3);
    tutorial->showWhiteFull();
    tutorial->hideBlackFull();
    ASSERT_TRUE(tutorial->darkLayer()->visible());
    EXPECT_DOUBLE_EQ(tutorial->darkLayer()->alpha(), 0.5);
    const int page = gui::HeroDialog::textID;
    tapTop();
    run(0.05);
    EXPECT_EQ(gui::HeroDialog::textID, page + 1) << "a tap on the dimming turns the page";
    tutorial->closeSpecialDialog(false);
    tutorial->hideBlackFull();
    EXPECT_FALSE(tutorial->darkLayer()->visible());
}

TEST_F(TutorialDialogsTest, WhichMapDialogTheCompletedLevelAndTheAskChoose) {
    struct Case {
        int completed;
        int asked;
        int disease;
        int opens;  // the dialog id, 0 for none
        int dialogAfter;
    };
    const Case cases[] = {
        {3, 0, 1, 0, 0},   {9, 24, 1, 18, 18}, {8, 24, 1, 0, 24},   {14, 0, 1, 19, 19}, {18, 0, 2, 23, 23},
        {18, 0, 1, 0, 0},  {6, 25, 1, 25, 25}, {15, 20, 1, 20, 20}, {11, 0, 1, 0, 0},   {7, 9, 1, 9, 9},
        {5, 0, 1, 16, 16}, {7, 0, 1, 14, 14},  {15, 21, 2, 21, 21}, {9, 26, 1, 26, 26}, {4, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "completed " << c.completed << " asked " << c.asked);
        core::Metadata::reset();
        completeLevels(c.completed);
        EXPECT_EQ(tutorial->showMenuDialog(0, c.asked, c.disease), c.opens != 0);
        EXPECT_EQ(tutorial->dialog(), c.dialogAfter);
        tutorial->closeSpecialDialog(false);
    }
    // Dialog 16 waits for neither 16 nor 20 to have been seen.
    core::Metadata::reset();
    core::Metadata::setDialog(20, 1);
    completeLevels(5);
    EXPECT_FALSE(tutorial->showMenuDialog(0));
    // A dialog asked for once seen, or a level's dialog already seen, leaves the
    // choice to the rules that follow it.
    core::Metadata::reset();
    core::Metadata::setDialog(26, 1);
    completeLevels(9);
    EXPECT_TRUE(tutorial->showMenuDialog(0, 26));
    EXPECT_EQ(tutorial->dialog(), 18);
    tutorial->closeSpecialDialog(false);
    core::Metadata::reset();
    core::Metadata::setDialog(14, 1);
    completeLevels(7);
    EXPECT_TRUE(tutorial->showMenuDialog(0, 24));
    EXPECT_EQ(tutorial->dialog(), 24);
    tutorial->closeSpecialDialog(false);
}

TEST_F(TutorialDialogsTest, ADialogThatStaysSignalsAtOnceAndEndsOnlyWhenItsAskerSays) {
    completeLevels(7);
    listen();
    ASSERT_TRUE(tutorial->showMenuDialog(0));
    EXPECT_EQ(finishes, std::vector<int>{14});
    // A second ask while it shows changes nothing.
    EXPECT_FALSE(tutorial->showMenuDialog(0, 24));
    EXPECT_EQ(tutorial->dialog(), 14);
    run(0.5);
    for (int tap = 0; tap < 3; ++tap) tapTop();
    EXPECT_NE(tutorial->menuDialog(), nullptr);
    EXPECT_TRUE(starts.empty());
    tutorial->closeSpecialDialog();
    EXPECT_EQ(tutorial->menuDialog(), nullptr);
    run(0.55);
    EXPECT_FALSE(tutorial->darkLayer()->visible());
    EXPECT_EQ(tutorial->dialog(), 0);
}

TEST_F(TutorialDialogsTest, TheMapHidingTakesTheDialogItsHandlerAndItsDimmingAlong) {
    completeLevels(9);
    listen();
    ASSERT_TRUE(tutorial->showMenuDialog(0));
    run(0.3);
    tutorial->onHideMenuScreen();
    EXPECT_EQ(tutorial->menuDialog(), nullptr);
    EXPECT_FALSE(tutorial->darkLayer()->visible());
    EXPECT_EQ(tutorial->dialog(), 0);
    // The dark layer shown again for the map's loading takes a tap without closing anything.
    tutorial->showBlackFull();
    tapTop();
    run(0.6);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(finishes.empty());
    // And the next dialog opens as usual.
    EXPECT_TRUE(tutorial->showMenuDialog(0));
}

// A dialog the player taps away, taken unread by the map's hiding, counts as
// unseen again and comes back; one that stays until the map closes it has
// already told its part as it showed, and stays seen.
TEST_F(TutorialDialogsTest, AnUnreadDialogTakenAwayByTheMapHidingComesBack) {
    struct Case {
        int completed;
        int dialog;
        bool unread;
    };
    for (const Case& given : {Case{5, 16, true}, Case{7, 14, false}}) {
        core::Metadata::setDialog(given.dialog, 0);
        completeLevels(given.completed);
        ASSERT_TRUE(tutorial->showMenuDialog(0)) << given.dialog;
        ASSERT_EQ(tutorial->dialog(), given.dialog);
        run(0.3);
        EXPECT_EQ(tutorial->onHideMenuScreen(), given.unread) << given.dialog;
        EXPECT_EQ(core::Metadata::getDialog(given.dialog) == 0, given.unread) << given.dialog;
        EXPECT_EQ(tutorial->showMenuDialog(0), given.unread) << given.dialog;
        tutorial->closeSpecialDialog(false);
    }
}

TEST_F(TutorialDialogsTest, LevelFourShowsBothDialogsEachAttemptAndTheBandClosesTheSecond) {
    int closed = 0;
    base::Object level;
    tutorial->signalOnCloseDialog.add(&level, [&closed] { ++closed; });
    ASSERT_TRUE(tutorial->showInGameDialog(4, 1));
    EXPECT_EQ(tutorial->inGameDialog(), 4);
    EXPECT_TRUE(tutorial->band()->visible());
    EXPECT_FALSE(tutorial->showInGameDialog(4, 1));
    run(0.3);
    tutorial->closeInGameDialog();
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(tutorial->showInGameDialog(4, 2));
    EXPECT_EQ(tutorial->inGameDialog(), 5);
    // Taps on the band are locked for 0.5 s after the ask.
    run(0.3);
    tapTop();
    EXPECT_EQ(tutorial->inGameDialog(), 5);
    run(0.3);
    tapTop();
    EXPECT_EQ(tutorial->inGameDialog(), 0);
    EXPECT_FALSE(tutorial->band()->visible());
    EXPECT_EQ(closed, 2);
    // A new attempt shows them again.
    tutorial->onRestartLevel();
    EXPECT_TRUE(tutorial->showInGameDialog(4, 1));
}

TEST_F(TutorialDialogsTest, AnInLevelDialogClosesOnlyOnceItsPageShows) {
    ASSERT_TRUE(tutorial->showInGameDialog(1, 1));
    tutorial->closeInGameDialog();
    EXPECT_EQ(tutorial->inGameDialog(), 1);
    run(0.25);
    tutorial->closeInGameDialog();
    EXPECT_EQ(tutorial->inGameDialog(), 0);
    EXPECT_EQ(tutorial->levelDialog(), nullptr);
}

TEST_F(TutorialDialogsTest, ThePowerUpDialogsNeedAPowerUpAndTheOldSaveSeesDamageOnce) {
    EXPECT_FALSE(tutorial->showInGameDialog(8, 1));
    progress->powerUps().addPowerUp(3, 1, false, std::nullopt);
    EXPECT_TRUE(tutorial->showInGameDialog(8, 1));
    EXPECT_EQ(tutorial->inGameDialog(), 11);
    tutorial->destroyDialog();
    tutorial->onRestartLevel();
    core::Metadata::setItem(core::Metadata::CHANGE_13_5, "1");
    EXPECT_FALSE(tutorial->showInGameDialog(11, 1));
    // Levels 19 and 26 keep to their own power-ups, whatever the old save waits for.
    EXPECT_FALSE(tutorial->showInGameDialog(19, 1));
    EXPECT_FALSE(tutorial->showInGameDialog(26, 1));
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::CHANGE_13_5), "1");
    EXPECT_TRUE(tutorial->showInGameDialog(12, 1));
    EXPECT_EQ(core::Metadata::getItem(core::Metadata::CHANGE_13_5), "2");
    tutorial->destroyDialog();
    tutorial->onRestartLevel();
    EXPECT_FALSE(tutorial->showInGameDialog(12, 1));
}

TEST_F(TutorialDialogsTest, TheGoalsDialogPointsAtTheGoalsAfterItsDelay) {
    ASSERT_TRUE(tutorial->showInGameDialog(2, 1));
    run(1.7);
    EXPECT_EQ(tutorial->step(), 0);
    run(0.1);
    EXPECT_EQ(tutorial->step(), gui::Tutorial::STEP_GOALS);
    EXPECT_TRUE(tutorial->arrowSprite()->visible());
    // The band covers the lower part of the screen, flipped.
    EXPECT_LT(tutorial->band()->scaleY(), 0);
}

}  // namespace
}  // namespace guitest
