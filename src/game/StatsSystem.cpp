/*
 * Collects events in a buffer and posts them in packets, with one packet awaiting its answer at a
 * time. addStats stamps an event and buffers it; onTick runs the timer and calls send, which
 * either repeats the waiting packet or makes a new one from the buffer. The answer comes back
 * through onStatsResponse, which drops the waiting packet and so lets the next one be made.
 * Session holds the packet counter and the player id, and without a player id no new packet is
 * made.
 */
#include "game/StatsSystem.h"

#include "base/Digest.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Random.h"
#include "core/Debug.h"
#include "core/Now.h"
#include "core/OutsideText.h"
#include "core/Session.h"
#include "core/Version.h"
#include "core/server/NetworkStatus.h"
#include "core/server/Packet.h"
#include "core/server/stats/Compress.h"
#include "core/server/stats/FilePacketBuffer.h"
#include "core/server/stats/iStatsProgress.h"
#include "core/utils/UrlUtil.h"
#include "runtime/Device.h"

namespace game {

using base::json::Json;

namespace {

// An unknown value is sent as a JSON null, so its key is still present.
Json orNull(const std::optional<std::string>& p_value) { return p_value ? Json(*p_value) : Json(nullptr); }

}  // namespace

StatsSystem::StatsSystem(runtime::iDevice& p_device)
    : core::AppStatsSystem(p_device),
      m_http(p_device.http()),
      m_statsBuffer(std::make_unique<core::FilePacketBuffer>(FILE_NAME, MAX_BUFFERED_EVENTS)) {
    // The counter must hold a number before send adds one to it; starting from "0", the first
    // packet gets id 1.
    if (core::Session::stats_id().empty()) core::Session::setStats_id("0");
    generateNewSession();
}

// Defined here because the header only declares the buffer and packet types, and unique_ptr needs
// them complete to delete them.
StatsSystem::~StatsSystem() = default;

std::size_t StatsSystem::buffered() const { return m_statsBuffer->count(); }

void StatsSystem::generateNewSession() {
    // The clock and a random number are hashed together, so two tokens made at the same
    // microsecond still differ unless the random numbers match as well.
    m_dwhToken = base::md5Hex(base::numberToText(core::Now::microtime()) + "|" +
                              base::numberToText(base::Random::shared().next()));
}

void StatsSystem::setPlatformSource(std::function<std::string()> p_exactPlatform,
                                    std::function<std::string()> p_device) {
    m_exactPlatformSource = std::move(p_exactPlatform);
    m_deviceClassSource = std::move(p_device);
}

void StatsSystem::setProgress(core::iStatsProgress* p_progress) {
    m_progress = p_progress;
    // A progress that is one of the game's objects is watched through its life.
    const auto* object = dynamic_cast<const base::Object*>(p_progress);
    // The shared life record can still be asked after the object itself is gone. A progress of
    // another kind has no such record, so it must be replaced through setProgress before it dies.
    m_progressLife = object != nullptr ? object->life() : nullptr;
}

core::iStatsProgress* StatsSystem::progress() const {
    if (m_progress == nullptr) return nullptr;
    if (m_progressLife && (m_progressLife->destroyed || m_progressLife->freed)) return nullptr;
    return m_progress;
}

// --- events --------------------------------------------------------------------

void StatsSystem::addStats(const std::string& p_action, const Json& p_data) {
    if (m_destroyed) return;
    // Anything but an object is replaced by an empty one, so the event still goes out with the
    // common fields. Those are written over the caller's keys of the same name.
    Json data = p_data.is_object() ? p_data : Json::object();
    data["event_num"] = ++m_event_num;
    data["client_version"] = core::CLIENT_VERSION;
    data["dwh_token"] = m_dwhToken;
    data["online"] = core::NetworkStatus::isConnected() != core::NetworkStatus::STATUS_DISCONNECTED;
    data["base_client_time"] = core::Now::timestamp();
    // Without a living progress these fields are left out. With 12 levels completed, active_level
    // is 13.
    if (const core::iStatsProgress* current = progress()) {
        data["active_level"] = current->completed_level() + 1;
        if (current->hasResources()) {
            data["energy_left"] = current->energy();
            data["energy_total"] = current->energy_capacity();
        }
    }
    // An event may carry an outside answer whole (the install attribution's data).
    core::Debug::debug("[Stats] " + p_action + ": " + core::quoteOutside(base::json::dump(data)));
    m_statsBuffer->add_action(data, p_action);
    // With no packet waiting, the next tick sends this event instead of sitting out the rest of
    // the interval. While one waits, the timer is left alone, so a burst of events does not cause
    // repeated posts.
    if (!m_last_stats_packet) m_time_to_send = 0;
}

void StatsSystem::addLoginStats() {
    const runtime::SystemInfo& system = m_device.system();
    const core::DeviceInfo& info = deviceInfo();
    Json data = Json::object();
    data["device"] = m_deviceClassSource ? m_deviceClassSource() : std::string("desktop");
    data["exact_platform"] = m_exactPlatformSource ? m_exactPlatformSource() : std::string("desktop");
    data["resolution"] = std::to_string(system.screenWidth) + "x" + std::to_string(system.screenHeight);
    data["app_version_client"] = core::CLIENT_VERSION;
    data["flash_version"] = system.runtimeVersion;
    data["language"] = orNull(info.language());
    data["dpi"] = base::json::numberValue(system.dpi);
    data["client_version"] = core::CLIENT_VERSION;
    data["device_manufacturer"] = orNull(info.productManufacturer());
    data["device_brand"] = orNull(info.productBrand());
    data["device_model"] = orNull(info.productModel());
    data["device_name"] = orNull(info.productName());
    data["os_name"] = orNull(info.osName());
    data["os_version"] = orNull(info.osVersion());
    addStats(ACTION_LOGIN, data);
}

// --- sending ---------------------------------------------------------------------

void StatsSystem::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    m_time_to_send -= p_milliseconds;
    if (m_time_to_send <= 0) {
        // Rearmed before sending, so an unanswered packet is repeated after another full interval,
        // and a send that finds nothing to do also waits that long unless a new event clears the
        // timer.
        m_time_to_send = RESEND_TIME;
        send();
    }
    // Events of this tick that were not sent reach the file in one write.
    m_statsBuffer->save();
}

