// Records the game's analytics events and delivers them to the statistics
// endpoint. Every event is stamped with common fields and buffered in the file
// "stats.json"; the buffer goes out as one numbered, compressed packet at a
// time, and a packet is posted again every 10 seconds until it is answered.
// The entry point owns it; it lives through restarts of the application.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/server/stats/AppStatsSystem.h"
#include "core/server/stats/StatsStateData.h"

namespace runtime {
struct HttpResponse;
}

namespace core {
class FilePacketBuffer;
struct Packet;
}  // namespace core

namespace game {

class StatsSystem : public core::AppStatsSystem {
public:
    static constexpr const char* EVENT_LOGIN = "login";
    static constexpr const char* EVENT_LEVEL = "level";
    static constexpr const char* EVENT_GEMS = "gems";
    static constexpr const char* EVENT_GOLD = "gold";
    static constexpr const char* EVENT_THEORY = "theory";
    static constexpr const char* EVENT_EXPERIENCE = "experience";
    static constexpr const char* EVENT_ENERGY = "energy";
    static constexpr const char* EVENT_BOX = "box";
    static constexpr const char* EVENT_POWERUP = "powerup";
    static constexpr const char* EVENT_UPGRADE_DOCTOR = "upgrade_doctor";
    static constexpr const char* EVENT_UPGRADE_BOOST = "upgrade_boost";

    static constexpr const char* ACTION_CLIENT = "stats:act_client";
    static constexpr const char* ACTION_LOGIN = "stats:act_login";
    static constexpr const char* FILE_NAME = "stats.json";
    static constexpr int RESEND_TIME = 10000;  // milliseconds
    // The newest events kept while nothing can be sent; older ones give way.
    static constexpr std::size_t MAX_BUFFERED_EVENTS = 1000;
    static constexpr const char* CONTENT_TYPE = "text/xml; charset=utf-8";

    explicit StatsSystem(runtime::iDevice& p_device);
    ~StatsSystem() override;

    using core::AppStatsSystem::addStats;
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override;
    void onTick(int p_milliseconds) override;
    void addLoginStats() override;
    void setProgress(core::iStatsProgress* p_progress) override;
    void setUrl(const std::string& p_url) override { m_stats_url = p_url; }

    // Where the platform and device class come from ("android", "tablet"...):
    // the application tells. Until then both read "desktop".
    void setPlatformSource(std::function<std::string()> p_exactPlatform, std::function<std::string()> p_device);

    core::StatsStateData& stateData() { return m_statsStateData; }
    // A fresh statistics token.
    void generateNewSession();

    const std::string& dwhToken() const { return m_dwhToken; }
    std::size_t buffered() const;
    // The packet waiting for its answer, if any.
    const core::Packet* lastPacket() const { return m_last_stats_packet.get(); }

protected:
    void _destroy() override;

private:
    void send();
    void post(const core::Packet& p_packet);
    void onStatsResponse(std::uint32_t p_packetId, const runtime::HttpResponse& p_response);
    // The progress while it lives.
    core::iStatsProgress* progress() const;

    runtime::iHttp& m_http;
    std::unique_ptr<core::FilePacketBuffer> m_statsBuffer;
    std::unique_ptr<core::Packet> m_last_stats_packet;
    int m_time_to_send = 0;
    std::string m_dwhToken;
    int m_event_num = 0;
    core::iStatsProgress* m_progress = nullptr;
    std::shared_ptr<base::Life> m_progressLife;
    core::StatsStateData m_statsStateData;
    std::string m_stats_url;
    std::function<std::string()> m_exactPlatformSource;
    std::function<std::string()> m_deviceClassSource;
};

}  // namespace game
