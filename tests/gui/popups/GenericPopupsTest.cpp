// The small popups under real taps with the game's own art and texts: their
// panels' sizes, what their buttons and backdrops ask for, which texts follow
// the language, and the tutorial hidden behind the welcome notice.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "core/utils/SystemUtil.h"
#include "gui/PopupFixture.h"
#include "gui/popups/ConfirmationPopup.h"
#include "gui/popups/EnergyConfirmationPopup.h"
#include "gui/popups/InfoPopup.h"
#include "gui/popups/PanelSize.h"
#include "gui/popups/RatePopup.h"
#include "gui/popups/WelcomePopup.h"

namespace guitest {
namespace {

// Opens each small popup with the game's texts and checks its layout, then taps it and compares
// what it asked for. Requests to close are counted in closeRequests and do not hide the popup,
// which is why a test can go on tapping after one. Other effects are read from the device's opened
// addresses, the tutorial stand and the popups' own signals. Positions inside a panel are measured
// from its centre, so a left edge is minus half the panel's width.
class GenericPopupsTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it uses a device that may not be there.
        if (IsSkipped()) return;
        core::SystemUtil::init(*device);
    }
    void TearDown() override {
        // The popup is let go first, while the system utilities and the base fixture it was opened
        // with still stand.
        popup = nullptr;
        core::SystemUtil::reset();
        PopupFixture::TearDown();
    }
    // Below the panel, clear of the resource bar at the top.
    void tapBackdrop() { tapUi(popup->width() / 2, popup->height() - 8); }
    int width() const { return gui::PanelSize::width(renderer->screen()); }
};

