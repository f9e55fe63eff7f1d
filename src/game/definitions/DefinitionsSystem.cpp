/*
 * Loads the game data as a chain. init() fills the queue, loadNext() asks the loader for one file,
 * and the loader's signal brings the document to onDefinitionLoaded(), which stores it and then
 * goes on or waits for onTick(). An empty queue leads to build(), which makes the catalogues,
 * dispatches the ready signal and drops the documents. The steps share the queue, the current name
 * and the document map, so only one file is requested at a time.
 */
#include "game/definitions/DefinitionsSystem.h"

#include "base/Numbers.h"
#include "core/Debug.h"

namespace game {

namespace {
// Files parsed before the loading yields one tick, so the loading screen keeps drawing.
constexpr int FILES_PER_TICK = 3;
}  // namespace

// build() checks its documents against this same list, so a file it reads through root() has to be
// named here.
const std::vector<std::string>& DefinitionsSystem::fileNames() {
    static const std::vector<std::string> names = {
        "army",     "assets",          "boost_grades", "boost_upgrades", "boosts",    "box_grades",
        "boxes",    "card_categories", "card_sets",    "cards",          "config",    "daily_reward",
        "diseases", "enemy",           "heroes",       "npcs",           "obstacles", "payment_packages",
        "powerups", "prerequisites",   "rewards",      "wheel"};
    return names;
}

DefinitionsSystem::DefinitionsSystem(runtime::iHttp& p_http)
    : m_http(p_http), m_documents(std::make_unique<std::map<std::string, DefinitionsLoader::Document>>()) {}

DefinitionsSystem::~DefinitionsSystem() { destroy(); }

void DefinitionsSystem::init(const std::string& p_address) {
    m_loader = base::Owned<DefinitionsLoader>(new DefinitionsLoader(m_http, p_address));
    m_loader->signalOnDefinitionLoaded.add(this, &DefinitionsSystem::onDefinitionLoaded);
    m_queue = fileNames();
    loadNext();
}

void DefinitionsSystem::loadNext() {
    if (m_queue.empty()) {
        build();
        return;
    }
    // Name and queue are settled before the request, because a compiled-in copy reports inside
    // loadDefinition() and re-enters this method.
    m_currentDefinition = m_queue.front();
    m_queue.erase(m_queue.begin());
    m_loader->loadDefinition(m_currentDefinition);
}

void DefinitionsSystem::onDefinitionLoaded(DefinitionsLoader::Document p_document) {
    // A parse failure arrives as an empty pointer and is left out of the map; loading goes on, and
    // build() names the gap.
    if (p_document && m_documents) (*m_documents)[m_currentDefinition] = std::move(p_document);
    // Parse failures count too. With 22 files the count reaches 3 seven times, the last after file
    // 21; file 22 leaves it at 1, so loadNext() finds the queue empty and builds without another
    // tick.
    if (++m_cnt_to_pause >= FILES_PER_TICK) {
        m_cnt_to_pause = 0;
        m_load_next_tick = true;
        return;
    }
    loadNext();
}

void DefinitionsSystem::onTick() {
    if (!m_load_next_tick) return;
    // Cleared before loadNext(), since three compiled-in copies can finish inside that call and
    // set it again; clearing it afterwards would lose that pause and stall the loading.
    m_load_next_tick = false;
    loadNext();
}

pugi::xml_node DefinitionsSystem::root(const std::string& p_name) const {
    // at() throws on an absent name, which the check in build() rules out. The node points into
    // the document and is usable only while the document lives.
    return m_documents->at(p_name)->document_element();
}

void DefinitionsSystem::build() {
    if (!m_documents || m_loaded) return;
    std::string missing;
    for (const std::string& name : fileNames()) {
        if (!m_documents->contains(name)) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) {
        // Each failed file has already shown the error screen; nothing is built half.
        core::Debug::error("[Defs] no game data without: " + missing);
        return;
    }

    // The arguments fix the order: prerequisites take doctors, doctors take boosts and army,
    // boosts take boost types. A block moved above one it depends on would dereference a null
    // pointer.
    m_config = std::make_unique<ConfigDefinition>();
    m_config->init(root("config"));
    m_assets = std::make_unique<AssetDefinitions>();
    m_assets->init(root("assets"));
    m_rewards = std::make_unique<RewardDefinitions>();
    m_rewards->init(root("rewards"), *m_assets);
    m_grades = std::make_unique<GradeDefinitions>();
    m_grades->init(root("box_grades"));
    m_boxes = std::make_unique<BoxDefinitions>();
    m_boxes->init(root("boxes"), *m_grades, *m_assets);
    m_cards = std::make_unique<CardDefinitions>();
    m_cards->init(root("cards"), *m_assets);
    m_cardSets = std::make_unique<CardSetDefinitions>();
    m_cardSets->init(root("card_sets"), *m_assets, *m_rewards);
    m_cardCategories = std::make_unique<CardCategoryDefinitions>();
    m_cardCategories->init(root("card_categories"));
    m_enemies = std::make_unique<PawnDefinitions>();
    m_enemies->init(root("enemy"), *m_rewards, *m_boxes, *m_assets, PawnDefinitions::TYPE_ENEMY);
    m_army = std::make_unique<PawnDefinitions>();
    m_army->init(root("army"), *m_rewards, *m_boxes, *m_assets);
    m_boostTypes = std::make_unique<BoostTypeDefinitions>();
    m_boostTypes->init(root("boost_grades"));
    m_boosts = std::make_unique<BoostDefinitions>();
    m_boosts->init(root("boosts"), *m_assets, *m_boostTypes);
    m_boostUpgrades = std::make_unique<BoostUpgradeDefinitions>();
    m_boostUpgrades->init(root("boost_upgrades"));
    m_doctors = std::make_unique<DoctorDefinitions>();
    m_doctors->init(root("heroes"), *m_boosts, *m_army, *m_assets);
    m_obstacles = std::make_unique<ObstacleDefinitions>();
    m_obstacles->init(root("obstacles"), *m_assets);
    m_packages = std::make_unique<PaymentPackageDefinitions>();
    m_packages->init(root("payment_packages"));
    m_wheel = std::make_unique<WheelDefinitions>();
    m_wheel->init(root("wheel"), *m_boxes);
    m_npcs = std::make_unique<NPCDefinitions>();
    m_npcs->init(root("npcs"), *m_assets);
    m_diseases = std::make_unique<DiseaseDefinitions>();
    m_diseases->init(root("diseases"), *m_rewards, *m_boxes, *m_assets, *m_npcs);
    m_prerequisites = std::make_unique<PrerequisiteDefinitions>();
    m_prerequisites->init(root("prerequisites"), *m_doctors);
    m_powerUps = std::make_unique<PowerUpsDefinitions>();
    m_powerUps->init(root("powerups"), *m_assets);
    m_daily = std::make_unique<DailyDefinitions>();
    m_daily->init(root("daily_reward"));
    // Comes last because the factory gets the whole system and may read the other catalogues;
    // without a factory m_levels stays empty.
    if (m_levelFactory) m_levels = m_levelFactory(*m_loader, *this);

    // Set before the dispatch so that listeners find loaded() true; the documents are dropped only
    // after they return.
    m_loaded = true;
    m_signalOnDefinitionsLoaded.dispatch();
    m_documents.reset();
}

std::shared_ptr<core::Definition> DefinitionsSystem::getDefinition(const std::string& p_type, const std::string& p_id) {
    core::Definitions* catalogue = getDefinitions(p_type);
    return catalogue ? catalogue->getDefinition(base::textToInt(p_id)) : nullptr;
}

core::Definitions* DefinitionsSystem::getDefinitions(const std::string& p_type) {
    if (p_type == "payment") return m_packages.get();
    if (p_type == "doctors") return m_doctors.get();
    if (p_type == "powerups") return m_powerUps.get();
    if (p_type == "levels") return m_levels.get();
    return nullptr;
}

void DefinitionsSystem::destroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    m_signalOnDefinitionsLoaded.removeAll();
    // A catalogue that was never built is skipped, so destroy() also works in the middle of
    // loading.
    const auto drop = [](auto& p_catalogue) {
        if (!p_catalogue) return;
        p_catalogue->destroy();
        p_catalogue.reset();
    };
    drop(m_config);
    drop(m_enemies);
    drop(m_army);
    drop(m_boostTypes);
    drop(m_boostUpgrades);
    drop(m_boosts);
    drop(m_obstacles);
    drop(m_doctors);
    drop(m_levels);
    drop(m_rewards);
    drop(m_diseases);
    drop(m_npcs);
    drop(m_packages);
    drop(m_wheel);
    drop(m_boxes);
    drop(m_grades);
    drop(m_assets);
    drop(m_cards);
    drop(m_cardSets);
    drop(m_cardCategories);
    drop(m_prerequisites);
    drop(m_powerUps);
    drop(m_daily);
    // Goes after the level catalogue, whose factory was handed this loader.
    m_loader = nullptr;
    m_documents.reset();
    // With the queue empty and the map gone, a late loadNext() ends in build(), which returns at
    // once, and does not reach the null loader.
    m_queue.clear();
    m_load_next_tick = false;
}

}  // namespace game
