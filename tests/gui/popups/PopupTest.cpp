// Popups under real taps: the panel's layout, the pop-in and its sounds, and
// the backdrop that swallows every tap that misses the panel.
#include "core/render/ostrel/NodeHandle.h"
#include "gui/popups/Popup.h"

#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "gui/GuiFixture.h"

namespace guitest {
namespace {

class TestPopup : public gui::Popup {
public:
    using Popup::Popup;
    using Popup::setOneLineTitle;
    using Popup::setTitle;
    void allowBackdrop(bool p_on) { m_backgroundClickEnabled = p_on; }
    int completed = 0;

protected:
    void showCompleted() override { ++completed; }
};

class PopupTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        if (IsSkipped()) return;
        popup = base::makeOwned<TestPopup>(bag.get());
        popup->init();
        popup->signalOnClose.add(&listener, [this] { ++closeRequests; });
    }
    void TearDown() override {
        popup = nullptr;
        under = nullptr;
        base::TweenClock::shared().stopAll();
        GuiFixture::TearDown();
    }
    void popIn() { base::TweenClock::shared().advance(gui::Popup::POP_IN_SECONDS + 0.01); }
    int count(const std::string& p_sound) const {
        int n = 0;
        for (const auto& id : played()) n += id == p_sound ? 1 : 0;
        return n;
    }
    // A spot of the screen well outside the panel.
    double outsideY() const { return (popup->height() - popup->panelHeight()) / 4; }

    base::Object listener;
    base::Owned<TestPopup> popup;
    base::Owned<core::GuiElement> under;
    int closeRequests = 0;
};

TEST_F(PopupTest, TheDefaultPanelKeepsTheScreensProportions) {
    const core::CoreScreen& metrics = *renderer->screen();
    const int height = base::truncate((metrics.appHeight() - 30) * metrics.guiScale());
    EXPECT_EQ(popup->panelHeight(), height);
    EXPECT_EQ(popup->panelWidth(), base::truncate(height / 1.77));
    EXPECT_EQ(popup->offsetY(), -height / 2);
    // The centre piece reaches 5 units under each end piece.
    EXPECT_EQ(popup->centrePiece()->height(), popup->panelHeight() - 2 * popup->topPiece()->height() + 10);
    EXPECT_EQ(popup->topPiece()->width(), popup->panelWidth());
    EXPECT_DOUBLE_EQ(popup->topPiece()->y(), -height / 2.0 + popup->topPiece()->height() / 2.0);
    EXPECT_DOUBLE_EQ(popup->closeButton()->x(), popup->panelWidth() / 2.0 - 50);
}

TEST_F(PopupTest, EveryShowPopsThePanelInWithItsSoundAndCompletesLater) {
    popup->show(guiLayer());
    EXPECT_DOUBLE_EQ(popup->panel()->scaleX(), 0.7);
    popIn();
    EXPECT_DOUBLE_EQ(popup->panel()->scaleX(), 1);
    EXPECT_EQ(popup->completed, 1);
    popup->show(guiLayer());  // shown already: only the pop-in again
    EXPECT_EQ(core::nodeOf(guiLayer())->children().size(), 1u);
    EXPECT_DOUBLE_EQ(popup->panel()->scaleX(), 0.7);
    EXPECT_EQ(count("sfx_ui_pop_up_01"), 2);
    popup->hide();  // hiding does not stop the pop-in
    popIn();
    EXPECT_EQ(popup->completed, 2);
}

TEST_F(PopupTest, APopupClosedDuringItsPopInGoesQuietly) {
    popup->show(guiLayer());
    popup->hide();
    popup = nullptr;
    popIn();
    base::Reaper::collect();
    EXPECT_EQ(base::TweenClock::shared().count(), 0u);
}

TEST_F(PopupTest, HidingPlaysTheClosingSoundUnlessSwitchedOff) {
    popup->hide();  // not shown: the sound only
    EXPECT_EQ(count("sfx_ui_pop_out_01"), 1);
    popup->show(guiLayer());
    popup->setCloseSound(false);
    popup->hide();
    EXPECT_EQ(count("sfx_ui_pop_out_01"), 1);
    EXPECT_FALSE(popup->isActive());
}

