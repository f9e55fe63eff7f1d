// The social login popup: one login at a time, five seconds to answer, no way
// out while it waits, and the signed-in and signed-out looks.
#include <gtest/gtest.h>

#include "core/Session.h"
#include "core/Switches.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/login/FacebookSession.h"
#include "core/utils/SystemUtil.h"
#include "gui/popups/SocialFixture.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"

namespace guitest {
namespace {

using gui::FacebookPopup;

class FacebookPopupTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        core::FacebookSession::reset();
    }
    void TearDown() override {
        core::FacebookSession::reset();
        SocialFixture::TearDown();
    }
    FacebookPopup* openLogin() {
        auto* login = open<FacebookPopup>();
        login->localize();
        login->signalOnLogin.add(&listener, [this] { ++logins; });
        login->signalOnLogout.add(&listener, [this] { ++logouts; });
        return login;
    }
    void wait(FacebookPopup& p_popup, int p_milliseconds) {
        for (int t = 0; t < p_milliseconds; t += 100) p_popup.onUpdate(100);
    }
    // A tap beside the panel, on the backdrop.
    void tapBeside() { tapUi(4, 4); }

    int logins = 0;
    int logouts = 0;
};

// The desktop game in production has no account to sign in with: the popup
// says so in one line where the login button stood, promises no gems and
// never starts a login that could only fail. A development desktop signs in
// with its test account and shows the button.
TEST_F(FacebookPopupTest, ADesktopWithoutALoginSaysSoAndStartsNone) {
    core::Switches::ENVIRONMENT = core::Switches::PRODUCTION;
    FacebookPopup* login = openLogin();
    EXPECT_FALSE(login->loginButton()->visible());
    EXPECT_FALSE(login->info()->visible());
    EXPECT_EQ(login->status()->text(), core::LocalizationSystem::trans(FacebookPopup::NO_LOGIN_DESKTOP));
    tapOn(*login->loginButton());
    EXPECT_EQ(logins, 0);
    EXPECT_FALSE(login->waitingForFBLogin);
    savePictureOf("facebook_desktop_459x814", *login, *login->panel());
    EXPECT_TRUE(drawn(*login->status()->textObject())) << "the line that says why";

    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    login->hide();
    login->show(guiLayer());
    EXPECT_TRUE(login->loginButton()->visible());
}

TEST_F(FacebookPopupTest, OneLoginAtATimeNothingClosesItWhileItWaitsAndFiveSecondsEndTheWait) {
    FacebookPopup* login = openLogin();
    EXPECT_TRUE(login->info()->visible());
    EXPECT_EQ(login->status()->text(), "");
    tapOn(*login->loginButton());
    tapOn(*login->loginButton());
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(login->waitingForFBLogin);
    EXPECT_EQ(login->status()->text(), core::LocalizationSystem::trans("main537"));
    savePictureOf("facebook_waiting_459x814", *login, *login->panel());

    tapOn(*login->closeButton());
    tapBeside();
    EXPECT_FALSE(login->canBeClosed());
    EXPECT_EQ(closeRequests, 0);

    wait(*login, 4900);
    EXPECT_TRUE(login->waitingForFBLogin);
    wait(*login, 100);
    EXPECT_FALSE(login->waitingForFBLogin);
    EXPECT_EQ(login->status()->text(), core::LocalizationSystem::trans("main538"));
    EXPECT_TRUE(login->canBeClosed());

    // A new try waits afresh; a lost connection ends it at once.
    tapOn(*login->loginButton());
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(login->remainingWait(), FacebookPopup::WAIT_MS);
    login->connectingFailed();
    EXPECT_EQ(login->status()->text(), core::LocalizationSystem::trans("main538"));
    EXPECT_EQ(login->remainingWait(), 0);
    tapOn(*login->closeButton());
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(FacebookPopupTest, ALateConfirmationSignsInAndClosesAndLoggingOutLeavesItOpenSignedOut) {
    FacebookPopup* login = openLogin();
    tapOn(*login->loginButton());
    wait(*login, FacebookPopup::WAIT_MS);
    core::FacebookSession::setFb_name("");
    core::FacebookSession::setFb_linked(true);
    login->refreshState();
    login->onConnectFBConfirmed();
    EXPECT_EQ(closeRequests, 1);
    EXPECT_FALSE(login->loginButton()->visible());
    EXPECT_TRUE(login->logoutButton()->visible());
    EXPECT_FALSE(login->info()->visible());
    EXPECT_EQ(login->status()->text(), core::LocalizationSystem::trans("main105", {""}));

    tapOn(*login->logoutButton());
    EXPECT_EQ(logouts, 1);
    core::FacebookSession::logout();
    login->refreshState();
    EXPECT_TRUE(login->loginButton()->visible());
    EXPECT_FALSE(login->logoutButton()->visible());
    EXPECT_EQ(login->status()->text(), "");
    // The promise of gems does not come back once the player has signed in.
    EXPECT_FALSE(login->info()->visible());
    EXPECT_EQ(closeRequests, 1);
}

TEST_F(FacebookPopupTest, APlayerWithAStoredSocialIdNeverSeesTheGemsPromise) {
    core::FacebookSession::setFb_uid("1015");
    FacebookPopup* login = openLogin();
    EXPECT_FALSE(login->info()->visible());
    EXPECT_TRUE(login->loginButton()->visible());
}

TEST_F(FacebookPopupTest, ALongCaptionIsSetSmallerToStayOnOneLine) {
    FacebookPopup* login = openLogin();
    const core::ShadowLabel& caption = *login->loginButton()->caption();
    const double oneLine = caption.height();
    const double usual = login->loginButton()->fontSize();
    localization->load("ES");
    login->localize();
    EXPECT_LT(login->loginButton()->fontSize(), usual);
    EXPECT_LT(caption.height(), oneLine * 1.5);
    localization->load("EN");
    login->localize();
    EXPECT_DOUBLE_EQ(login->loginButton()->fontSize(), usual);
}

}  // namespace
}  // namespace guitest
