// The registry of all static game data. It fetches the definition files one at
// a time, parsing at most three before it yields a tick, then builds every
// catalogue in dependency order and announces that the game data is ready.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "core/definitions/iDefinitionsSystem.h"
#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsLoader.h"
#include "game/definitions/GradeDefinitions.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/PaymentPackageDefinitions.h"
#include "game/definitions/PrerequisiteDefinitions.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/definitions/boost/BoostTypeDefinitions.h"
#include "game/definitions/boost/BoostUpgradeDefinitions.h"
#include "game/definitions/cards/CardCategoryDefinitions.h"
#include "game/definitions/cards/CardDefinitions.h"
#include "game/definitions/cards/CardSetDefinitions.h"
#include "game/definitions/daily/DailyDefinitions.h"
#include "game/definitions/disease/DiseaseDefinitions.h"
#include "game/definitions/disease/NPCDefinitions.h"
#include "game/definitions/hero/DoctorDefinitions.h"
#include "game/definitions/obstacle/ObstacleDefinitions.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "game/definitions/wheel/WheelDefinitions.h"

namespace runtime {
class iHttp;
}

namespace game {

// Use it in this order: construct, set the level factory, listen to the ready signal, call init(),
// then keep calling onTick() until loaded(). It owns the loader and the catalogues, so the raw
// pointers it hands out are good only until destroy().
class DefinitionsSystem : public core::iDefinitionsSystem {
public:
    // The highest level id of the game.
    static constexpr int LAST_LEVEL = 120;
    // The definition files in loading order.
    static const std::vector<std::string>& fileNames();

    // Makes the level catalogue once every other catalogue exists; it fetches
    // level files through the loader and reads the other catalogues.
    using LevelCatalogueFactory =
        std::function<std::unique_ptr<core::Definitions>(DefinitionsLoader&, DefinitionsSystem&)>;

    // Keeps a reference to p_http, which must outlive this object; no request starts before
    // init().
    explicit DefinitionsSystem(runtime::iHttp& p_http);
    // Runs destroy(), which does nothing if it has already run.
    ~DefinitionsSystem() override;
    DefinitionsSystem(const DefinitionsSystem&) = delete;
    DefinitionsSystem& operator=(const DefinitionsSystem&) = delete;

    // Must be set before the build, which calls the factory once; set later, it leaves
    // levelDefinitions() empty.
    void setLevelCatalogueFactory(LevelCatalogueFactory p_factory) { m_levelFactory = std::move(p_factory); }

    // --- iDefinitionsSystem ---
    void init(const std::string& p_address) override;
    void destroy() override;
    // Dispatched once, at the end of a successful build; after that, loaded() tells a newcomer the
    // state.
    base::Signal<>& signalOnDefinitionsLoaded() override { return m_signalOnDefinitionsLoaded; }
    // The id is a number written as text: "doctors" with "3" looks up id 3 among the doctors.
    std::shared_ptr<core::Definition> getDefinition(const std::string& p_type, const std::string& p_id) override;
    // Knows four types, "payment", "doctors", "powerups" and "levels"; another name, or a call
    // before the build, gives nothing.
    core::Definitions* getDefinitions(const std::string& p_type) override;
    // Has to be called regularly during loading: after three files the chain stands still until
    // the next tick.
    void onTick() override;

    // Whether every catalogue has been built.
    bool loaded() const { return m_loaded; }
    DefinitionsLoader* loader() const { return m_loader.get(); }

