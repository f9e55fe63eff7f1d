/*
 * Carries named actions to the server and hands the answers back. addAction() queues, onTick()
 * decides when to send, and send() packs the whole queue into one numbered packet and posts it.
 * The answer comes back through onServerResponse(), handleResponse() and handleReply() to
 * deliver(), which dispatches each entry to the signal of its action name. m_last_packet holds the
 * one packet in flight, and no new one is built until it is answered, given up or forgotten.
 * init() must come first, as it sets the address and the clock. Listeners may destroy the client,
 * so m_destroyed is tested again after dispatches.
 */
#include "core/server/NetworkSystem.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Now.h"
#include "core/OutsideText.h"
#include "core/Session.h"
#include "core/server/Packet.h"
#include "core/server/PacketBuffer.h"
#include "runtime/Device.h"

namespace core {

using base::json::Json;

namespace {

std::string idText(const Json& p_reply) {
    const Json* id = base::json::find(p_reply, "id");
    // Quoted in log lines and error messages, and the server may send any value.
    return id != nullptr ? quoteOutside(base::json::toText(*id)) : "";
}

}  // namespace

NetworkSystem::NetworkSystem(iStatsSystem* p_stats, runtime::iHttp& p_http, runtime::iClock& p_clock,
                             std::unique_ptr<iInstallAttribution> p_attribution)
    : m_stats(p_stats),
      m_http(p_http),
      m_clock(p_clock),
      m_flyer(std::move(p_attribution)),
      m_buffer(std::make_unique<PacketBuffer>()) {}

NetworkSystem::~NetworkSystem() = default;

std::size_t NetworkSystem::queued() const { return m_buffer->count(); }

// --- the clock ---------------------------------------------------------------

void NetworkSystem::setServer_time(std::int64_t p_epochSeconds) {
    s_server_time = p_epochSeconds;
    // The device time that belongs to the new base; onTick() measures the elapsed seconds from
    // here.
    s_setTime = s_clock != nullptr ? s_clock->milliseconds() : 0;
    s_deltaTime = 0;
}

void NetworkSystem::resetClock() {
    s_clock = nullptr;
    s_server_time = 0;
    s_setTime = 0;
    s_deltaTime = 0;
}

// --- life ----------------------------------------------------------------------

void NetworkSystem::init(const std::string& p_serverUrl, const std::string& p_version) {
    Debug::info("[Netw] backend url: " + p_serverUrl);
    m_server_url = p_serverUrl;
    m_version = p_version;
    // Must stand before setServer_time(), which reads this clock. Without it the start would be 0,
    // and the first tick would add the clock's full reading to the server time.
    s_clock = &m_clock;
    setServer_time(base::truncate64(m_clock.epochSeconds()));
}

void NetworkSystem::_destroy() {
    if (m_flyer) m_flyer->destroy();
    m_flyer.reset();
    signalOnError.removeAll();
    signalConnectionLost.removeAll();
    signalOnConnection.removeAll();
    signalOnCheckResult.removeAll();
    m_buffer->destroy();
    // The signals stay until the client is freed: callers may still hold them.
    for (auto& [name, signal] : m_signals) signal->removeAll();
    m_stats = nullptr;
    // Another client's init() may have replaced the shared clock, so it is cleared only if it is
    // still this client's. The time base itself stays.
    if (s_clock == &m_clock) s_clock = nullptr;
    AbstractClass::_destroy();
}

// --- queueing --------------------------------------------------------------------

void NetworkSystem::sync(const Json& p_progress) {
    Json data = Json::object();
    data["progress"] = p_progress;
    addAction(ACTION_SYNC, data);
}

NetworkSystem::ReplySignal& NetworkSystem::addAction(const std::string& p_action) {
    return addAction(p_action, Json::object());
}

// Returns the signal of the action's name even when nothing is queued. A caller whose second
// connect is refused can still listen, and hears the answer to the first.
NetworkSystem::ReplySignal& NetworkSystem::addAction(const std::string& p_action, const Json& p_data, bool p_send_ASAP,
                                                     bool p_force) {
    std::shared_ptr<ReplySignal>& slot = m_signals[p_action];
    if (!slot) slot = std::make_shared<ReplySignal>();
    ReplySignal& signal = *slot;
    if (m_destroyed) return signal;

    // An entry queued with null goes out with an empty object as its data.
    const Json data = p_data.is_null() ? Json::object() : p_data;
    // One connect and one wheel spin at a time; nothing else while a connect waits.
    if ((p_action == ACTION_CONNECT || p_action == ACTION_WHEEL_SPIN) && m_buffer->hasAction(p_action)) return signal;
    // Such a request is refused, not postponed: it is not queued later, and its caller gets only
    // the signal. The test covers the queue alone, so once the connect is in flight other actions
    // are queued again.
    if (m_buffer->hasAction(ACTION_CONNECT)) return signal;
    if (p_action == ACTION_CONNECT) {
        // The connect packet goes out as number 1; a packet in flight is left alone.
        m_buffer->setCount(0);
        m_id_packet = 0;
    }
    // Only the newest progress or settings matter, so a waiting entry takes the new data and time
    // but keeps its place in the queue. This path returns before p_send_ASAP and p_force are
    // looked at.
    if (p_action == ACTION_SYNC || p_action == ACTION_SAVE_SETTINGS) {
        if (GameAction* queued = m_buffer->hasAction(p_action)) {
            queued->data = data;
            queued->time = Now::timestamp();
            return signal;
        }
    }
    Debug::info("[Netw] send: " + p_action);
    // Marks the packet number after which the hurry is over. With m_id_packet at 5 the mark is 5;
    // onTick() then sends as soon as no packet is in flight, and building packet 6 clears the mark
    // because 6 > 5.
    if (p_send_ASAP) m_send_ASAP_id_packet = m_id_packet;
    m_buffer->add_action(data, p_action);
    // Sends within this call and restarts the regular interval. It is the same step the timer
    // takes, so a packet still unanswered is treated as lost by it.
    if (p_force) {
        m_time_to_send = REFRESH_TIME;
        send();
    }
    return signal;
}

// The next packet is number 1 again. An answer to the forgotten packet may still arrive;
// handleReply() delivers it all the same.
void NetworkSystem::reset_last_packet() {
    m_last_packet.reset();
    m_last_packet_sent = 0;
    m_id_packet = 0;
    m_buffer->setCount(0);
}

void NetworkSystem::setFlyerPlayerID(const std::string& p_playerId) {
    if (m_flyer) m_flyer->setPlayerID(p_playerId);
}

void NetworkSystem::startFlyer() {
    if (m_flyer) m_flyer->start();
}

// --- sending -----------------------------------------------------------------------

void NetworkSystem::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    // Computed afresh from the base on each tick, not added up, so rounding does not pile up. A
    // base set at 10000 ms and a clock at 12900 ms give 2 seconds.
    s_deltaTime = base::truncate64((m_clock.milliseconds() - s_setTime) / 1000);
    m_time_to_send -= p_milliseconds;
    // The timer starts at 0, so the first tick already reaches send(). A hurried request waits for
    // the packet in flight, while the timer does not wait: that is how an unanswered packet comes
    // to be given up.
    if (m_time_to_send <= 0 || (m_send_ASAP_id_packet != 0 && !m_last_packet)) {
        m_time_to_send = REFRESH_TIME;
        send();
    }
}

