// The social features through the controller: a login that never answers
// frees the map when the popup gives up, the canvas keeps an unlinked player in
// the login popup until the login is confirmed, the gift box's popups hand
// their friends to the application, and a reset shows the player unlinked.
#include <gtest/gtest.h>

#include "core/login/FacebookSession.h"
#include "gui/controller/ControllerFixture.h"
#include "gui/controller/MetaScreensFlow.h"
#include "gui/controller/SocialFlow.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/popups/friends_popup/InviteFriendsPopup.h"
#include "gui/popups/friends_popup/SendGiftsPopup.h"
#include "gui/popups/gift_box_popup/GiftBoxPopup.h"
#include "gui/popups/settings/SettingsPopup.h"

namespace guitest {
namespace {

using Ids = std::vector<std::string>;

// The fixture stands in for the application: it records what the gui sends out and answers
// nothing. A login stays pending until the test confirms it or the popup's own wait runs out.
class SocialFlowTest : public ControllerFixture {
public:
    void onLogin() { ++logins; }
    void onSendGifts(const Ids& p_social, const Ids& p_players) { gifts.push_back({p_social, p_players}); }
    void onInvite(const Ids& p_social) { invites.push_back(p_social); }

protected:
    void SetUp() override {
        ControllerFixture::SetUp();
        if (IsSkipped()) return;
        // The Facebook session is static and outlives a test, so it is reset here and again in
        // TearDown to keep a link from leaking into the next test.
        core::FacebookSession::reset();
        gui->signalOnFBLogin().add(this, &SocialFlowTest::onLogin);
        gui->signalOnSendGifts().add(this, &SocialFlowTest::onSendGifts);
        gui->signalOnInvite().add(this, &SocialFlowTest::onInvite);
    }
    void TearDown() override {
        core::FacebookSession::reset();
        ControllerFixture::TearDown();
    }
    gui::SocialFlow& social() { return gui->social(); }
    // Counts the recorded statistics of one type. A record without a type reads as an empty string
    // and does not match; each match adds 1 through the bool.
    int guiEvents(const std::string& p_type) const {
        int count = 0;
        for (const auto& record : stats.records) count += record["data"].value("type", std::string()) == p_type;
        return count;
    }

    int logins = 0;
    std::vector<std::pair<Ids, Ids>> gifts;
    std::vector<Ids> invites;
};

TEST_F(SocialFlowTest, ALoginThatNeverAnswersFreesTheMapWhenThePopupGivesUp) {
    map->signalOnFacebook.dispatch();
    run(0.5);
    gui::FacebookPopup* popup = social().facebookPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(map->mapActive);
    picture("social_login");
    // Nothing answers the login signal, so from here the popup waits and the map lies under its
    // black overlay.
    tapOn(popup->loginButton());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(map->overlay, "black");
    // Pending: neither the close nor the back key lets the player out.
    popup->onBtnClose();
    gui->onKeyUp(gui::GUISystem::KEY_ESCAPE);
    EXPECT_TRUE(popup->active());
    // WAIT_MS is in milliseconds and run() takes seconds. The extra 0.2 seconds carry the test
    // past the limit: a wait of 1500 ms would run 1.7 seconds.
    run(gui::FacebookPopup::WAIT_MS / 1000.0 + 0.2);
    EXPECT_FALSE(popup->waitingForFBLogin);
    EXPECT_EQ(map->overlay, "") << "the map is not left locked under its overlay";
    // The same close that was ignored during the wait must work again once the popup has given up.
    tapOn(popup->closeButton());
    run(0.5);
    EXPECT_FALSE(popup->active());
    EXPECT_TRUE(map->mapActive);
}

TEST_F(SocialFlowTest, OnTheCanvasAnUnlinkedPlayerStaysUntilTheLoginIsConfirmed) {
    // Set before the popup opens, since the canvas is what makes the close button refuse an
    // unlinked player.
    core::Session::setPlatform(gui::SocialFlow::PLATFORM_CANVAS);
    map->signalOnFacebook.dispatch();
    run(0.5);
    gui::FacebookPopup* popup = social().facebookPopup();
    ASSERT_NE(popup, nullptr);
    tapOn(popup->closeButton());
    run(0.5);
    EXPECT_TRUE(popup->active());
    tapOn(popup->loginButton());
    // The session is linked before the confirmation is delivered, so the gui already finds a
    // linked player when it handles it.
    core::FacebookSession::setFb_linked(true);
    gui->onConnectFBConfirmed(false);
    run(0.5);
    EXPECT_FALSE(popup->active()) << "it closed by itself";
    EXPECT_EQ(map->overlay, "");
    EXPECT_TRUE(map->mapActive);
}

TEST_F(SocialFlowTest, TheGiftBoxHandsTheChosenFriendsToTheApplication) {
    // The level puts the player past the beginner stage, in which opening these popups would be
    // recorded as the "gifts" and "invite" events checked below.
    progress->setCompleted_level(20);
    map->signalOnGiftBox.dispatch();
    run(0.5);
    gui::GiftBoxPopup* box = social().giftBoxPopup();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->active());
    picture("gift_box");
    box->signalOnSendGifts.dispatch();
    box->signalOnInvite.dispatch();
    run(0.5);
    ASSERT_NE(social().sendGiftsPopup(), nullptr);
    ASSERT_NE(social().inviteFriendsPopup(), nullptr);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(guiEvents("gifts") + guiEvents("invite"), 0) << "no beginner any more";

