// The player's saved progress as the application sees it: made and owned by
// the game system, loaded from the local store at the connect stage, replaced
// by the server's copy when the connect reply brings one, and exported whole
// into the packets that carry it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "core/server/stats/iStatsProgress.h"

namespace core {

// The statistics watch it through its life, so a restart never leaves them
// reading a freed progress.
class iProgressSystem : public base::Object, public iStatsProgress {
public:
    virtual void reset() = 0;
    // The whole progress as one object (the `progress` of "app:connect").
    virtual nlohmann::ordered_json exportData() = 0;
    virtual void initSettings() = 0;
    // The whole connect reply, after its progress and settings were loaded.
    virtual void onServerConnect(const nlohmann::ordered_json& p_reply) = 0;
    virtual void onTick(int p_milliseconds) = 0;
    virtual void onSoundToggle(bool p_on) = 0;
    // Creates the parts.
    virtual void init() = 0;
    // May throw on malformed data; the caller shows the error screen.
    virtual void loadProgress(const nlohmann::ordered_json& p_progress) = 0;
    virtual void loadSettings(const nlohmann::ordered_json& p_settings) = 0;
    // The player's settings as they stand.
    virtual const nlohmann::ordered_json& settings() const = 0;
    // The server's copy as it may be loaded: each entry of its lists that names
    // nothing the game knows, or holds a number the game never gives, is left
    // out with a warning, and what has nothing usable left is the progress's own.
    virtual nlohmann::ordered_json checkedServerCopy(const nlohmann::ordered_json& p_copy) = 0;
    // The local copy, or a new player's defaults; advances the store marker.
    virtual void loadFromLocalStore() = 0;
};

}  // namespace core
