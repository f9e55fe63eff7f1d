// A game server, statistics endpoint and API endpoint that speak the protocol
// as the game's design gives it, written from that design and not from our
// client: it checks every request field by field (packet, actions, their data,
// the progress export, the statistics packet and its events, the error log, the
// push-token forms) and answers each action in the design's reply form,
// keeping the players' accounts and their server copies of the progress.
//
// A request it does not recognise is answered 400 and noted; a test that uses
// the peer fails when anything was noted (`expectNoViolations`).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Device.h"
#include "support/FakeServer.h"

namespace support {

class ServerPeer {
public:
    using Json = nlohmann::ordered_json;

    // One player as the server knows him.
    struct Account {
        int pid = 0;
        std::string token;
        std::string did;
        std::string socialId;            // linked social-network user id, "" when none
        std::optional<int> linkedTo;     // a social login moved this device's player onto that account
        Json progress = Json::object();  // the server's copy, in the export form; empty: none yet
        Json settings = Json{{"gfx", 1}, {"music", 1}, {"lang", "EN"}, {"push_notifications_on", 1}};
        std::string userType = "user";
        double rate = 0;
        std::string avatar;
        bool rewardedForLink = false;
        std::optional<std::int64_t> collectedTime;  // sent beside `load` when set
        Json friends = Json::array();               // entries of "game:act_get_friends"
        Json invitable = Json::array();             // entries of "game:act_get_invitable"
        Json gifts = Json::array();                 // entries of "game:act_get_gifts"
        std::int64_t freeTurnCooldown = 0;
    };

    // What the peer received, in order.
    struct Received {
        std::string action;  // "stats:..." for statistics events, "log", "push_token", "push_notification"
        Json data;
        int pid = 0;  // the packet's player, 0 for none
    };

    ServerPeer();

    // Serves every path of the fake server.
    void attach(FakeServer& p_server);
    // The same answers through the virtual device's scripted HTTP, for addresses
    // under p_base (the game server at p_base + "server.php", and so on).
    runtime::HttpResponse handle(const runtime::HttpRequest& p_request, const std::string& p_base);
    Reply handle(const RecordedRequest& p_request);

    // --- the accounts ---
    // A new account with the next player id; its token is made at its first connect.
    int addAccount(Account p_account);
    std::optional<Account> account(int p_pid) const;
    void editAccount(int p_pid, const std::function<void(Account&)>& p_edit);
    std::vector<int> pids() const;

    // The server's clock in epoch seconds, sent as `refresh.server_time`; none: no server time is sent.
    void setClock(std::function<std::int64_t()> p_clock);
    // Changes an answer entry before it goes out (absurd values, for instance).
    void setAmend(std::function<void(const std::string& p_action, Json& p_entry)> p_amend);

    std::vector<Received> received() const;
    std::vector<Json> dataOf(const std::string& p_action) const;
    std::vector<std::string> violations() const;
    // Fails the running test with every request the peer did not recognise.
    void expectNoViolations() const;

    // What is wrong with a game packet's request, field by field; empty when nothing is.
    static std::vector<std::string> packetProblems(const std::string& p_method, const std::string& p_contentType,
                                                   const std::string& p_body);
    // The server's copy of a player who won levels 1 to p_lastLevel and holds p_gold, in the export's form.
    static Json progressCopy(int p_lastLevel, int p_gold);

    static constexpr const char* BUILD_VERSION = "13.9.5.5029";
    static constexpr const char* CLIENT_VERSION = "13.9.5";

private:
    struct Http {
        std::string method, path, query, contentType, accept, body;
    };
    Reply serve(const Http& p_request);
    Reply serveGame(const Http& p_request);
    Reply serveStats(const Http& p_request);
    Reply serveApi(const Http& p_request);
    Reply refuse(const std::string& p_what, const std::vector<std::string>& p_problems);

    Json answer(const std::string& p_action, const Json& p_data, int& p_pid);
    Json connectEntry(const Json& p_data, int& p_pid);
    Json socialLoginEntry(const Json& p_data, int p_pid);
    Account* find(int p_pid);
    Account* resolve(int p_pid);  // follows a social login's move
    Account* bySocialId(const std::string& p_id);
    Json loadOf(const Account& p_account) const;
    std::int64_t now() const;

    mutable std::mutex m_mutex;
    std::map<int, Account> m_accounts;
    int m_nextPid = 1001;
    int m_nextToken = 1;
    std::function<std::int64_t()> m_clock;
    std::function<void(const std::string&, Json&)> m_amend;
    std::vector<Received> m_received;
    std::vector<std::string> m_violations;
};

}  // namespace support
