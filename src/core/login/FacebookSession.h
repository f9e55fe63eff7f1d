// The player's link to the social network for the whole process: the social
// user id, display name, access token and whether the game account is linked.
// The plain values live in small session files and survive restarts; the
// access token is a secret and lives only in the encrypted store.
#pragma once

#include <string>

#include "base/ProcessState.h"

namespace core {

class FacebookSession {
public:
    static constexpr const char* FILE_UID = "fb_uid";
    static constexpr const char* FILE_NAME = "fb_name";
    static constexpr const char* FILE_PID = "fb_pid";
    static constexpr const char* FILE_LINKED = "fb_login";

    // Takes the stored values over (empty and "0" ids are skipped), storing
    // nothing again. The session files and the store must be open.
    static void init();
    // Forgets every value in memory, as a new process would.
    static void reset();

    static const std::string& fb_uid() { return s_uid; }
    static void setFb_uid(const std::string& p_value);
    static const std::string& fb_name() { return s_name; }
    static void setFb_name(const std::string& p_value);
    static const std::string& fb_token() { return s_token; }
    static void setFb_token(const std::string& p_value);
    static void setFb_pid(const std::string& p_value);
    static bool fb_linked() { return s_linked; }
    static void setFb_linked(bool p_value);
    // The account is unlinked: the flag goes and the access token is emptied.
    static void logout();
    // The canvas page reported a login: the page's user id is also the name, and
    // the game now runs as the canvas build.
    static void pageLogin(const std::string& p_userId, const std::string& p_token);

    static inline bool waitingForConnect = false;
    // The player's picture address from the connect reply.
    static inline std::string avatar;

private:
    static inline std::string s_uid;
    static inline std::string s_name;
    static inline std::string s_token;
    static inline std::string s_pid;
    static inline bool s_linked = false;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::FacebookSession", &reset};
};

}  // namespace core