TEST_F(PopupTest, TheBackdropAsksToCloseUnlessLockedOrSwitchedOffAndAlwaysSwallowsTheTap) {
    // A button of the screen under the popup, where the backdrop covers it.
    under = base::makeOwned<core::GuiElement>(bag.get());
    under->addToContainer(guiLayer());
    core::Button* hidden = under->addButton("hidden", "btn_hud.png");
    hidden->setPosition(popup->width() / 2, outsideY());
    int hiddenClicks = 0;
    hidden->signalOnMouseClick.add(&listener, [&hiddenClicks] { ++hiddenClicks; });
    tapUi(popup->width() / 2, outsideY());
    EXPECT_EQ(hiddenClicks, 1);

    popup->show(guiLayer());
    popIn();
    tapUi(popup->width() / 2, outsideY());
    EXPECT_EQ(closeRequests, 1);
    popup->setLocked(true);
    tapUi(popup->width() / 2, outsideY());
    popup->setLocked(false);
    popup->allowBackdrop(false);
    tapUi(popup->width() / 2, outsideY());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(hiddenClicks, 1);

    popup->allowBackdrop(true);
    tapUi(popup->width() / 2, popup->height() / 2);  // the panel is no backdrop
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(PopupTest, TheCloseButtonAsksToCloseWithoutAClickSound) {
    popup->show(guiLayer());
    popIn();
    core::Button* close = popup->closeButton();
    tapUi(popup->width() / 2 + close->x(), popup->height() / 2 + close->y());
    EXPECT_EQ(closeRequests, 1);
    EXPECT_EQ(count("sfx_ui_button_click_01"), 0);
    popup->setLocked(true);  // the lock holds back only the backdrop and the back key
    tapUi(popup->width() / 2 + close->x(), popup->height() / 2 + close->y());
    EXPECT_EQ(closeRequests, 2);
}

TEST_F(PopupTest, ALongTitleWrapsBelowThePanelsTopEdge) {
    popup->setTitle("AB");
    const int oneLine = popup->title()->height();
    popup->setTitle("AAAAAAAAAA BBBBBBBBBB CCCCCCCCCC AAAAAAAAAA BBBBBBBBBB", 100);
    EXPECT_GT(popup->title()->height(), oneLine);
    EXPECT_EQ(popup->title()->y(), popup->offsetY() + 10);
    EXPECT_EQ(popup->titleShadow()->y(), popup->offsetY() + 12);
    EXPECT_EQ(popup->title()->x(), -popup->title()->width() / 2.0);
}

TEST_F(PopupTest, AOneLineTitleTooLongForItsRoomIsSetSmallerRatherThanWrapped) {
    const std::string text = "AAAAA BBBBB";
    popup->setTitle(text, 1000);
    const int oneLine = popup->title()->height();
    // The widest room in which the usual title just wraps.
    int room = 400;
    for (; room > 10 && popup->title()->height() <= oneLine; room -= 5) popup->setTitle(text, room);
    ASSERT_GT(popup->title()->height(), oneLine);
    popup->setOneLineTitle(text, room);
    EXPECT_LE(popup->title()->height(), oneLine);
    EXPECT_LT(popup->title()->fontSize(), gui::Popup::TITLE_FONT_SIZE);
    EXPECT_DOUBLE_EQ(popup->titleShadow()->fontSize(), popup->title()->fontSize());
    popup->setOneLineTitle("Ag", room);  // a short one is back at the usual size
    EXPECT_DOUBLE_EQ(popup->title()->fontSize(), gui::Popup::TITLE_FONT_SIZE);
}

// A phone narrower than 9:16 has less than a panel's width of interface units.
using NarrowPopupTest = OnANarrowPhone<PopupTest>;

TEST_F(NarrowPopupTest, APanelWiderThanTheScreenIsDrawnSmallerAndStillTakesTaps) {
    ASSERT_GT(popup->panelWidth(), popup->width());
    popup->show(guiLayer());
    const double fit = popup->fitScale();
    EXPECT_DOUBLE_EQ(popup->panel()->scaleX(), 0.7 * fit);
    popIn();
    EXPECT_DOUBLE_EQ(popup->panel()->scaleX(), fit);
    EXPECT_DOUBLE_EQ(popup->panel()->scaleY(), fit);
    EXPECT_DOUBLE_EQ(popup->panelWidth() * fit, popup->width() - 2 * gui::Popup::SCREEN_MARGIN);
    // The layout keeps its own units; taps find the close button where it is drawn.
    core::Button* close = popup->closeButton();
    EXPECT_DOUBLE_EQ(close->x(), popup->panelWidth() / 2.0 - 50);
    tapUi(popup->screenX(close->x()), popup->screenY(close->y()));
    EXPECT_EQ(closeRequests, 1);
    popup->allowBackdrop(false);
    tapUi(popup->width() / 2 + close->x(), popup->height() / 2 + close->y());  // where it would be unscaled
    EXPECT_EQ(closeRequests, 1);
}

}  // namespace
}  // namespace guitest
