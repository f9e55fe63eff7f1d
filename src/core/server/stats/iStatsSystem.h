// The door through which every part of the game records an analytics event.
// The entry point owns the one statistics system; it outlives restarts of the
// application.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace core {

class DeviceInfo;
class iStatsProgress;

class iStatsSystem {
public:
    virtual ~iStatsSystem() = default;

    // Records one event; the data is an object (null counts as an empty one).
    virtual void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) = 0;
    void addStats(const std::string& p_action);
    virtual void onTick(int p_milliseconds) = 0;
    virtual void destroy() = 0;
    // The event of one start of the application.
    virtual void addLoginStats() = 0;
    virtual const DeviceInfo& deviceInfo() const = 0;
    // The progress is watched, not kept: once it is destroyed (a restart) events
    // go without its fields until the next one is set.
    virtual void setProgress(iStatsProgress* p_progress) = 0;
    virtual void setUrl(const std::string& p_url) = 0;
};

}  // namespace core
