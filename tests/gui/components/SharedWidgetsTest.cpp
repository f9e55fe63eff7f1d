// The small composite widgets under real taps: the notification row, the
// wheel button and its due rule, the patient button and the friend tile.
#include <gtest/gtest.h>

#include "core/Now.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/FriendCard.h"
#include "gui/GameArtFixture.h"
#include "gui/components/InfoButton.h"
#include "gui/components/NotificationButton.h"
#include "gui/components/WheelButton.h"

namespace guitest {
namespace {

// Tests place widgets through place(), which puts them on the stage and hands their ownership to
// the fixture, then drive them with taps at stage coordinates, changes to progress or direct
// ticks. A test reads a widget through the raw pointer it got back, which is valid only while keep
// holds the widget.
class SharedWidgetsTest : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        // A skip raised in the base SetUp only leaves that function, so it has to be checked again
        // here before any art is loaded.
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
    }
    void TearDown() override {
        // The widgets were built on the fixture's bag and hang in its GUI layer, so they go first.
        // Left to the member's destructor, they would outlive the base TearDown.
        keep.clear();
        GameArtFixture::TearDown();
    }
    template <class T, class... A>
    T* place(double p_x, double p_y, A&&... p_args) {
        auto element = base::makeOwned<T>(bag.get(), std::forward<A>(p_args)...);
        // Taken before the move below, which leaves the owning handle empty.
        T* raw = element.get();
        raw->setPosition(p_x, p_y);
        raw->addToContainer(guiLayer());
        keep.push_back(base::Owned<core::GuiElement>(std::move(element)));
        return raw;
    }
    // Call this before createAnimation(), so that the wheel's page is loaded by the time the clip
    // is made.
    void loadWheelPage() {
        installBaked(core::GfxLoader::ANIMATION_FOLDER + std::string(gui::WheelButtonPuppet::NAME));
        core::GfxLoader::loadAnimationGfx(gui::WheelButtonPuppet::NAME);
        finishLoading();
    }
    // The wheel counts on the estimated server clock.
    int now() const { return static_cast<int>(core::NetworkSystem::server_time_fake()); }

    base::Object listener;
    std::vector<base::Owned<core::GuiElement>> keep;
};

TEST_F(SharedWidgetsTest, TheNotificationRowAsksOnEveryClickAndShowsWhatItIsTold) {
    auto* row = place<gui::NotificationButton>(160, 200);
    int clicks = 0;
    row->signalOnMouseClick.add(&listener, [&clicks] { ++clicks; });
    EXPECT_TRUE(row->iconOn()->visible());
    EXPECT_FALSE(row->iconOff()->visible());
    // The button's x is relative to the row, so the row's own 160 is added to reach stage
    // coordinates.
    tapUi(160 + row->button()->x(), 200);
    tapUi(160 + row->button()->x(), 200);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(row->iconOn()->visible());  // the owner decides
    row->setActive(false);
    EXPECT_FALSE(row->iconOn()->visible());
    EXPECT_TRUE(row->iconOff()->visible());
    // The button inside the bar's left end, the caption between it and the right end.
    EXPECT_DOUBLE_EQ(row->button()->x() - row->button()->width() / 2, row->barLeft() + 14);
    EXPECT_EQ(row->caption()->text(), core::LocalizationSystem::trans("main532"));
    EXPECT_GT(row->caption()->x(), row->button()->x() + row->button()->width() / 2);
    EXPECT_LE(row->caption()->x() + row->caption()->width(), row->barRight());
}

