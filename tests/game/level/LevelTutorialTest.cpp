/*
 * Plays levels 6 and 1 with a scripted guide in place of the real tutorial and checks which hand
 * steps they ask for. A test fills the guide's dialogs, starts a level with it and ticks; the
 * level calls back into the guide, which hands out a matching dialog and records the step numbers
 * it is told to show. The solver switch is global state, so teardown resets it.
 */
#include <gtest/gtest.h>

#include <map>

#include "LevelFixture.h"
#include "core/Switches.h"
#include "game/iTutorial.h"

namespace leveltest {
namespace {

// The guide's answers: the dialog each (level, generation) shows, once.
class FakeTutorial : public game::iTutorial {
public:
    void setProgress(game::Progress*) override {}
    core::iDisplayObject* container() override { return nullptr; }
    void init() override {}
    void onTick(int) override {}
    void onRestartLevel() override {}
    bool showInGameDialog(int p_level, int p_step) override {
        const auto found = dialogs.find({p_level, p_step});
        if (found == dialogs.end()) return false;
        m_dialog = found->second;
        // Erasing the entry makes a second request for the same pair answer false. The number is
        // copied out first, since the erase invalidates found.
        dialogs.erase(found);
        return true;
    }
    int inGameDialog() const override { return m_dialog; }
    int step() const override { return m_step; }
    void closeInGameDialog() override {
        // Cleared before the signal, so a listener that asks inGameDialog() already gets 0.
        m_dialog = 0;
        signalOnCloseDialog.dispatch();
    }
    void hideBubble() override {}
    void showTutorialStep(const Step& p_step) override {
        m_step = p_step.step;
        steps.push_back(p_step.step);
    }
    void stopTutorialStep(int) override { m_step = 0; }

    std::map<std::pair<int, int>, int> dialogs;
    std::vector<int> steps;

private:
    int m_dialog = 0;
    int m_step = 0;
};

const std::string TOUGH = "<groups>" + wave(2, 1000) +
                          "</groups><conditions><condition type=\"kill\" count=\"1\" id_group=\"2\"/></conditions>";

class LevelTutorialTest : public LevelFixture {
protected:
    void TearDown() override {
        // Runs even when an ASSERT ends the test early, so a later test does not start with the
        // solver still on.
        core::Switches::isSOLVER = false;
        LevelFixture::TearDown();
    }
    game::Game& playWithGuide(int p_id) { return play(p_id, 10, TOUGH, &tutorial); }
    FakeTutorial tutorial;
};

TEST_F(LevelTutorialTest, AThrowWithoutItsBoostStillOpensTheInput) {
    tutorial.dialogs = {{{6, 1}, 7}};
    game::Game& level = playWithGuide(6);
    // The first cycle's end shows the goals table; the screen then asks for the tutorial.
    ticks(40);
    level.showTutorial(true);
    EXPECT_TRUE(level.locked());
    // 2 s later the throw finds no boost on (4, 3): the lock lifts and the hand follows.
    ticks(2100 / FRAME);
    EXPECT_FALSE(level.locked());
    EXPECT_FALSE(level.paused());
    EXPECT_EQ(tutorial.steps, (std::vector<int>{23}));
}

TEST_F(LevelTutorialTest, TheFirstLevelPointsItsHandAndTheSolverSeesNoTutorial) {
    tutorial.dialogs = {{{1, 1}, 1}};
    playWithGuide(1);
    ASSERT_TRUE(tickUntilOpen());
    EXPECT_EQ(tutorial.steps, (std::vector<int>{17}));
    played = nullptr;
    core::Switches::isSOLVER = true;
    tutorial.steps.clear();
    // The first run used up its entry, so it is put back; the size check below then shows that the
    // solver run never took it.
    tutorial.dialogs = {{{1, 1}, 1}};
    playWithGuide(1);
    ASSERT_TRUE(tickUntilOpen());
    EXPECT_TRUE(tutorial.steps.empty());
    EXPECT_EQ(tutorial.dialogs.size(), 1u);
}

}  // namespace
}  // namespace leveltest
