/*
 * Opens the login, sign-in and gift popups over the map and turns the player's choices into
 * outward signals. Each popup is built on its first opening, wired once and reused, and the three
 * main ones hold the map inactive until their close handler runs. A login also covers the map with
 * a loading overlay, tracked by m_loginPending. That overlay is lifted by the confirmation, by the
 * failure report, or by onUpdate when the popup has stopped waiting.
 */
#include "gui/controller/SocialFlow.h"

#include "core/Session.h"
#include "core/login/FacebookSession.h"
#include "gui/GuiRequirements.h"
#include "gui/controller/iFlowHost.h"
#include "gui/popups/facebook_popup/FacebookPopup.h"
#include "gui/popups/facebook_popup/GooglePopup.h"
#include "gui/popups/friends_popup/InviteFriendsPopup.h"
#include "gui/popups/friends_popup/SendGiftsPopup.h"
#include "gui/popups/gift_box_popup/GiftBoxPopup.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace gui {

// The pending mark is cleared even when there is no map, so onUpdate does not keep trying.
void SocialFlow::hideMapLoading() {
    m_loginPending = false;
    if (iMenuScreen* map = m_host.menuScreen()) map->hideLoading();
}

// --- social login ----------------------------------------------------------------------------

void SocialFlow::showFacebookPopup() {
    if (m_host.modules() == nullptr) return;
    m_host.hideTutorial();
    m_host.setMapActive(false);
    m_host.sendGuiEvent("fblogin");
    // Connecting only at creation keeps one click from being dispatched several times after the
    // popup has been reopened.
    if (m_facebookPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_facebookPopup = m_host.makeElement<FacebookPopup>();
        m_facebookPopup->signalOnLogin.add(this, &SocialFlow::onLogin);
        m_facebookPopup->signalOnLogout.add(this, &SocialFlow::onLogout);
        m_facebookPopup->signalOnClose.add(this, &SocialFlow::onFacebookClose);
    }
    m_facebookPopup->show(m_host.container());
}

void SocialFlow::onLogin() {
    m_signals.login.dispatch();
    // The popup waits with its own text; the map is covered until an answer or the time-out.
    iMenuScreen* map = m_host.menuScreen();
    // Without a map there is no overlay to lift later, so no login is marked as pending.
    if (map == nullptr) return;
    m_loginPending = true;
    map->showLoading();
}

void SocialFlow::onLogout() { m_signals.logout.dispatch(); }

void SocialFlow::onFacebookClose(Popup*) {
    if (m_facebookPopup == nullptr) return;
    // On the canvas an unlinked player stays until logged in.
    if (core::Session::platform() == PLATFORM_CANVAS && !core::FacebookSession::fb_linked()) return;
    // A login still running also keeps the popup up. Both refusals return before the hide, so the
    // tutorial stays hidden and the map inactive.
    if (m_facebookPopup->waitingForFBLogin) return;
    m_facebookPopup->hide();
    m_host.showTutorial();
    m_host.setMapActive(true);
}

// The overlay goes first, then the map and popup are refreshed, and last the popup is told of the
// success. It may arrive with no popup ever opened, hence the null check.
void SocialFlow::onConnectFBConfirmed(bool p_reward) {
    hideMapLoading();
    refreshFBState(p_reward);
    if (m_facebookPopup != nullptr) m_facebookPopup->onConnectFBConfirmed();
}

void SocialFlow::refreshFBState(bool) {
    if (iMenuScreen* map = m_host.menuScreen()) map->refreshFBID();
    if (m_facebookPopup != nullptr) m_facebookPopup->refreshState();
}

// Frees the map as a success does, but leaves the popup open to deal with the failure itself.
void SocialFlow::connectingFailed() {
    hideMapLoading();
    if (m_facebookPopup != nullptr) m_facebookPopup->connectingFailed();
}

void SocialFlow::onUpdate() {
    // The popup gives a login up by itself after its wait (or on an error); the
    // overlay must not keep the map locked after that.
    if (!m_loginPending || m_facebookPopup == nullptr || m_facebookPopup->waitingForFBLogin) return;
    // Reached only with a login pending and a popup that no longer waits. The call clears the
    // mark, so the following ticks return early.
    hideMapLoading();
}