TEST_F(SharedWidgetsTest, TheWheelTurnsForANewPlayerAndStopsAfterASpin) {
    loadWheelPage();
    auto* wheel = place<gui::WheelButton>(160, 300);
    EXPECT_TRUE(wheel->due());  // never spun
    EXPECT_FALSE(wheel->hasClip());
    wheel->createAnimation();
    ASSERT_TRUE(wheel->hasClip());
    EXPECT_EQ(wheel->button()->animation(), wheel->wheel()->puppet());
    EXPECT_EQ(wheel->wheel()->puppet()->state(), "idle");  // turning at once
    int clicks = 0;
    wheel->signalOnMouseClick.add(&listener, [&clicks](core::Button*) { ++clicks; });
    tapUi(160, 300);  // the face is invisible, not untouchable
    EXPECT_EQ(clicks, 1);

    // Setting a later spin time is enough to stop the wheel; no tick is run in between.
    progress->setWheel_spin(now() + 10800);
    EXPECT_FALSE(wheel->due());
    EXPECT_FALSE(wheel->wheel()->animationEnabled());
    wheel->setEnabled(false);
    EXPECT_NE(wheel->wheel()->puppet()->getAllSymbols().front()->filter, nullptr);

    wheel->disposeAnimation();
    EXPECT_EQ(wheel->button()->animation(), nullptr);
    EXPECT_FALSE(wheel->hasClip());
    tapUi(160, 300);
    // The count stays at 1 because of the setEnabled(false) above, which outlasts the clip's
    // disposal.
    EXPECT_EQ(clicks, 1);  // disabled
}

TEST_F(SharedWidgetsTest, ADueTimeOfThisVerySecondCountsForAChangeButNotForTheChecks) {
    // Set before the wheel exists, so its constructor already meets this time. With a spin time of
    // T, construction and ticks need the clock past T: at T the wheel sleeps, at T + 1 a tick
    // wakes it. A change of the spin time is due at equality: with the clock at T + 1, setting T +
    // 1 is due and T + 2 is not.
    progress->setWheel_spin(now());
    loadWheelPage();
    auto* wheel = place<gui::WheelButton>(160, 300);
    EXPECT_FALSE(wheel->due());  // construction needs a second more
    wheel->createAnimation();
    EXPECT_EQ(wheel->wheel()->puppet()->state(), "sleep");
    wheel->onTick(16);
    EXPECT_FALSE(wheel->due());
    core::NetworkSystem::setServer_time(now() + 1);
    wheel->onTick(16);
    EXPECT_TRUE(wheel->due());
    EXPECT_EQ(wheel->wheel()->puppet()->state(), "idle");

    progress->setWheel_spin(now());  // a change: due at once
    EXPECT_TRUE(wheel->due());
    progress->setWheel_spin(now() + 1);
    EXPECT_FALSE(wheel->due());
}

TEST_F(SharedWidgetsTest, APatientButtonChangesColourOnlyWhenItsOwnerSaysSo) {
    game::DiseaseInfoButtonDefinition patient;
    patient.id = 3;
    auto* info = place<gui::InfoButton>(100, 100);
    info->setInfoDefinition(&patient);
    std::vector<const game::DiseaseInfoButtonDefinition*> asked;
    info->signalOnMouseClick.add(
        &listener, [&asked](const game::DiseaseInfoButtonDefinition* p_which) { asked.push_back(p_which); });
    tapUi(100, 100);
    EXPECT_FALSE(info->selected());
    info->setSelected(true);
    tapUi(100, 100);
    EXPECT_TRUE(info->selected());
    EXPECT_TRUE(info->button()->faceSelectedContainer()->visible());
    // Pointers are compared, so the signal must hand on the very definition it was given, also for
    // the tap on an already selected button.
    EXPECT_EQ(asked, (std::vector<const game::DiseaseInfoButtonDefinition*>{&patient, &patient}));
}

