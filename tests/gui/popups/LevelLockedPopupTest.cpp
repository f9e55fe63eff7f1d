// The level-locked popup with the shipped conditions: one box per condition,
// help towards an unmet one, the unlock, and the walk-through on level 12.
#include <gtest/gtest.h>

#include "core/GfxLoader.h"
#include "game/progress/ProgressDoctors.h"
#include "gui/popups/SocialFixture.h"
#include "gui/popups/level_locked_popup/LevelLockedPopup.h"

namespace guitest {
namespace {

using gui::LevelLockedPopup;

// Opens the locked popup for a level against the player's progress and follows it from loading its
// pictures to its unlock, help or close. openFor wires the signals, sets the level, shows the
// popup and finishes the loading, in that order. The tests then read the condition boxes and tap
// in them. Results gather in helped, unlocked and closeRequests, and the tutorial stand records
// the steps started and stopped.
class LevelLockedPopupTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        if (IsSkipped()) return;
        for (const char* picture :
             {"Gr_Ui_Doctor_Head_1", "Gr_Ui_Doctor_Head_2", "Gr_Ui_Doctor_Head_3", "Gr_Ui_Doctor_Head_4", "bg_red_cube",
              "Gr_Ui_Icon_Ingame_Goal_Done", "Gr_Ui_Printscreen_Locked", "Gr_Ui_Frame_Top", "Gr_Ui_Frame_Bottom",
              "Gr_Ui_Frame_Left", "Gr_Ui_Frame_Right"}) {
            // The pictures are installed before a popup asks for them, so finishLoading has
            // something to deliver.
            installBaked(std::string("exports/DYNAMIC/") + picture);
        }
        progress->signalOnUserUnlockLevel.add(&listener, [this](int p_level) { unlocked.push_back(p_level); });
    }
    LevelLockedPopup* openFor(int p_level) {
        auto made = base::makeOwned<LevelLockedPopup>(bag.get());
        // The plain pointer stays good after the move below, since only the ownership passes to
        // popup and the object does not.
        LevelLockedPopup* raw = made.get();
        raw->init();
        raw->localize();
        raw->signalOnClose.add(&listener, [this] { ++closeRequests; });
        raw->signalOnBtnHelp.add(&listener,
                                 [this](const game::PrerequisiteDefinition& p) { helped.push_back(p.doctor_id); });
        popup = base::Owned<gui::Popup>(std::move(made));
        raw->setLevelId(p_level);
        raw->show(guiLayer());
        // The popup is not ready at show: it first waits for its pictures, and becomes active once
        // finishLoading has delivered them.
        EXPECT_TRUE(raw->loading());
        finishLoading();
        EXPECT_TRUE(raw->active());
        // Goes just past the opening movement, so taps meet the panel at its final place and size.
        base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01);
        return raw;
    }
    void tapIn(const gui::ConditionBox& p_box, const core::GuiElement& p_part) {
        // A part is placed relative to its box and the box relative to the panel, so the two
        // offsets add up to a point on the panel.
        tapPanel(p_box.x() + p_part.x(), p_box.y() + p_part.y());
    }
    void runFor(double p_seconds) {
        // The popup is updated in steps of 16 ms, as in a running game, so 2 seconds take about
        // 125 updates.
        for (double t = 0; t < p_seconds; t += 0.016) popup->onUpdate(16);
    }

    std::vector<int> helped;
    std::vector<int> unlocked;
};

TEST_F(LevelLockedPopupTest, APopupLetGoWhileItsPicturesLoadLeavesTheLoaderAtOnce) {
    progress->setCompleted_level(21);
    // The count before opening is the baseline, since the loader's signal is shared and may have
    // listeners of its own.
    const std::size_t listening = core::GfxLoader::signalOnAllLoaded().numListeners();
    auto made = base::makeOwned<LevelLockedPopup>(bag.get());
    made->init();
    made->setLevelId(22);
    made->show(guiLayer());
    ASSERT_TRUE(made->loading());
    EXPECT_GT(core::GfxLoader::signalOnAllLoaded().numListeners(), listening);
    made = nullptr;
    // Checked before the collect call on purpose: the listeners must be gone as soon as the popup
    // is let go, not only when its memory is cleared.
    EXPECT_EQ(core::GfxLoader::signalOnAllLoaded().numListeners(), listening) << "it and its boxes left at once";
    base::Reaper::collect();
    finishLoading();  // reaches nothing of it
}

