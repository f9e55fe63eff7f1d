#include "core/login/FacebookSession.h"

#include "core/Session.h"
#include "core/SessionData.h"

namespace core {

namespace {

bool isId(const std::string& p_value) { return !p_value.empty() && p_value != "0"; }

}  // namespace

void FacebookSession::init() {
    if (const std::string uid = SessionData::read(FILE_UID); isId(uid)) s_uid = uid;
    if (const std::string pid = SessionData::read(FILE_PID); isId(pid)) s_pid = pid;
    s_linked = SessionData::read(FILE_LINKED) == "1";
    if (const std::string name = SessionData::read(FILE_NAME); isId(name)) s_name = name;
    if (const std::string token = Session::socialToken(); !token.empty()) s_token = token;
}

void FacebookSession::reset() {
    s_uid.clear();
    s_name.clear();
    s_token.clear();
    s_pid.clear();
    s_linked = false;
    waitingForConnect = false;
    avatar.clear();
}

void FacebookSession::setFb_uid(const std::string& p_value) {
    s_uid = p_value;
    SessionData::save(FILE_UID, p_value);
}

void FacebookSession::setFb_name(const std::string& p_value) {
    s_name = p_value;
    SessionData::save(FILE_NAME, p_value);
}

void FacebookSession::setFb_token(const std::string& p_value) {
    s_token = p_value;
    Session::setSocialToken(p_value);
}

void FacebookSession::setFb_pid(const std::string& p_value) {
    s_pid = p_value;
    SessionData::save(FILE_PID, p_value);
}

void FacebookSession::setFb_linked(bool p_value) {
    s_linked = p_value;
    SessionData::save(FILE_LINKED, p_value ? "1" : "0");
}

void FacebookSession::logout() {
    setFb_linked(false);
    setFb_token("");
}

void FacebookSession::pageLogin(const std::string& p_userId, const std::string& p_token) {
    setFb_linked(true);
    setFb_name(p_userId);
    setFb_uid(p_userId);
    setFb_token(p_token);
    Session::setPlatform("facebook");
}

}  // namespace core
