// The player's resources: energy with its capacity and regeneration over time,
// gems and gold, two retired amounts, the treasure boxes stored for later, and
// what the running level has collected but not yet credited. Amounts are saved
// under "resources", boxes under "boxes"; every change is signalled to the
// resource bars and reported as a statistic.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/server/stats/ReasonStat.h"
#include "game/definitions/BoxInstance.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/ResourceTween.h"
#include "game/progress/iProgressServices.h"
#include "game/progress/iResourceEffects.h"

namespace game {

class DefinitionsSystem;

class ProgressResources {
public:
    static constexpr int ID_BOXES = 0;
    static constexpr int ID_ENERGY = 1;
    static constexpr int ID_GEMS = 2;
    static constexpr int ID_GOLD = 3;
    static constexpr int ID_PROTEINS = 5;
    static constexpr int ID_EXPS = 6;
    static constexpr int ID_THEORY = 7;
    static constexpr int ID_CARD = 8;
    static constexpr int ID_POWER_UP = 9;
    static constexpr int RESOURCE_COUNT = 8;  // ids 0 to 7 have an amount slot

    static constexpr int REFRESH_ENERGY_TIME = 900;  // seconds per regenerated energy
    static constexpr int MAX_ENERGY_CAPACITY = 5;
    static constexpr int REFRESH_CHECK_MS = 1000;
    static constexpr const char* KEY_RESOURCES = "resources";
    static constexpr const char* KEY_BOXES = "boxes";

    // p_effects draws the pick-up pictures; without effects none are shown.
    ProgressResources(const DefinitionsSystem& p_definitions, iProgressServices* p_services, ProgressStore& p_store,
                      iResourceEffects* p_effects = nullptr);

    // --- amounts ---
    void addResource(int p_id, int p_delta, const std::optional<core::ReasonStat>& p_reason);
    void setResource(int p_id, int p_value);
    bool isEnoughResource(int p_id, int p_value) const { return amount(p_id) >= p_value; }
    int amount(int p_id) const;
    int energy() const { return amount(ID_ENERGY); }
    int gems() const { return amount(ID_GEMS); }
    int gold() const { return amount(ID_GOLD); }
    int exps() const { return amount(ID_EXPS); }
    int theory() const { return amount(ID_THEORY); }

    // --- energy ---
    int energy_capacity() const { return m_energy_capacity; }
    void setEnergy_capacity(int p_capacity) { m_energy_capacity = p_capacity; }
    int energy_collected() const { return m_energy_collected; }
    // Seconds to the next energy, 0 to 900.
    int energyRemainingTime() const;
    // Seconds until regeneration fills the energy; 0 when it is full.
    int secondsToFullEnergy() const;
    void calculateEnergy(std::int64_t p_now);
    void setEnergyCollectedTime(int p_time) { m_energy_collected = p_time; }
    void onTick(int p_milliseconds);

    // --- what the running level collected ---
    void collectResource(int p_id, int p_count);
    void removeCollected(int p_id);
    void giveCollected(int p_levelId);
    void flushCollected(int p_levelId, bool p_give = true);
    void collectBox(int p_boxId, core::iDisplayObject* p_container, double p_x, double p_y);
    std::map<int, int> collected;
    std::map<int, int> collectedBoxes;

    // --- stored boxes ---
    void addBox(int p_boxId, int p_count, bool p_set, const std::optional<core::ReasonStat>& p_reason);
    void removeBox(int p_boxId);
    void resetBoxes();
    const std::map<int, int>& boxes() const { return m_dataBoxes; }
    int boxes_cnt() const;
    base::Owned<BoxInstance> createBox(int p_boxId) const;

    // --- saving ---
    void parse(const base::json::Json& p_array);
    base::json::Json exportData() const;
    void saveResources();
    void parseBoxes(const base::json::Json& p_array);
    base::json::Json exportBoxes() const;
    void saveBoxes();
    void reset();

    // --- statistics and pictures ---
    void sendResourceStats(int p_id, int p_value, const std::optional<core::ReasonStat>& p_reason);
    void sendBoxStats(int p_boxId, int p_value, const std::optional<core::ReasonStat>& p_reason);
    void flyResource(int p_rewardId, int p_count, core::iDisplayObject* p_container, double p_x, double p_y,
                     double p_offsetX, double p_offsetY);
    void onEndGame();
    const std::vector<std::unique_ptr<ResourceTween>>& tweens() const { return m_tweens; }
    // Where the pictures are drawn from now on; none shows nothing. Effects that
    // are one of the game's objects are let go of when they are destroyed.
    void setEffects(iResourceEffects* p_effects);

    // The signal of resource id 0 (box count) to 3 (gold); nothing for any other.
    base::Signal<int>* signal(int p_id);
    base::Signal<> signalOnCollectEnergy;

    void destroy();

private:
    static bool hasSlot(int p_id) { return p_id >= 0 && p_id < RESOURCE_COUNT; }
    void dispatch(int p_id, int p_value);
    std::int64_t now() const { return m_services ? m_services->serverTime() : 0; }
    iResourceEffects* effects() const;

    const DefinitionsSystem* m_definitions;
    iProgressServices* m_services;
    ProgressStore& m_store;
    iResourceEffects* m_effects = nullptr;
    std::shared_ptr<base::Life> m_effectsLife;
    std::array<int, RESOURCE_COUNT> m_dataResources{};
    int m_energy_capacity = MAX_ENERGY_CAPACITY;
    int m_energy_collected = 0;
    int m_time_to_refresh = 0;
    std::map<int, int> m_dataBoxes;
    std::array<base::Signal<int>, 4> m_signals;
    std::vector<std::unique_ptr<ResourceTween>> m_tweens;
    bool m_destroyed = false;
};

}  // namespace game