TEST_F(GenericPopupsTest, AnInfoPanelIsSizedPerMessageAndItsButtonOnlyWhenAsked) {
    auto* info = open<gui::InfoPopup>();
    // A factor of 0 selects the default of 1.6, and any other is used as given. At a panel width
    // of 400 the heights would be 640 and 480.
    for (const auto& [factor, used] : {std::pair{0.0, 1.6}, std::pair{1.2, 1.2}}) {
        info->showWithData(guiLayer(), "Offline", "The clinic cannot reach the server.", factor);
        EXPECT_EQ(info->panelHeight(), base::truncate(width() * used)) << factor;
        EXPECT_EQ(info->panelWidth(), width());
        // The button keeps 45 units from the lower edge whatever the height: at 640 it stands at
        // 320 - 45 = 275 below the centre.
        EXPECT_DOUBLE_EQ(info->okButton()->y(), info->panelHeight() / 2.0 - 45);
        info->hide();
    }
    EXPECT_FALSE(info->closeButton()->visible());
    EXPECT_GT(info->message()->y(), info->title()->y());

    info->showWithData(guiLayer(), "Offline", "Try again later.", 0, false);
    popIn();
    EXPECT_FALSE(info->okButton()->visible());
    // A tap within the panel must not count as one on the backdrop, so nothing is asked for here.
    tapOn(*info->okButton());  // nothing there but the panel
    EXPECT_EQ(closeRequests, 0);
    tapBackdrop();
    EXPECT_EQ(closeRequests, 1);
    // The count stays at 1 from the backdrop tap, which shows that a hidden close button takes no
    // taps.
    tapOn(*info->closeButton());  // hidden
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(GenericPopupsTest, InStoreModeTheButtonAndTheBackdropOpenTheStoreAndThePopupStays) {
    runtime::SystemInfo phone = device->system();
    phone.runtimeVersion = "AND 13";
    // The session is started with this phone's data before the popup opens, and the address
    // expected further down is the Google one.
    core::Session::initWithoutStore(phone);
    auto* info = open<gui::InfoPopup>();
    // The button is asked to stay away by the false, but store mode, switched on by the last
    // argument, shows it all the same.
    info->showWithData(guiLayer(), "Update", "A new version of the clinic is ready.", 0, false, true);
    popIn();
    EXPECT_TRUE(info->okButton()->visible());
    tapOn(*info->okButton());
    tapBackdrop();
    EXPECT_EQ(closeRequests, 0);
    // Two equal entries, one from the button and one from the backdrop, and neither of the taps
    // asked to close.
    EXPECT_EQ(device->openedUrls(), std::vector<std::string>(2, core::Session::GOOGLE_RATE_URL));
    EXPECT_TRUE(info->active());
}

TEST_F(GenericPopupsTest, AConfirmationHandsBackItsDataAndKeepsItsCaptionsLanguage) {
    auto* confirm = open<gui::ConfirmationPopup>();
    // Collects the data of each press: the first is made before setData and must bring an empty
    // object, the second brings what was set.
    std::vector<base::json::Json> confirmed;
    confirm->signalOnBtnConfirm.add(
        &listener, [&confirmed](const nlohmann::ordered_json& p_data) { confirmed.push_back(p_data); });
    confirm->setTitleText("Use 5 gold bars to get");
    confirm->show(guiLayer());
    popIn();
    // Lower left, level with the close button.
    EXPECT_DOUBLE_EQ(confirm->confirmButton()->y(), confirm->closeButton()->y());
    // The button's x is its middle, so half its width is taken off to get its left edge, which
    // lies 30 units inside the panel.
    EXPECT_DOUBLE_EQ(confirm->confirmButton()->x() - confirm->confirmButton()->width() / 2,
                     -confirm->panelWidth() / 2.0 + 30);
    tapOn(*confirm->confirmButton());
    confirm->setData({{"id_def", 4}, {"price", 5}});
    tapOn(*confirm->confirmButton());
    ASSERT_EQ(confirmed.size(), 2u);
    EXPECT_EQ(confirmed[0], base::json::Json::object());
    EXPECT_EQ(base::json::integer(confirmed[1], "id_def"), 4);
    // Confirming does not close the popup or ask for it; the one request comes from the close
    // button after it.
    EXPECT_TRUE(confirm->active());
    tapOn(*confirm->closeButton());
    EXPECT_EQ(closeRequests, 1);

    const std::string yes = confirm->confirmButton()->caption()->text();
    EXPECT_EQ(yes, core::LocalizationSystem::trans("main131"));
    // Loading the texts and announcing the change are two steps. The caption is read again after
    // both, so that it had the chance to follow and did not.
    localization->load("ES");
    localization->onChangeLanguage();
    EXPECT_EQ(confirm->confirmButton()->caption()->text(), yes);
}

TEST_F(GenericPopupsTest, TheEnergyTextStandsBesideTheIconOnTheMiddleLine) {
    auto* energy = open<gui::EnergyConfirmationPopup>();
    // The placeholder stands until setText is called.
    EXPECT_EQ(energy->text()->text(), "???");
    energy->setText("5 energy to treat your patients right now");
    const core::EnergyIcon& icon = *energy->icon();
    EXPECT_DOUBLE_EQ(icon.x() - icon.width() / 2, -energy->panelWidth() / 2.0 + 20);
    EXPECT_DOUBLE_EQ(energy->text()->x(), icon.x() + icon.width() / 2 + 10);
    // The 50 units are the margin of 20, the gap of 10 and another 20 on the right. With a panel
    // of 400 and an icon of 60 the text runs from -110 to 180, which is 20 short of the edge at
    // 200.
    EXPECT_EQ(energy->text()->width(), energy->panelWidth() - static_cast<int>(icon.width()) - 50);
    EXPECT_NEAR(energy->text()->y() + energy->text()->height() / 2.0, 0, 0.5);
}

TEST_F(GenericPopupsTest, TheWelcomeNoticeClosesOnlyByItsButtonAndHidesTheTutorialMeanwhile) {
    auto* welcome = open<gui::WelcomePopup>();
    int shops = 0;
    base::Object shop;
    // The callback is tied to the shop object, which lets the end of the test destroy the receiver
    // and see that the call is dropped.
    welcome->setCallback(&shop, [&shops] { ++shops; });
    welcome->hide();  // not shown: the tutorial comes back all the same
    EXPECT_TRUE(tutorial.shown);
    welcome->show(guiLayer());
    popIn();
    EXPECT_FALSE(tutorial.shown);
    // This panel stands a little below the middle of the screen, so the tap on its button is
    // worked out from the panel's own y.
    EXPECT_DOUBLE_EQ(welcome->panel()->y(), welcome->height() * 0.545);
    EXPECT_FALSE(welcome->closeButton()->visible());
    tapBackdrop();
    EXPECT_EQ(closeRequests, 0);
    tapUi(welcome->width() / 2 + welcome->continueButton()->x(),
          welcome->panel()->y() + welcome->continueButton()->y());
    EXPECT_EQ(closeRequests, 1);
    welcome->hide();
    welcome->callback();
    EXPECT_TRUE(tutorial.shown);
    EXPECT_EQ(shops, 1);
    shop.destroy();  // a gone receiver is not called
    welcome->callback();
    EXPECT_EQ(shops, 1);
    // Below the title, within the panel, in the words it was built with.
    EXPECT_EQ(welcome->notice()->text(), core::LocalizationSystem::trans("main1"));
    EXPECT_LT(welcome->notice()->y() + welcome->notice()->height(), welcome->continueButton()->y() - 20);
}

TEST_F(GenericPopupsTest, RateOpensTheReviewPageEveryTimeAndLaterAsksToPutItAway) {
    auto* rate = open<gui::RatePopup>();
    int laters = 0;
    rate->signalOnBtnLater.add(&listener, [&laters] { ++laters; });
    // Side by side inside the panel's frame.
    const core::Button& rateButton = *rate->rateButton();
    const core::Button& later = *rate->laterButton();
    // The two buttons mirror each other about the centre, so the checks on the outer and inner
    // edge of one cover the spacing.
    EXPECT_DOUBLE_EQ(rateButton.x(), -later.x());
    EXPECT_LE(later.x() + later.width() / 2, rate->panelWidth() / 2.0 - 20);
    EXPECT_GE(later.x() - later.width() / 2, 5);
    rate->show(guiLayer());
    popIn();
    tapOn(*rate->rateButton());
    tapOn(*rate->rateButton());
    EXPECT_EQ(device->openedUrls().size(), 2u);
    EXPECT_TRUE(rate->active());
    tapOn(*rate->laterButton());
    EXPECT_EQ(laters, 1);
    // "Later" is reported by its own signal and not as a request to close; putting the popup away
    // is left to whoever listens.
    EXPECT_EQ(closeRequests, 0);

    EXPECT_EQ(rate->laterButton()->caption()->text(), core::LocalizationSystem::trans("later"));
    localization->load("ES");
    localization->onChangeLanguage();
    EXPECT_EQ(rate->laterButton()->caption()->text(), core::LocalizationSystem::trans("later"));
    // The comparison with trans alone would also pass if no text had changed, so this line proves
    // that the new language really is in use.
    EXPECT_NE(rate->laterButton()->caption()->text(), "Later");
}

}  // namespace
}  // namespace guitest
