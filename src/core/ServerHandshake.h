// The application's handshake with the game server: the connect stage of the
// start-up, the connect packet with the device's capabilities, the reply that
// renews the session and brings the server's copy of the progress, the friends
// list after it, and how a lost connection or a server error still lets the
// start-up finish on the local progress.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"

namespace core {

class iStartupHost;

class ServerHandshake : public base::Object {
public:
    explicit ServerHandshake(iStartupHost& p_host) : m_host(p_host) {}

    // The start-up's connect stage: the local progress first, then the connect.
    void connectStage();
    void connect(const std::string& p_platform, const std::string& p_pid, const std::string& p_did,
                 const std::string& p_fbid, const std::string& p_accessToken, const std::string& p_sessionToken,
                 bool p_withLoad);
    // The server's copy of the progress, from the connect reply or a social login's.
    void loadServerProgress(const nlohmann::ordered_json& p_load);
    void onConnectionLost(bool p_changed);
    void onServerError(const std::string& p_message);

private:
    nlohmann::ordered_json capabilities() const;
    void onConnect(const nlohmann::ordered_json& p_reply);
    void onGetFriends(const nlohmann::ordered_json& p_reply);

    iStartupHost& m_host;
    // A connect is outstanding during the start-up, and whether it asked for the server's progress.
    bool m_waitingForConnect = false;
    bool m_waitingForLoad = false;
};

}  // namespace core