TEST_F(SharedWidgetsTest, AFriendTileCutsLongNamesFlipsEvenGreyedAndLeavesThePictureToItsOwner) {
    auto* tile = place<gui::FriendCard>(20, 100, 140.0, 60.0);
    base::Owned<core::iSprite> picture = renderSystem->createSprite();
    picture->initialize(std::string("img_black.png"));
    picture->setScale(0.8, 0.8);
    tile->setData(4, "Maximiliánová", "", false, picture.get(), false);
    // The cut is at 11 characters. In UTF-8 the á takes two bytes, so a cut at 11 bytes would lose
    // the final o.
    EXPECT_EQ(tile->nameLabel()->text(), "Maximiliáno");  // characters, not bytes
    // Without a surname the name sits 11 above the middle of the 60 high tile, at 19.
    EXPECT_DOUBLE_EQ(tile->nameLabel()->y(), 30 - 11);
    tile->setData(4, "Maximiliánovo", "Wolfensteinberg", false, picture.get(), false);
    EXPECT_EQ(tile->nameLabel()->text(), "Maximiliáno");
    EXPECT_EQ(tile->surnameLabel()->text(), "Wolfenstein");
    EXPECT_DOUBLE_EQ(tile->surnameLabel()->y(), tile->nameLabel()->y() + 14);
    EXPECT_DOUBLE_EQ(tile->nameLabel()->x() + tile->nameLabel()->width(), 140 - 10);
    EXPECT_DOUBLE_EQ(tile->button()->face()->red(), 0.5);
    EXPECT_EQ(tile->button()->face()->width(), 136);
    // The picture's x is its centre, so half its width is taken off to get the left edge.
    EXPECT_DOUBLE_EQ(picture->x() - picture->width() / 2.0, 7);

    std::vector<std::pair<int, bool>> selections;
    tile->signalOnSelect.add(&listener, [&selections](int p_index, bool p_selected, core::Button* p_button) {
        selections.emplace_back(p_index, p_selected);
        // Undoing the selection inside the handler must not raise the signal again; the single
        // entry checked below proves it.
        p_button->setSelected(false);  // the list is full
    });
    // A tile's position is its top left corner, so half of 140 by 60 is added to hit the middle.
    tapUi(20 + 70, 100 + 30);
    // An assertion that ends the test, since the next line reads the first entry.
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_EQ(selections[0], std::make_pair(4, true));
    EXPECT_FALSE(tile->button()->selected());

    tile->setData(5, "Ann", "", true, nullptr, true);
    // Passing no picture takes the earlier one out of the tile without destroying it, so it can be
    // set again below.
    EXPECT_EQ(core::nodeOf(tile->avatarContainer())->children().size(), 0u);
    tile->setData(5, "Ann", "", true, picture.get(), true);
    // The tile pointer dangles from here on; only the picture, owned by this test, may still be
    // used.
    keep.clear();  // the tile goes, the picture stays whole
    EXPECT_GT(picture->width(), 0);
    picture->addToContainer(guiLayer());
    EXPECT_NE(core::nodeOf(picture), nullptr);
    picture = nullptr;
}

TEST_F(SharedWidgetsTest, APictureOfTheSharedWidgets) {
    loadWheelPage();
    place<gui::NotificationButton>(160, 80)->setActive(false);
    place<gui::WheelButton>(60, 200)->createAnimation();
    place<gui::InfoButton>(200, 200)->setSelected(true);
    auto* tile = place<gui::FriendCard>(20, 300, 140.0, 60.0);
    tile->setData(1, "Maximiliánovo", "Wolfensteinberg", true, nullptr, true);
    auto* greyed = place<gui::FriendCard>(165, 300, 140.0, 60.0);
    greyed->setData(2, "Ann", "", false, nullptr, false);
    // Lets the stage draw some frames before the picture is taken.
    device->runFrames(20);
    savePicture("shared_widgets");
    EXPECT_GT(support::coloursIn(shot(), wholeStage()), 8u) << "the picture is blank";
    // Colours alone could come from a few widgets, so each one placed is also checked for being
    // drawn.
    for (const auto& widget : keep) EXPECT_TRUE(drawn(*widget->container())) << widget->name();
}

}  // namespace
}  // namespace guitest
