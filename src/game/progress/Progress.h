// The player's saved state: resources, doctors, boosts, power-ups, the daily
// calendar, levels, reward counters and cards, the settings, and five single
// values. Every change is written at once under its own key; the whole is read
// back at start, exported to the game server, and the server's copy imported
// and brought up to the current data version.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Signal.h"
#include "core/iProgressSystem.h"
#include "game/daily/ProgressDaily.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/BoxInstance.h"
#include "game/progress/ProgressBoosts.h"
#include "game/progress/ProgressCards.h"
#include "game/progress/ProgressDoctors.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "game/progress/ProgressRewards.h"
#include "game/progress/ProgressStore.h"
#include "game/progress/iProgressServices.h"

namespace core {
class LocalizationSystem;
}

namespace game {

class DefinitionsSystem;

class Progress : public core::iProgressSystem {
public:
    static constexpr const char* CLIENT_VERSION = "13.9.5";
    static constexpr int START_GOLD = 29;
    static constexpr int START_ENERGY = 5;
    // The amounts a run with a level handed in by the editor or solver starts with.
    static constexpr int EDITOR_GOLD = 10000;
    static constexpr int EDITOR_GEMS = 10000;
    static constexpr int UNLIMITED_ENERGY_SECONDS = 10800;
    static constexpr const char* BAD_TEXT_SUFFIX = ".unreadable";

    // One pile of an opened box, flown to the resource bar and credited there.
    struct Pile {
        int id_def = 0;
        int cnt = 0;
        int id_box = 0;
    };

    Progress(DefinitionsSystem& p_definitions, iProgressServices& p_services,
             core::LocalizationSystem* p_localization = nullptr, iResourceEffects* p_effects = nullptr);
    ~Progress() override;

    // --- iProgressSystem ---
    void reset() override;
    nlohmann::ordered_json exportData() override;
    void initSettings() override;
    void onServerConnect(const nlohmann::ordered_json& p_reply) override;
    void onTick(int p_milliseconds) override;
    void onSoundToggle(bool p_on) override;
    void init() override;
    // What draws the resources' pick-up pictures, for the parts made by init and
    // those made already.
    void setResourceEffects(iResourceEffects* p_effects);
    void loadProgress(const nlohmann::ordered_json& p_progress) override;
    void loadSettings(const nlohmann::ordered_json& p_settings) override;
    nlohmann::ordered_json checkedServerCopy(const nlohmann::ordered_json& p_copy) override;
    void loadFromLocalStore() override;
    // --- iStatsProgress ---
    int completed_level() const override { return m_completed_level; }
    bool hasResources() const override { return m_resources != nullptr; }
    int energy() const override { return m_resources ? m_resources->energy() : 0; }
    int energy_capacity() const override { return m_resources ? m_resources->energy_capacity() : 0; }

    ProgressResources& resources() const { return *m_resources; }
    ProgressDoctors& doctors() const { return *m_doctors; }
    ProgressBoosts& boosts() const { return *m_boosts; }
    ProgressPowerUps& powerUps() const { return *m_powerUps; }
    ProgressDaily& daily() const { return *m_daily; }
    ProgressLevels& levels() const { return *m_levels; }
    ProgressRewards& rewards() const { return *m_rewards; }
    ProgressCards& cards() const { return *m_cards; }
    ProgressStore& store() { return m_store; }
    const DefinitionsSystem& definitions() const { return m_definitions; }

    void setCompleted_level(int p_level);
    int energy_1() const { return m_energy_1; }
    void setEnergy_1(int p_time);
    int wheel_spin() const { return m_wheel_spin; }
    void setWheel_spin(int p_time);
    int free_turn_cooldown() const { return m_free_turn_cooldown; }
    void setFree_turn_cooldown(int p_time);
    int version() const { return m_version; }
    void setVersion(int p_version);
    bool was_new_level = false;

    bool unlimitedEnergy() const;
    int current_disease() const;
    void unlockLevel(int p_levelId);

    // --- settings ---
    const base::json::Json& settings() const override { return m_settings; }
    void setSettings(const base::json::Json& p_settings);
    // Changes one setting in memory only; it is stored when the settings are next saved.
    void setUnsavedSetting(const std::string& p_key, int p_value) { m_settings[p_key] = p_value; }
    void saveSettings();
    void parseSettings();
    void setSoundSettings(bool p_music);
    void setLang(const std::string& p_code);
    void setSelectedBoosts(const std::vector<int>& p_ids);
    int getSelectedBoost(int p_index) const;
    std::string getSelectedBoosts() const;

    // --- rewards ---
    // Today's daily reward, claimed: a power-up or a resource, its amount, and
    // for a resource what the player had before it.
    struct DailyClaim {
        bool powerUp = false;
        int id = 0;
        int amount = 0;
        int before = 0;
    };
    // Reports today's reward with p_reason, credits it p_multiplier times over
    // and takes it off the calendar, all at once, so that the store keeps the
    // whole claim or none of it. None when the calendar holds nothing for today.
    std::optional<DailyClaim> claimDailyReward(int p_multiplier, const core::ReasonStat& p_reason);
    std::shared_ptr<BoxDefinition> getRandomBox(const std::vector<std::shared_ptr<BoxDefinition>>& p_boxes) const;
    std::vector<Pile> giveRewardsFromBox(const BoxInstance& p_box);
    void updateGemsReward(int p_gemsSpent);

    // --- badges ---
    int canUpgradeBoost();
    bool canUpgradeDoctor(int p_doctorId = 0) const;

    // Whether this run works on a copy of the progress (a level handed in at start).
    bool editorMode() const { return m_store.isCopy(); }
    // "a.b.c" newer than the client's version; missing or odd parts count 0.
    static bool isNewerVersion(const std::string& p_version);

    base::Signal<int> signalOnUnlockLevel;
    base::Signal<int> signalOnUserUnlockLevel;
    base::Signal<int> signalOnWheelSpinChange;

protected:
    void _destroy() override;

private:
    base::json::Json newPlayer() const;
    // Whether the store holds any part of a progress: the first start writes
    // them all in one frame.
    bool storeHoldsProgress() const;
    // The stored JSON of a key, or nothing; a text that does not parse is logged,
    // kept aside under the key plus BAD_TEXT_SUFFIX, and the default stands.
    std::optional<base::json::Json> readStoredJson(const std::string& p_key);
    void applyEditorStart();

    DefinitionsSystem& m_definitions;
    iProgressServices& m_services;
    core::LocalizationSystem* m_localization;
    iResourceEffects* m_effects;
    ProgressStore m_store;

    std::unique_ptr<ProgressResources> m_resources;
    std::unique_ptr<ProgressDoctors> m_doctors;
    std::unique_ptr<ProgressBoosts> m_boosts;
    std::unique_ptr<ProgressPowerUps> m_powerUps;
    std::unique_ptr<ProgressDaily> m_daily;
    std::unique_ptr<ProgressLevels> m_levels;
    std::unique_ptr<ProgressRewards> m_rewards;
    std::unique_ptr<ProgressCards> m_cards;

    int m_completed_level = 0;
    int m_energy_1 = 0;
    int m_wheel_spin = 0;
    int m_free_turn_cooldown = 0;
    int m_version = 0;
    std::optional<std::vector<int>> m_selectedBoosts;
    base::json::Json m_settings = base::json::Json::object();
};

}  // namespace game