void StatsSystem::send() {
    if (m_statsBuffer->empty() && !m_last_stats_packet) return;
    // A repeat keeps the packet's id and events; events added since then stay in the buffer for
    // the next packet.
    if (m_last_stats_packet) {
        post(*m_last_stats_packet);
        return;
    }
    // Without a player id the events wait.
    if (base::textToInt(core::Session::PID()) <= 0) return;

    // The raised counter is stored before the packet is built: a stored "41" makes this packet 42,
    // and the next one 43.
    const int id = base::textToInt(core::Session::stats_id()) + 1;
    core::Session::setStats_id(std::to_string(id));
    core::Packet packet;
    packet.id = static_cast<std::uint32_t>(id);
    packet.actions = m_statsBuffer->flush();
    packet.version = core::CLIENT_VERSION;
    packet.pid = core::Session::PID();
    packet.platform = core::Session::platform();
    packet.did = core::Session::DEVICE_ID();
    // Kept before posting, because onStatsResponse compares the answer's id with this packet.
    m_last_stats_packet = std::make_unique<core::Packet>(std::move(packet));
    post(*m_last_stats_packet);
}

void StatsSystem::post(const core::Packet& p_packet) {
    Json params = Json::object();
    params["compressed"] = "true";
    // The time of this post, so a repeated packet carries a new one.
    params["packet_time"] = core::Now::timestamp();
    runtime::HttpRequest request;
    request.url = core::UrlUtil::addParams(m_stats_url, params);
    request.method = "POST";
    request.body = core::Compress::compressString(p_packet.toJson());
    request.headers.emplace_back("Content-Type", CONTENT_TYPE);
    // The id is copied for the callback, since the packet behind the reference may be gone when
    // the answer comes.
    const std::uint32_t id = p_packet.id;
    m_http.request(std::move(request), this,
                   [this, id](const runtime::HttpResponse& p_response) { onStatsResponse(id, p_response); });
}

void StatsSystem::onStatsResponse(std::uint32_t p_packetId, const runtime::HttpResponse& p_response) {
    // A failed or empty answer leaves the packet in place, and send posts it again when the timer
    // next runs out.
    if (!p_response.error.empty() || p_response.body.empty()) return;
    // A late answer to an earlier post of an older packet must not clear the
    // one now in flight: its events would be lost unsent.
    if (m_last_stats_packet && m_last_stats_packet->id == p_packetId) m_last_stats_packet.reset();
}

void StatsSystem::_destroy() {
    // Events not yet sent stay in the file for the next start.
    m_statsBuffer->destroy();
    m_last_stats_packet.reset();
    m_statsStateData.destroy();
    m_progress = nullptr;
    m_progressLife.reset();
    core::AppStatsSystem::_destroy();
}

}  // namespace game
