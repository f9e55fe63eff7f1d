// The statistics system of a build that reports nothing: it knows the device's
// properties and drops every event. The uploader builds on it.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/server/stats/iStatsSystem.h"
#include "core/server/tracking/DeviceInfo.h"

namespace runtime {
class iDevice;
}

namespace core {

class AppStatsSystem : public AbstractClass, public iStatsSystem {
public:
    // Kinds of the "stats:act_client" events.
    static constexpr const char* EVENT_UI = "ui";
    static constexpr const char* EVENT_VIDEO = "video";
    static constexpr const char* EVENT_APPS_FLYER_INSTALL = "apps_flyer_install";

    explicit AppStatsSystem(runtime::iDevice& p_device);

    using iStatsSystem::addStats;
    void addStats(const std::string& p_action, const nlohmann::ordered_json& p_data) override {}
    void onTick(int p_milliseconds) override {}
    void destroy() override { base::Object::destroy(); }
    void addLoginStats() override {}
    const DeviceInfo& deviceInfo() const override { return *m_deviceInfo; }
    void setProgress(iStatsProgress* p_progress) override {}
    void setUrl(const std::string& p_url) override {}

protected:
    void _destroy() override;

    runtime::iDevice& m_device;
    base::Owned<DeviceInfo> m_deviceInfo;
};

}  // namespace core