    // Each is nothing before the build.
    ConfigDefinition* configDefinition() const { return m_config.get(); }
    AssetDefinitions* assetDefinitions() const { return m_assets.get(); }
    RewardDefinitions* rewardDefinitions() const { return m_rewards.get(); }
    GradeDefinitions* gradesDefinitions() const { return m_grades.get(); }
    BoxDefinitions* boxDefinitions() const { return m_boxes.get(); }
    CardDefinitions* cardDefinitions() const { return m_cards.get(); }
    CardSetDefinitions* cardSetDefinitions() const { return m_cardSets.get(); }
    CardCategoryDefinitions* cardCategoryDefinitions() const { return m_cardCategories.get(); }
    // Same class as the army, but with the type forced to "enemy" instead of read from the file.
    PawnDefinitions* enemyDefinitions() const { return m_enemies.get(); }
    PawnDefinitions* armyDefinitions() const { return m_army.get(); }
    BoostTypeDefinitions* boostGradesDefinitions() const { return m_boostTypes.get(); }
    BoostDefinitions* boostDefinitions() const { return m_boosts.get(); }
    BoostUpgradeDefinitions* boostUpgradesDefinitions() const { return m_boostUpgrades.get(); }
    // Filled from the "heroes" file.
    DoctorDefinitions* doctorDefinitions() const { return m_doctors.get(); }
    ObstacleDefinitions* obstacleDefinitions() const { return m_obstacles.get(); }
    PaymentPackageDefinitions* paymentPackageDefinitions() const { return m_packages.get(); }
    WheelDefinitions* wheelDefinitions() const { return m_wheel.get(); }
    NPCDefinitions* npcDefinitions() const { return m_npcs.get(); }
    DiseaseDefinitions* diseaseDefinitions() const { return m_diseases.get(); }
    PrerequisiteDefinitions* prerequisitesDefinitions() const { return m_prerequisites.get(); }
    PowerUpsDefinitions* powerUpsDefinitions() const { return m_powerUps.get(); }
    DailyDefinitions* dailyDefinitions() const { return m_daily.get(); }
    // Also nothing after the build if no factory was set.
    core::Definitions* levelDefinitions() const { return m_levels.get(); }

private:
    // Requests the front name of the queue, or starts the build once the queue is empty.
    void loadNext();
    // Stores the document under m_currentDefinition, because the signal carries no name.
    void onDefinitionLoaded(DefinitionsLoader::Document p_document);
    // All or nothing: if one document is missing, no catalogue is made and no signal is sent.
    void build();
    pugi::xml_node root(const std::string& p_name) const;

    base::Signal<> m_signalOnDefinitionsLoaded;
    runtime::iHttp& m_http;
    base::Owned<DefinitionsLoader> m_loader;
    LevelCatalogueFactory m_levelFactory;

    // Names still to be requested; the one in progress has already been taken off.
    std::vector<std::string> m_queue;
    std::string m_currentDefinition;
    // Exists from construction until the build ends or destroy() runs; once it is gone, build()
    // does nothing.
    std::unique_ptr<std::map<std::string, DefinitionsLoader::Document>> m_documents;
    // Files reported since the last pause; 0 to 2 between calls, as reaching 3 resets it.
    int m_cnt_to_pause = 0;
    // Set when the chain pauses, and taken back by the next onTick() before it goes on.
    bool m_load_next_tick = false;
    // Turns true only after the catalogues exist, and bars a second build.
    bool m_loaded = false;
    bool m_destroyed = false;

    // destroy() empties these in its own order before the member destructors run, so the order of
    // declaration does not decide the teardown.
    std::unique_ptr<ConfigDefinition> m_config;
    std::unique_ptr<AssetDefinitions> m_assets;
    std::unique_ptr<RewardDefinitions> m_rewards;
    std::unique_ptr<GradeDefinitions> m_grades;
    std::unique_ptr<BoxDefinitions> m_boxes;
    std::unique_ptr<CardDefinitions> m_cards;
    std::unique_ptr<CardSetDefinitions> m_cardSets;
    std::unique_ptr<CardCategoryDefinitions> m_cardCategories;
    std::unique_ptr<PawnDefinitions> m_enemies;
    std::unique_ptr<PawnDefinitions> m_army;
    std::unique_ptr<BoostTypeDefinitions> m_boostTypes;
    std::unique_ptr<BoostDefinitions> m_boosts;
    std::unique_ptr<BoostUpgradeDefinitions> m_boostUpgrades;
    std::unique_ptr<DoctorDefinitions> m_doctors;
    std::unique_ptr<ObstacleDefinitions> m_obstacles;
    std::unique_ptr<PaymentPackageDefinitions> m_packages;
    std::unique_ptr<WheelDefinitions> m_wheel;
    std::unique_ptr<NPCDefinitions> m_npcs;
    std::unique_ptr<DiseaseDefinitions> m_diseases;
    std::unique_ptr<PrerequisiteDefinitions> m_prerequisites;
    std::unique_ptr<PowerUpsDefinitions> m_powerUps;
    std::unique_ptr<DailyDefinitions> m_daily;
    // Held through the base class, since the concrete type is known only to the factory.
    std::unique_ptr<core::Definitions> m_levels;
};

}  // namespace game