// One send step. With NUMBER_OF_REPEATED_SEND at 1, a packet posted once and still held at the
// next step is declared lost and dropped. A connect is instead posted again unchanged, with the
// same number.
void NetworkSystem::send() {
    if (m_buffer->empty() && !m_last_packet) return;
    if (m_last_packet && m_last_packet_sent >= NUMBER_OF_REPEATED_SEND) {
        setConnection(false);
        m_last_packet_sent = 0;
        // A listener of the lost connection may have destroyed the client or called
        // reset_last_packet(), so both are tested before the packet is read again.
        if (m_destroyed) return;
        // Only the connect is never given up: without it the game cannot start.
        if (m_last_packet && m_last_packet->firstAction() != ACTION_CONNECT) {
            // The actions of this packet are not put back into the queue, so they are lost. Those
            // queued since then wait for the next send step.
            m_last_packet.reset();
            // The next packet reuses the number; a connect queued since then has
            // already started the numbering again.
            if (m_id_packet > 0) --m_id_packet;
            return;
        }
        if (!m_last_packet) return;
    }
    if (!m_last_packet) {
        Packet packet;
        packet.id = ++m_id_packet;
        packet.token = Session::token();
        // Empties the queue, so actions added from now on belong to the next packet.
        packet.actions = m_buffer->flush();
        packet.version = m_version;
        packet.pid = Session::PID();
        packet.platform = Session::platform();
        if (packet.id > m_send_ASAP_id_packet) m_send_ASAP_id_packet = 0;
        m_last_packet = std::make_unique<Packet>(std::move(packet));
    }
    // Set before the post, so that an answer handled inside the request would already find the
    // packet counted as sent; handleResponse() reports a failure only then.
    m_last_packet_sent = 1;
    post(*m_last_packet);
}

