// The GUI controller's side of the social features: the social-network login
// popup with its login and logout, the sign-in popup, the gift box with its
// send-gifts and invite popups, and what the application reports back about a
// login. The controller never talks to the social network itself: it signals,
// and the application does the rest.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace gui {

class FacebookPopup;
class GiftBoxPopup;
class GooglePopup;
class InviteFriendsPopup;
class Popup;
class SendGiftsPopup;
class iFlowHost;

class SocialFlow : public base::Object {
public:
    // The canvas build, where an unlinked player cannot close the login popup.
    static constexpr const char* PLATFORM_CANVAS = "facebook";

    // The controller's outward signals that the popups lead to; the application
    // answers them.
    struct Signals {
        base::Signal<>& login;
        base::Signal<>& logout;
        base::Signal<const std::vector<std::string>&>& invite;
        base::Signal<const std::vector<std::string>&, const std::vector<std::string>&>& sendGifts;
    };

    SocialFlow(iFlowHost& p_host, Signals p_signals) : m_host(p_host), m_signals(p_signals) {}

    void showFacebookPopup();
    void showGooglePopup();
    void showGiftBox();
    void onConnectFBConfirmed(bool p_reward);
    void refreshFBState(bool p_reward);
    void connectingFailed();
    void onGetFriends();
    // Notices a login that ended without an answer, so the map's overlay goes with it.
    void onUpdate();
    // The login is over, or was cancelled: the map is free again.
    void hideMapLoading();

    FacebookPopup* facebookPopup() const { return m_facebookPopup; }
    GooglePopup* googlePopup() const { return m_googlePopup; }
    GiftBoxPopup* giftBoxPopup() const { return m_giftBoxPopup; }
    SendGiftsPopup* sendGiftsPopup() const { return m_sendGiftsPopup; }
    InviteFriendsPopup* inviteFriendsPopup() const { return m_inviteFriendsPopup; }

private:
    void onLogin();
    void onLogout();
    void onFacebookClose(Popup* p_popup);
    void onGoogleClose(Popup* p_popup);
    void onGiftBoxClose(Popup* p_popup);
    void onSendGifts();
    void onInvite();
    void onSendGiftsClose(Popup* p_popup);
    void onInviteClose(Popup* p_popup);
    void onGiftsSend(const std::vector<std::string>& p_socialIds, const std::vector<std::string>& p_playerIds);
    void onInviteSend(const std::vector<std::string>& p_socialIds, const std::vector<std::string>& p_playerIds);

    iFlowHost& m_host;
    Signals m_signals;
    FacebookPopup* m_facebookPopup = nullptr;
    GooglePopup* m_googlePopup = nullptr;
    GiftBoxPopup* m_giftBoxPopup = nullptr;
    SendGiftsPopup* m_sendGiftsPopup = nullptr;
    InviteFriendsPopup* m_inviteFriendsPopup = nullptr;
    // A login was asked for and the map shows its overlay until it ends.
    bool m_loginPending = false;
};

}  // namespace gui