void SocialFlow::onGetFriends() {
    if (iMenuScreen* map = m_host.menuScreen()) map->refreshAvatars();
}

// --- sign-in ---------------------------------------------------------------------------------

void SocialFlow::showGooglePopup() {
    if (m_host.modules() == nullptr) return;
    m_host.hideTutorial();
    m_host.setMapActive(false);
    if (m_googlePopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_googlePopup = m_host.makeElement<GooglePopup>();
        m_googlePopup->signalOnClose.add(this, &SocialFlow::onGoogleClose);
    }
    m_googlePopup->show(m_host.container());
}

// Unlike the login popup, this one can be closed at any moment; no platform or pending login holds
// it.
void SocialFlow::onGoogleClose(Popup*) {
    if (m_googlePopup != nullptr) m_googlePopup->hide();
    m_host.showTutorial();
    m_host.setMapActive(true);
}

// --- gifts and invitations -------------------------------------------------------------------

void SocialFlow::showGiftBox() {
    if (m_host.modules() == nullptr) return;
    m_host.hideTutorial();
    m_host.setMapActive(false);
    if (m_giftBoxPopup == nullptr) {
        m_host.modules()->parsePopupsUI();
        m_giftBoxPopup = m_host.makeElement<GiftBoxPopup>();
        m_giftBoxPopup->signalOnClose.add(this, &SocialFlow::onGiftBoxClose);
        m_giftBoxPopup->signalOnSendGifts.add(this, &SocialFlow::onSendGifts);
        m_giftBoxPopup->signalOnInvite.add(this, &SocialFlow::onInvite);
    }
    m_giftBoxPopup->show(m_host.container());
}

void SocialFlow::onGiftBoxClose(Popup*) {
    if (m_giftBoxPopup != nullptr) m_giftBoxPopup->hide();
    m_host.showTutorial();
    m_host.setMapActive(true);
}

// Opens while the gift box stays up, so tutorial and map are left as showGiftBox set them.
void SocialFlow::onSendGifts() {
    if (m_host.modules() == nullptr) return;
    m_host.sendGuiEvent("gifts");
    if (m_sendGiftsPopup == nullptr) {
        // The popup layouts were already parsed when the gift box was built, and its signal is
        // what leads here.
        m_sendGiftsPopup = m_host.makeElement<SendGiftsPopup>();
        m_sendGiftsPopup->signalOnClose.add(this, &SocialFlow::onSendGiftsClose);
        m_sendGiftsPopup->signalOnSend.add(this, &SocialFlow::onGiftsSend);
    }
    m_sendGiftsPopup->show(m_host.container());
}

void SocialFlow::onInvite() {
    if (m_host.modules() == nullptr) return;
    m_host.sendGuiEvent("invite");
    if (m_inviteFriendsPopup == nullptr) {
        m_inviteFriendsPopup = m_host.makeElement<InviteFriendsPopup>();
        m_inviteFriendsPopup->signalOnClose.add(this, &SocialFlow::onInviteClose);
        m_inviteFriendsPopup->signalOnSend.add(this, &SocialFlow::onInviteSend);
    }
    m_inviteFriendsPopup->show(m_host.container());
}

// Only this popup goes. The map becomes active again in onGiftBoxClose, not here, because the gift
// box has not been closed.
void SocialFlow::onSendGiftsClose(Popup*) {
    if (m_sendGiftsPopup != nullptr) m_sendGiftsPopup->hide();
}

void SocialFlow::onInviteClose(Popup*) {
    if (m_inviteFriendsPopup != nullptr) m_inviteFriendsPopup->hide();
}

void SocialFlow::onGiftsSend(const std::vector<std::string>& p_socialIds, const std::vector<std::string>& p_playerIds) {
    m_signals.sendGifts.dispatch(p_socialIds, p_playerIds);
}

// The handler receives both id lists, but the outward invite signal carries only the social ids,
// so the player ids are dropped. Gifts pass on both.
void SocialFlow::onInviteSend(const std::vector<std::string>& p_socialIds, const std::vector<std::string>&) {
    m_signals.invite.dispatch(p_socialIds);
}

}  // namespace gui