    // The gifts pass on both lists, social ids and player ids, in their order. The invitation is
    // sent with two lists as well, but only the social ids reach the application, so "p4" appears
    // nowhere.
    social().sendGiftsPopup()->signalOnSend.dispatch({"f1", "f2", "f3"}, {"p1", "p2", "p3"});
    social().inviteFriendsPopup()->signalOnSend.dispatch({"f4"}, {"p4"});
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0].first, (Ids{"f1", "f2", "f3"}));
    EXPECT_EQ(gifts[0].second, (Ids{"p1", "p2", "p3"}));
    EXPECT_EQ(invites, std::vector<Ids>{Ids{"f4"}});
    EXPECT_TRUE(social().inviteFriendsPopup()->active()) << "sending does not close";
}

TEST_F(SocialFlowTest, TheSettingsLeadToTheSocialLogin) {
    map->signalOnSettings.dispatch();
    run(0.5);
    gui->metaScreens().settingsPopup()->signalOnBtnFacebook.dispatch();
    run(0.5);
    ASSERT_NE(social().facebookPopup(), nullptr);
    EXPECT_TRUE(social().facebookPopup()->active());
    // Exactly one event: the way through the settings must record the login popup once, not once
    // for each popup passed.
    EXPECT_EQ(guiEvents("fblogin"), 1);
}

TEST_F(SocialFlowTest, AResetProgressShowsTheMapAndTheOpenLoginAsUnlinked) {
    // Linked before the popup opens, so that it starts with the logout button and the reset has
    // something to change.
    core::FacebookSession::setFb_linked(true);
    map->signalOnFacebook.dispatch();
    run(0.5);
    gui::FacebookPopup* popup = social().facebookPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->logoutButton()->visible());
    // The application forgets the link before the game hears of the reset.
    core::FacebookSession::setFb_linked(false);
    // Opening the popup may already have refreshed the map, so the reset is measured as a
    // difference of one.
    const int before = map->socialRefreshes;
    gui->onResetProgress();
    EXPECT_EQ(map->socialRefreshes, before + 1) << "the gifts button turns back into the login";
    // No frame is run after the reset, so the open popup must swap its buttons within the call
    // itself.
    EXPECT_TRUE(popup->loginButton()->visible());
    EXPECT_FALSE(popup->logoutButton()->visible());
}

}  // namespace
}  // namespace guitest
