// The door through which every part of the game records an analytics event.
// The entry point owns the one statistics system; it outlives restarts of the
// application.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"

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
    template <class P>
    void setProgress(P* p_progress) {
        watchProgress(p_progress, base::lifeOf(p_progress));
    }
    virtual void setUrl(const std::string& p_url) = 0;

protected:
    virtual void watchProgress(iStatsProgress* p_progress, std::shared_ptr<base::Life> p_life) = 0;
};

}  // namespace core
