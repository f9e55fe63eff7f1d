// What the player's progress reads from the running program: the server
// clock, the statistics door with the level counters, and the sound switches.
#pragma once

#include "core/AppServices.h"
#include "game/progress/iProgressServices.h"

namespace app {

class ProgressServices : public game::iProgressServices {
public:
    // The application's systems, once it has made them.
    void setServices(const core::AppServices& p_services) { m_services = p_services; }

    std::int64_t serverTime() const override;
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override;
    std::optional<LevelCounters> levelCounters() const override;
    void setSoundSwitches(bool p_effects, bool p_music) override;

private:
    core::AppServices m_services;
};

}  // namespace app