void NetworkSystem::post(const Packet& p_packet) {
    runtime::HttpRequest request;
    request.url = m_server_url;
    request.method = "POST";
    request.body = p_packet.toJson();
    request.headers.emplace_back("Content-Type", CONTENT_TYPE);
    m_http.request(std::move(request), this, &NetworkSystem::onServerResponse);
}

// The probe stays outside the numbering and m_last_packet, so it may go out while a packet is in
// flight. It carries id 0, an empty token and an empty action list, and its answer changes neither
// the connection state nor the queue.
void NetworkSystem::checkConnection() {
    Packet probe;
    probe.actions = Json::array();
    probe.version = m_version;
    probe.pid = Session::PID();
    probe.platform = Session::platform();
    runtime::HttpRequest request;
    request.url = m_server_url;
    request.method = "POST";
    request.body = probe.toJson();
    request.headers.emplace_back("Content-Type", CONTENT_TYPE);
    m_http.request(std::move(request), this, &NetworkSystem::onCheckResponse);
}

void NetworkSystem::onCheckResponse(const runtime::HttpResponse& p_response) {
    // Status 0 passes when there is no error text, by the same rule as in handleResponse(). The
    // body is not looked at.
    const bool failed = (p_response.status != 200 && p_response.status != 0) || !p_response.error.empty();
    try {
        signalOnCheckResult.dispatch(failed ? 0 : 1);
    } catch (const std::exception& p_failure) {
        Debug::error("onCheckResponse", Debug::maskTokens(p_failure.what()));
    } catch (...) {
        Debug::error("onCheckResponse", "unknown error");
    }
}

// --- replies -------------------------------------------------------------------------

void NetworkSystem::onServerResponse(const runtime::HttpResponse& p_response) {
    // No failure of a listener leaves the client: it is logged, and the packet
    // stays as the failure found it.
    try {
        handleResponse(p_response);
    } catch (const std::exception& p_failure) {
        Debug::error("onServerResponse: [" + quoteOutside(Debug::maskTokens(p_response.body)) + "]",
                     quoteOutside(Debug::maskTokens(p_failure.what())));
    } catch (...) {
        Debug::error("onServerResponse: [" + quoteOutside(Debug::maskTokens(p_response.body)) + "]", "unknown error");
    }
}

// Sorts out failed transfers. A failure leaves m_last_packet in place, so the next send step gives
// it up, or posts it again if it is the connect.
void NetworkSystem::handleResponse(const runtime::HttpResponse& p_response) {
    if (p_response.status != 200 && p_response.status != 0) {
        // The count is 0 once the packet was answered or forgotten, so a late failure then does
        // not declare the connection lost.
        if (m_last_packet_sent >= 1) {
            Debug::trace(m_server_url + " (" + std::to_string(m_last_packet_sent) + "), status " +
                         std::to_string(p_response.status));
            setConnection(false);
        }
        return;
    }
    if (!p_response.error.empty()) {
        if (m_last_packet_sent >= 1) {
            Debug::trace("cServer (" + std::to_string(m_last_packet_sent) + ") " + m_server_url +
                         " Error: " + p_response.error);
            setConnection(false);
        }
        return;
    }
    handleReply(p_response.body);
}

