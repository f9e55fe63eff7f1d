// How many of each bought power-up (1 recolor, 2 bomb, 3 damage) the player
// holds, saved under "powerups".
#pragma once

#include <map>
#include <optional>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/server/stats/ReasonStat.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/iProgressServices.h"

namespace game {

class ProgressPowerUps {
public:
    static constexpr const char* KEY = "powerups";
    // What a new or reset player holds of each of power-ups 1 to 3.
    static constexpr int START_COUNT = 3;

    ProgressPowerUps(iProgressServices* p_services, ProgressStore& p_store);

    void parse(const base::json::Json& p_array);
    void save();
    void reset();
    base::json::Json exportData() const;
    // With p_set the count becomes p_count quietly; otherwise it grows (or
    // shrinks, unclamped), is reported with the reason and saved.
    void addPowerUp(int p_id, int p_count, bool p_set, const std::optional<core::ReasonStat>& p_reason);
    // An id never held gets an entry of 0, which is saved from then on.
    int getPowerUpAmount(int p_id);
    void sendStats(int p_id, int p_value, const std::optional<core::ReasonStat>& p_reason);
    void destroy();

    base::Signal<int> signalOnChange;

private:
    iProgressServices* m_services;
    ProgressStore& m_store;
    // Ordered by id, so saves and exports list them the same way every time.
    std::map<int, int> m_powerUps;
};

}  // namespace game
