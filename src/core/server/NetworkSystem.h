// The game's line to its server. Callers queue named actions; the client sends
// the queue as one numbered packet at a time, every 30 seconds or soon after a
// request that asks for it, and hands each answer entry to the reply signal of
// its action's name. It also keeps the estimated server clock that every
// cooldown reads, and says whether the connection works.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/server/Packet.h"
#include "core/server/PacketBuffer.h"
#include "core/server/iInstallAttribution.h"

namespace runtime {
class iClock;
class iHttp;
struct HttpResponse;
}  // namespace runtime

namespace core {

class iStatsSystem;
class PacketBuffer;
struct Packet;

class NetworkSystem : public AbstractClass {
public:
    // Result codes of a reply.
    static constexpr int RESULT_OK = 1;
    static constexpr int RESULT_ERROR = 2;
    static constexpr int RESULT_NEW_VERSION = 3;
    static constexpr int RESULT_SESSION_EXPIRED = 4;
    static constexpr int RESULT_MAINTENANCE = 5;
    static constexpr int RESULT_BAN = 6;
    static constexpr int RESULT_BAD_PACKET = 7;

    static constexpr int REFRESH_TIME = 30000;  // milliseconds between regular sends
    // Posts after which an unanswered packet is given up at the next send step.
    static constexpr int NUMBER_OF_REPEATED_SEND = 1;
    static constexpr const char* CONTENT_TYPE = "text/xml; charset=utf-8";

    static constexpr const char* ACTION_CONNECT = "app:connect";
    static constexpr const char* ACTION_SYNC = "game:act_sync";
    static constexpr const char* ACTION_SAVE_SETTINGS = "game:act_save_settings";
    static constexpr const char* ACTION_WHEEL_SPIN = "game:act_wheel_spin";
    static constexpr const char* ACTION_IGNORE = "ignore";

    // Carries one answer entry; its listeners are all dropped after each delivery.
    using ReplySignal = base::Signal<const nlohmann::ordered_json&>;

    // The attribution tracker is owned from here on; none in builds without one.
    // The statistics are not kept: the client reports nothing of its own.
    NetworkSystem(iStatsSystem* p_stats, runtime::iHttp& p_http, runtime::iClock& p_clock,
                  std::unique_ptr<iInstallAttribution> p_attribution = nullptr);
    ~NetworkSystem() override;

    // The server clock, shared by the whole program and outliving any client.
    // Setting the base restarts the elapsed seconds at 0.
    static void setServer_time(std::int64_t p_epochSeconds);
    static std::int64_t server_time() { return s_server_time; }
    // The base plus the whole seconds counted since it was set; 0 before any init.
    static std::int64_t server_time_fake() { return s_server_time + s_deltaTime; }
    // Forgets the clock, as a new process would.
    static void resetClock();

    void init(const std::string& p_serverUrl, const std::string& p_version);
    void onTick(int p_milliseconds);
    // Queues "game:act_sync" with {progress}.
    void sync(const nlohmann::ordered_json& p_progress);
    ReplySignal& addAction(const std::string& p_action);
    ReplySignal& addAction(const std::string& p_action, const nlohmann::ordered_json& p_data, bool p_send_ASAP = true,
                           bool p_force = false);
    // Posts an empty packet; signalOnCheckResult tells 1 or 0.
    void checkConnection();
    // Forgets the packet in flight, the numbering and the queue.
    void reset_last_packet();
    void setFlyerPlayerID(const std::string& p_playerId);
    void startFlyer();

    bool connected() const { return m_net_connection; }
    std::size_t queued() const;
    // The packet waiting for its answer, if any.
    const Packet* lastPacket() const { return m_last_packet.get(); }
    std::uint32_t packetCounter() const { return m_id_packet; }

    base::Signal<const std::string&> signalOnError;
    // Each carries whether the state changed with this declaration.
    base::Signal<bool> signalConnectionLost;
    base::Signal<bool> signalOnConnection;
    base::Signal<int> signalOnCheckResult;

protected:
    void _destroy() override;

private:
    void send();
    void post(const Packet& p_packet);
    void onServerResponse(const runtime::HttpResponse& p_response);
    void onCheckResponse(const runtime::HttpResponse& p_response);
    void handleResponse(const runtime::HttpResponse& p_response);
    void handleReply(const std::string& p_text);
    // p_accepted: the result is no error code.
    void deliver(const nlohmann::ordered_json& p_reply, bool p_accepted);
    void setConnection(bool p_state);

    runtime::iHttp& m_http;
    runtime::iClock& m_clock;
    std::unique_ptr<iInstallAttribution> m_flyer;
    std::unique_ptr<PacketBuffer> m_buffer;
    std::unique_ptr<Packet> m_last_packet;
    int m_last_packet_sent = 0;
    std::uint32_t m_id_packet = 0;
    std::uint32_t m_send_ASAP_id_packet = 0;
    int m_time_to_send = 0;
    bool m_net_connection = true;
    // Shared, so a listener that destroys the client mid-delivery leaves the walk whole.
    std::map<std::string, std::shared_ptr<ReplySignal>> m_signals;
    std::string m_server_url;
    std::string m_version;

    static inline runtime::iClock* s_clock = nullptr;
    static inline std::int64_t s_server_time = 0;
    static inline double s_setTime = 0;
    static inline std::int64_t s_deltaTime = 0;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::NetworkSystem", &resetClock};
};

}  // namespace core
