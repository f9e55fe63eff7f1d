// The event card under real taps: what it is built of, how long its dark
// layer refuses taps after the fly-in, and a card gone before the lock ends.
#include "gui/popups/EventPopup.h"

#include <gtest/gtest.h>

#include "core/gui/components/Label.h"
#include "core/render/iText.h"
#include "gui/GameArtFixture.h"
#include "gui/popups/RewardEventPopup.h"

namespace guitest {
namespace {

// Builds event cards on the game's art and texts, places them in the middle of the screen and taps
// them through the interface. make() creates the card and records its close requests, fly() starts
// the entrance and wait() moves the tweens. The card only asks to be closed: the tests count the
// requests and the card stays until it is replaced or dropped.
class EventPopupTest : public GameArtFixture {
protected:
    void SetUp() override {
        GameArtFixture::SetUp();
        if (IsSkipped()) return;
        loadGameArt();
        useGameTexts();
        // The animation behind the card's light has to be installed before it is loaded, and
        // loaded to the end before a card is built.
        installBaked(core::GfxLoader::ANIMATION_FOLDER + std::string("UI/An_Ui/An_Ui"));
        core::GfxLoader::loadAnimationGfx("UI/An_Ui/An_Ui");
        finishLoading();
    }
    void TearDown() override {
        // The card leaves before the layer that holds it, and both before the base fixture takes
        // down the renderer.
        card = nullptr;
        layer = nullptr;
        GameArtFixture::TearDown();
    }
    gui::EventPopup* make(std::optional<std::string> p_message, std::optional<std::string> p_second = std::nullopt,
                          std::optional<std::string> p_caption = "A new doctor joins the clinic!",
                          double p_pictureScale = 1) {
        const core::CoreScreen& screen = *renderer->screen();
        width = screen.appWidth() * screen.guiScale();
        height = screen.appHeight() * screen.guiScale();
        card = base::makeOwned<gui::EventPopup>(7, bag.get(), width, height, std::move(p_caption), std::move(p_message),
                                                "Gr_Ui_Doctor_Portrait_3.png", p_pictureScale, nullptr,
                                                std::move(p_second));
        card->init();
        card->setPosition(width / 2, height / 2);
        // As in a screen's content, which counts the screen's width in units
        // of the interface's scale.
        if (!layer) {
            // Undoes the scale that width and height were multiplied by. At a scale of 2 a screen
            // 400 wide gives a card width of 800, and the layer's 0.5 brings it back to 400. One
            // layer serves every card of a test.
            layer = renderSystem->createContainer();
            layer->setScaleX(1 / screen.guiScale());
            layer->setScaleY(1 / screen.guiScale());
            guiLayer()->add(layer.get());
        }
        card->addToContainer(layer.get());
        card->signalOnClose.add(&listener, [this](gui::EventPopup* p_card) {
            ++closeRequests;
            closedId = p_card->id();
        });
        return card.get();
    }
    void tapDarkLayer() { tapUi(20, 60); }
    // The button's place is relative to the card's centre, which make() puts at the middle of the
    // screen. Use it on cards with a message; without one doneButton() is null.
    void tapDone() { tapUi(width / 2 + card->doneButton()->x(), height / 2 + card->doneButton()->y()); }
    void wait(double p_seconds) { base::TweenClock::shared().advance(p_seconds); }