void NetworkSystem::handleReply(const std::string& p_text) {
    // Any answer that got through proves the connection, even one with an empty or unreadable
    // body, so this comes before the text is looked at.
    setConnection(true);
    if (m_destroyed) return;
    if (p_text.empty()) {
        signalOnError.dispatch("SERVER: response_data == ''");
        Debug::error("[Netw] response is null");
        return;
    }
    std::string why;
    std::optional<Json> parsed = base::json::parse(p_text, &why);
    if (!parsed) {
        // The parser's message may quote the text it stopped in.
        Debug::trace(quoteOutside(why) + " " + quoteOutside(p_text));
        // As with an empty body, the packet stays in flight and the next send step deals with it.
        return;
    }
    const Json reply = std::move(*parsed);

    const Json* result = base::json::find(reply, "result");
    // A missing or non-numeric result becomes 0. That matches no case below and counts as
    // accepted, so the entries are delivered as for RESULT_OK.
    const int code = result != nullptr && result->is_number() ? base::json::toInt(*result) : 0;
    const std::string head = "SERVER: id_packet:" + idText(reply) + ", result:" + std::to_string(code);
    // The switch only informs listeners and the log. Replies with an error code go on to deliver()
    // too, which frees the packet in flight.
    switch (code) {
        case RESULT_SESSION_EXPIRED:
            signalOnError.dispatch(head + ", expired");
            break;
        case RESULT_NEW_VERSION:
            // Set before the dispatch, so listeners of signalOnError already find it.
            Session::setNeedUpdate(true);
            signalOnError.dispatch(head + ", version: " + base::json::text(reply, "version"));
            break;
        case RESULT_ERROR:
        case RESULT_MAINTENANCE:
        case RESULT_BAN:
        case RESULT_BAD_PACKET:
            signalOnError.dispatch(head + ", message: " + base::json::text(reply, "message"));
            break;
        case RESULT_OK: {
            const std::string id = idText(reply);
            // The number is compared for the log alone: with a smaller, larger or no matching
            // packet the reply is still delivered.
            if (!m_last_packet) {
                Debug::trace("id_packet: " + id + " neocakavame ziaden packet");
            } else if (base::json::number(reply, "id") < m_last_packet->id) {
                Debug::trace(id + "<" + std::to_string(m_last_packet->id) +
                             " = prisiel packet mensi, ako posledny odoslany");
            } else if (base::json::number(reply, "id") > m_last_packet->id) {
                Debug::trace(id + ">" + std::to_string(m_last_packet->id) +
                             " = prisiel packet vacsi, ako posledny odoslany");
            }
            break;
        }
        default:
            break;
    }
    if (m_destroyed) return;

    // A failure while delivering is caught by onServerResponse: the reply may
    // carry the session's token, and the log is uploaded, so it is masked there.
    deliver(reply, code < RESULT_ERROR || code > RESULT_BAD_PACKET);
}

// Checks all entries first, then updates the clock, frees the packet and only then calls
// listeners. A reply refused by either check therefore reaches no reply signal and leaves the
// packet in flight.
void NetworkSystem::deliver(const Json& p_reply, bool p_accepted) {
    const Json* found = base::json::find(p_reply, "output");
    // A reply without a list still answers the packet; it just has no entries to hand out.
    const Json output = found != nullptr && found->is_array() ? *found : Json::array();
    for (const Json& entry : output) {
        if (entry.is_string())
            throw std::runtime_error("Network error, string: " + quoteOutside(entry.get<std::string>()));
    }
    for (const Json& entry : output) {
        if (base::json::text(entry, "action") == ACTION_IGNORE) {
            Debug::trace("SERVER WARNING: " + quoteOutside(base::json::text(p_reply, "message")));
            return;
        }
    }

    Debug::info("[Netw] response: id packet: " + idText(p_reply));
    if (const Json* refresh = base::json::find(p_reply, "refresh")) {
        const double serverTime = base::json::number(*refresh, "server_time");
        // Set before the listeners run, so the times they read already rest on the new base. A
        // value of 0 or less leaves the clock as it is.
        if (serverTime > 0) setServer_time(base::truncate64(serverTime));
    }
    // Must be read before the reset below, which discards the action names.
    const bool answersConnect = m_last_packet && m_last_packet->firstAction() == ACTION_CONNECT;
    // Freed before the dispatches: a listener that queues a forced action then gets a new packet
    // sent, instead of having the answered one declared lost.
    m_last_packet.reset();
    m_last_packet_sent = 0;

    bool connectAnswered = false;
    for (const Json& entry : output) {
        const std::string action = base::json::text(entry, "action");
        connectAnswered = connectAnswered || action == ACTION_CONNECT;
        const auto it = m_signals.find(action);
        // No one has asked for this action through addAction(), so there is no signal to call.
        if (it == m_signals.end()) continue;
        const std::shared_ptr<ReplySignal> signal = it->second;
        signal->dispatch(entry);
        // Every caller listens again with its next request, so all go now,
        // listeners added during this delivery too.
        signal->removeAll();
        if (m_destroyed) return;
    }
    // A connect answered without its entry, and without an error that the owner
    // hears of, would leave the start-up waiting for ever: it counts as a lost
    // connection, and the game goes on from the progress it has.
    if (answersConnect && !connectAnswered && p_accepted) setConnection(false);
}

// Dispatches on each call, changed or not; the flag tells them apart. Two failures in a row from a
// working connection send true, then false. The state is stored first, so a listener that reads
// connected() sees the new value.
void NetworkSystem::setConnection(bool p_state) {
    const bool changed = p_state != m_net_connection;
    m_net_connection = p_state;
    if (p_state) {
        signalOnConnection.dispatch(changed);
    } else {
        signalConnectionLost.dispatch(changed);
    }
}

}  // namespace core