TEST_F(LevelLockedPopupTest, EachConditionGetsABoxWithHelpWhenUnmetAndTheUnlockClosesWithoutTheCloseHandling) {
    // One condition is met by this and one is not: the first box is done, while the second asks
    // for more of doctor 4, whose id the help button reports.
    progress->doctors().parse(Json::parse(R"([{"id_hero": 3, "level": 2}, {"id_hero": 4, "level": 1}])"));
    progress->setCompleted_level(21);
    LevelLockedPopup* locked = openFor(22);
    ASSERT_EQ(locked->boxes().size(), 2u);
    const gui::ConditionBox& met = *locked->boxes()[0];
    const gui::ConditionBox& unmet = *locked->boxes()[1];
    // Two boxes share the panel and take the lower of the two layouts, BOX_HEIGHT_TWO; a single
    // box keeps DEFAULT_HEIGHT.
    EXPECT_EQ(met.height(), LevelLockedPopup::BOX_HEIGHT_TWO);
    EXPECT_TRUE(met.met());
    EXPECT_NE(met.doneMark(), nullptr);
    EXPECT_EQ(met.getHelpBtn(), nullptr);
    EXPECT_FALSE(unmet.met());
    EXPECT_EQ(unmet.doneMark(), nullptr);
    ASSERT_NE(unmet.getHelpBtn(), nullptr);
    EXPECT_NE(locked->doctorBubble(), nullptr);
    EXPECT_EQ(locked->lockedPicture(), nullptr);

    tapIn(unmet, *unmet.getHelpBtn());
    EXPECT_EQ(helped, (std::vector<int>{4}));
    tapOn(*locked->unlockButton());
    EXPECT_EQ(unlocked, (std::vector<int>{22}));
    EXPECT_FALSE(locked->active());
    EXPECT_TRUE(locked->boxes().empty());
    // The popup closed itself after the unlock, so signalOnClose was not raised and nobody was
    // asked to close it.
    EXPECT_EQ(closeRequests, 0);
    EXPECT_TRUE(tutorial.steps.empty());
    locked->hide();  // not shown: nothing happens
    // Closing stops two tutorial steps. The second hide finds the popup gone already and must not
    // add two more.
    EXPECT_EQ(tutorial.stops.size(), 2u);
}

TEST_F(LevelLockedPopupTest, AfterLevelElevenOnlyTheUnlockLeadsOnAndItsStepStopsWithThePopup) {
    progress->setCompleted_level(11);
    LevelLockedPopup* locked = openFor(12);
    ASSERT_EQ(locked->boxes().size(), 1u);
    EXPECT_EQ(locked->boxes()[0]->height(), gui::ConditionBox::DEFAULT_HEIGHT);
    // Both usual ways out are tried, the close button and a tap in the corner on the backdrop, and
    // neither may raise a request.
    tapOn(*locked->closeButton());
    tapUi(4, 4);
    EXPECT_FALSE(locked->canBeClosed());
    EXPECT_EQ(closeRequests, 0);
    EXPECT_TRUE(tutorial.steps.empty());
    // The step starts only after its delay, so none is recorded before this and exactly one after;
    // the 0.05 seconds carry it past the limit.
    runFor(LevelLockedPopup::UNLOCK_STEP_DELAY_S + 0.05);
    EXPECT_EQ(tutorial.steps, (std::vector<int>{LevelLockedPopup::STEP_UNLOCK}));

    locked->hide();
    EXPECT_TRUE(locked->canBeClosed() || !locked->active());
    // Hiding stops the help step as well as the unlock step, although only the unlock step was
    // started.
    EXPECT_EQ(tutorial.stops, (std::vector<int>{LevelLockedPopup::STEP_HELP, LevelLockedPopup::STEP_UNLOCK}));
    EXPECT_FALSE(locked->locked());
}

TEST_F(LevelLockedPopupTest, OnAnyOtherLevelTheCloseButtonWorksAndNoStepStarts) {
    progress->setCompleted_level(15);
    LevelLockedPopup* locked = openFor(22);
    // The wait gives a delayed step the chance to start, so the empty list at the end means more
    // than that it was read too soon.
    runFor(2);
    tapOn(*locked->closeButton());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_TRUE(tutorial.steps.empty());
}

}  // namespace
}  // namespace guitest
