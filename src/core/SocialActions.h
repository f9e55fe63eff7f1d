// The application's side of the player's social-network actions: starting the
// social login, the login and logout the interface asks for, the canvas page's
// own login, invitations and gifts. Each goes to the social network's kit or
// the platform's dialogs, and to the game server.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"

namespace core {

class ServerHandshake;
class iStartupHost;

class SocialActions : public base::Object {
public:
    // A social login brings the server's copy of the progress, and a canvas
    // page's login connects again, both through p_handshake.
    SocialActions(iStartupHost& p_host, ServerHandshake& p_handshake) : m_host(p_host), m_handshake(p_handshake) {}

    // The start-up's social-login stage: the phones' kit, or straight on to the connect.
    void initFBManager();
    void onFBLogin();
    void onFBLogout();
    void onInvite(const std::vector<std::string>& p_ids);
    void onSendGifts(const std::vector<std::string>& p_fbIds, const std::vector<std::string>& p_pids);
    void onPageCall(const std::string& p_name, const std::vector<std::string>& p_arguments);

private:
    void onNeedLogin();
    void onFBConnected();
    void onFBLoginReply(const nlohmann::ordered_json& p_reply);
    void onFBCanceled();
    void onPageLogin(const std::string& p_userId, const std::string& p_token);

    iStartupHost& m_host;
    ServerHandshake& m_handshake;
};

}  // namespace core
