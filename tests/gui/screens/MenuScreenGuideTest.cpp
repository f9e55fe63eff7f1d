// What the map does for a player between levels: the intro of the first run,
// the next level starting by itself after a win, a cured patient named by the
// banner and followed by the cards introduction, and a doctor's story card.
#include <gtest/gtest.h>

#include "core/Metadata.h"
#include "core/SessionData.h"
#include "gui/NPC.h"
#include "gui/popups/EventPopup.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MapFixture.h"
#include "gui/screens/PlayerAvatar.h"
#include "gui/screens/menu_screen/TutorialText.h"

namespace guitest {
namespace {

class MenuScreenGuideTest : public MapFixture {
protected:
    void onSelect(int, int p_level, bool) { levels.push_back(p_level); }
    void onIntro() { ++intros; }
    void listen() {
        map->signalOnSelectLevel.add(this, &MenuScreenGuideTest::onSelect);
        map->signalShowIntro.add(this, &MenuScreenGuideTest::onIntro);
    }
    std::vector<int> levels;
    int intros = 0;
};

TEST_F(MenuScreenGuideTest, TheFirstRunPlaysTheIntroAndItsEndStartsLevelOne) {
    makeMap(0);
    build(1);
    listen();
    map->show(guiLayer());
    EXPECT_EQ(intros, 1);
    EXPECT_TRUE(map->playing_intro());
    EXPECT_TRUE(map->isLocked());
    EXPECT_TRUE(levels.empty());
    map->onEndIntro();
    EXPECT_FALSE(map->isLocked());
    EXPECT_EQ(levels, std::vector<int>{1});
}

// Where the disk keeps nothing, the intro's mark is still missing when the
// player leaves the first level unwon: the map that comes back does not wait
// for an intro this run has shown and will not ask for again.
TEST_F(MenuScreenGuideTest, TheIntroEndedInThisRunIsNotWaitedForAgainWhenItsMarkWasNotKept) {
    makeMap(0);
    build(1);
    listen();
    map->show(guiLayer());
    map->onEndIntro();
    ASSERT_NE(core::SessionData::read("was_intro"), "1");
    map->hide();
    map->setShowState("fail");
    map->show(guiLayer());
    EXPECT_EQ(intros, 1);
    EXPECT_FALSE(map->playing_intro());
    EXPECT_FALSE(map->isLocked());
}

TEST_F(MenuScreenGuideTest, AfterTheFirstWinOfLevelTwoTheAvatarWalksOnAndLevelThreeStartsByItself) {
    makeMap(2);
    build(1);
    listen();
    map->setShowState("win");
    map->setShow_tutorial(true);
    map->show(guiLayer());
    EXPECT_TRUE(map->autoPlayArmed());
    EXPECT_TRUE(map->isLocked());
    ASSERT_NE(map->avatar(), nullptr);
    EXPECT_EQ(map->avatar()->x(), map->levelButton(2)->x());
    steps(60);  // 1 s: the walk has begun, nothing started yet
    EXPECT_TRUE(levels.empty());
    steps(30);
    EXPECT_EQ(levels, std::vector<int>{3});
    EXPECT_EQ(map->avatar()->x(), map->levelButton(3)->x());
    EXPECT_FALSE(map->autoPlayArmed());
}

TEST_F(MenuScreenGuideTest, AfterLevelThreeNothingStartsSinceLevelFourBringsABoost) {
    makeMap(3);
    build(1);
    listen();
    map->setShow_tutorial(true);
    map->show(guiLayer());
    EXPECT_FALSE(map->autoPlayArmed());
    steps(120);
    EXPECT_TRUE(levels.empty());
}

TEST_F(MenuScreenGuideTest, ACuredPatientIsNamedAndTheCardsIntroductionFollowsOnce) {
    makeMap(6);
    build(1);
    listen();
    map->setShowState("back");
    map->show(guiLayer());
    gui::NPC* cat = nullptr;
    for (const auto& npc : map->characters()) {
        if (npc->id() == 1) cat = npc.get();
    }
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(map->isLocked());
    EXPECT_FALSE(map->btnCards()->enabled());
    steps(45 + 45 + 60 + 10);  // scroll, pause, banner delay
    EXPECT_EQ(cat->animation()->state(), "idle");
    EXPECT_EQ(map->banner()->lower()->text(), core::LocalizationSystem::trans("main250"));
    EXPECT_FALSE(map->banner()->upper()->text().empty());
    // The scroll back and the follow-up: no level can be chosen in between, or
    // the cards introduction would come over the level the player opened.
    int open = 0;
    for (int frame = 0; frame < 4 * 60 && (tutorial.dialogs.empty() || tutorial.dialogs.back() != 8); ++frame) {
        if (!map->isLocked()) ++open;
        steps(1);
    }
    EXPECT_EQ(open, 0) << "frames the map took taps";
    ASSERT_FALSE(tutorial.dialogs.empty());
    EXPECT_EQ(tutorial.dialogs.back(), 8);
    steps(2 * 60);
    ASSERT_FALSE(tutorial.steps.empty());
    EXPECT_EQ(tutorial.steps.back().step, 4);
    EXPECT_TRUE(map->btnCards()->enabled());
    EXPECT_FALSE(map->btnSettings()->enabled());
    // The next show keeps the patient cured and tells nothing again.
    map->hide();
    tutorial.dialogs.clear();
    map->show(guiLayer());
    EXPECT_EQ(cat->animation()->state(), "idle");
    steps(10 * 60);
    EXPECT_TRUE(tutorial.dialogs.empty());
}

TEST_F(MenuScreenGuideTest, ADoctorsDialogEndsOnHisStoryCardWhichCloses) {
    makeMap(5);
    build(1);
    map->show(guiLayer());
    tutorial.signalOnCloseMenuDialogFinished.dispatch(16);
    gui::EventPopup* card = map->storyCard();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(map->isLocked());
    ASSERT_NE(card->message(), nullptr);
    EXPECT_EQ(card->message()->text().find("XXX"), std::string::npos);
    EXPECT_EQ(core::Metadata::getText(2), 1);
    // The done button closes it at any time; the fade then unlocks the map.
    card->doneButton()->signalOnMouseClick.dispatch(card->doneButton());
    for (int frame = 0; frame < 30 && map->storyCard() != nullptr; ++frame) {
        base::TweenClock::shared().advance(1.0 / 60);
        step();
    }
    EXPECT_EQ(map->storyCard(), nullptr);
    EXPECT_FALSE(map->isLocked());
}

TEST_F(MenuScreenGuideTest, ADoctorsDialogThatComesAgainAtItsLevelLeadsToHisCardOnlyOnce) {
    struct Case {
        int completed;
        int disease;
        int dialog;
        int card;
    };
    for (const Case& given : {Case{9, 1, 18, 4}, Case{14, 1, 19, 6}, Case{18, 2, 23, 9}}) {
        for (int start = 0; start < 2; ++start) {
            // Each start builds the map anew on what the store kept.
            makeMap(given.completed);
            build(given.disease);
            map->show(guiLayer());
            tutorial.signalOnCloseMenuDialogFinished.dispatch(given.dialog);
            gui::EventPopup* card = map->storyCard();
            if (start == 0) {
                ASSERT_NE(card, nullptr) << "card " << given.card;
                EXPECT_EQ(core::Metadata::getText(given.card), 1);
                card->doneButton()->signalOnMouseClick.dispatch(card->doneButton());
                for (int frame = 0; frame < 30 && map->storyCard() != nullptr; ++frame) {
                    base::TweenClock::shared().advance(1.0 / 60);
                    step();
                }
            } else {
                EXPECT_EQ(card, nullptr) << "card " << given.card << " again";
            }
            EXPECT_EQ(map->storyCard(), nullptr);
            EXPECT_FALSE(map->isLocked()) << "card " << given.card << ", start " << start;
            map = nullptr;
        }
    }
}

}  // namespace
}  // namespace guitest