    base::Object listener;
    base::Owned<core::iDisplayObject> layer;
    base::Owned<gui::EventPopup> card;
    double width = 0;
    double height = 0;
    int closeRequests = 0;
    int closedId = 0;
};

TEST_F(EventPopupTest, ACardWithoutAMessageClosesOnlyByItsDarkLayerOnceTheFlyInIsOver) {
    make(std::nullopt, "Gr_Ui_Doctor_Portrait_1.png");
    EXPECT_EQ(card->box(), nullptr);
    EXPECT_EQ(card->doneButton(), nullptr);
    EXPECT_DOUBLE_EQ(card->picture()->x(), 0);
    EXPECT_DOUBLE_EQ(card->secondPicture()->x(), -90);
    EXPECT_EQ(card->light()->state(), "An_Ui_Effect_Reward_1_light");

    card->fly();
    // The fly-in starts at about a third of the size and is full after a quarter of a second.
    EXPECT_DOUBLE_EQ(card->scaleX(), 0.35);
    wait(0.25);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1);
    // The dark layer is scaled along with the card, so the product of both scales is what has to
    // cover the screen, with a tenth to spare: a width of 600 needs 11.
    EXPECT_DOUBLE_EQ(card->darkLayer()->scaleX() * card->scaleX(),
                     renderer->screen()->appWidth() * renderer->screen()->guiScale() / 60 * 1.1);
    // The card already stands at full size here, yet the tap is refused: the lock lasts longer
    // than the growth and is over by 0.55 seconds.
    tapDarkLayer();
    EXPECT_EQ(closeRequests, 0);
    wait(0.3);
    tapDarkLayer();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(closedId, 7);
    EXPECT_EQ(card->id(), 7);
}

TEST_F(EventPopupTest, TheDoneButtonClosesAtOnceAndACardNeverFlownIsNeverLocked) {
    make("Dr. Fizz treats the patients of the sleepy ward with green pills.");
    ASSERT_NE(card->box(), nullptr);
    // The box ends 10 units above the screen's bottom, the button in its corner.
    EXPECT_DOUBLE_EQ(card->box()->y() + card->box()->height(), base::truncate(height / 2 - 135) + 125);
    EXPECT_DOUBLE_EQ(card->doneButton()->x(), card->box()->width() / 2 - 45);
    EXPECT_LT(card->message()->x() + card->message()->width(), card->doneButton()->x());
    // The lock starts with fly(), so a card that was simply placed answers at once.
    tapDarkLayer();
    EXPECT_EQ(closeRequests, 1);

    card->fly();
    wait(0.25);
    tapDone();  // the lock holds back the dark layer only
    EXPECT_EQ(closeRequests, 2);
    // The list may be empty, so that is asked before back() is called.
    EXPECT_TRUE(played().empty() || played().back() != "sfx_ui_button_click_01");
}

TEST_F(EventPopupTest, ACardDestroyedDuringTheFlyInStaysDestroyed) {
    make(std::nullopt);
    card->fly();
    wait(0.1);
    card = nullptr;
    // Frees the dropped card now, so the tweens advanced next would meet an object that is really
    // gone.
    base::Reaper::collect();
    wait(1);
    // The clock must hold no tween of the dead card, neither the fly-in nor the lock.
    EXPECT_EQ(base::TweenClock::shared().count(), 0u);
}

TEST_F(EventPopupTest, ACompletedSetsPictureAndItsLightStandJustAboveTheLineThatNamesIt) {
    const core::CoreScreen& screen = *renderer->screen();
    // Built directly, because make() creates plain event cards. It is never added to a layer:
    // init() alone sets the places checked here.
    auto reward = base::makeOwned<gui::RewardEventPopup>(
        0, bag.get(), screen.appWidth() * screen.guiScale(), screen.appHeight() * screen.guiScale(), std::nullopt,
        "You completed Day One!", "Gr_Ui_Doctor_Portrait_3.png", 1, std::vector<game::LevelRewardDefinition>{});
    reward->init();
    ASSERT_NE(reward->picture(), nullptr);
    ASSERT_NE(reward->box(), nullptr);
    // The picture is placed by its centre, so half its height is added to reach the lower edge.
    const double pictureBottom = reward->picture()->y() + reward->picture()->height() / 2.0;
    EXPECT_DOUBLE_EQ(pictureBottom, reward->box()->y() - gui::RewardEventPopup::PICTURE_GAP);
    EXPECT_DOUBLE_EQ(reward->light()->y(), reward->picture()->y());
}

TEST_F(EventPopupTest, APictureOfACardWithAllItsParts) {
    make("Dr. Fizz treats the patients of the sleepy ward with green pills.", "Gr_Ui_Doctor_Portrait_1.png");
    // The caption keeps clear of the box.
    EXPECT_LT(card->caption()->y() + card->caption()->height(), card->box()->y());
    // Some frames have to run before the picture is taken.
    device->runFrames(30);  // the light turns
    savePicture("event_card");
    expectShows(*card, *card->container(), Face::Covers);
    EXPECT_TRUE(drawn(*card->picture())) << "the doctor's portrait";
    EXPECT_TRUE(drawn(*card->caption()->textObject())) << "the caption";
}

// The story card that brings a new doctor, as the map shows it (its words as
// the main text, the portrait a third larger), on a phone narrower than the
// card: the words and the done button keep clear of the window's edges.
using NarrowEventPopupTest = OnANarrowPhone<EventPopupTest>;

TEST_F(NarrowEventPopupTest, ADoctorsJoiningCardStandsInsideANarrowPhone) {
    const std::string words = core::LocalizationSystem::trans("main248", {core::LocalizationSystem::trans("main188")});
    // Pins the finished sentence, with the doctor's name filled into the first text, so a change
    // in the texts shows here and not as a puzzling layout failure.
    ASSERT_EQ(words, "Dr. Smitty joins the clinic!");
    // No second picture and no caption, and the portrait at 1.33 of its size.
    make(words, std::nullopt, std::nullopt, 1.33);
    card->fly();
    // Well past the fly-in, so the card is judged at its final size.
    wait(1);
    device->runFrames(3);
    savePicture("event_card_joins_360x800");
    expectShows(*card, *card->container(), Face::Covers);
    EXPECT_TRUE(drawn(*card->message()->textObject())) << "the words";
    EXPECT_TRUE(drawn(*card->doneButton()->container())) << "the done button";
}

}  // namespace
}  // namespace guitest
