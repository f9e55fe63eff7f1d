/*
 * Holds the player's progress as a set of parts over one store, m_store, with a few numbers and
 * the settings kept directly here. init() has to run first, since most methods use the parts it
 * creates without a test. loadFromLocalStore() lays the stored keys over newPlayer() and hands the
 * result to loadProgress(), which fills the parts and writes them back; exportData() builds the
 * same layout from them. When the store is set to a copy, as in the editor or with a given level,
 * the branches on isCopy() keep the run apart from the player's own session.
 */
#include "game/progress/Progress.h"

#include <algorithm>
#include <array>
#include <exception>
#include <limits>

#include <fmt/format.h>
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/server/ServerValues.h"
#include "core/utils/MathUtil.h"
#include "game/daily/DailyPowerUp.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/ProgressMigration.h"
#include "game/progress/ServerCopyCheck.h"

namespace game {

namespace {

using base::json::Json;

// Weights of a level's boxes by grade 1 to 6 when one is drawn; other grades 0.
constexpr std::array<double, 6> BOX_GRADE_WEIGHTS = {6750, 1111, 833, 556, 417, 333};
constexpr int GEMS_PILE = 6;
constexpr int PILE_SWAPS = 1000;
constexpr int BOOST_GRADE_LIMIT = 5;
constexpr int DOCTOR_PRICE_TABLE = 1;

// The single-value keys, and the JSON keys in the order they are read back.
constexpr std::array<const char*, 4> NUMBER_KEYS = {"last_level", "energy_1", "wheel_spin", "free_turn_cooldown"};
constexpr std::array<const char*, 8> JSON_KEYS = {"powerups", "daily",  "boxes", "resources",
                                                  "heroes",   "levels", "cards", "boosts"};

// Gives the numeric part at p_index, counted from 0: for "1.12.3" and 1 the search skips one dot
// and cuts out "12". A part that is missing counts as 0, so "2" equals "2.0.0".
int versionPart(const std::string& p_version, std::size_t p_index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < p_index; ++i) {
        start = p_version.find('.', start);
        if (start == std::string::npos) return 0;
        ++start;
    }
    const std::size_t end = p_version.find('.', start);
    const std::string part = p_version.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return base::textToInt(part);
}

// Missing keys give one shared null value, static so that the returned reference stays valid.
// Otherwise the reference points into p_object and lives no longer than it does.
const Json& member(const Json& p_object, const char* p_key) {
    static const Json NONE;
    const Json* value = base::json::find(p_object, p_key);
    return value ? *value : NONE;
}

}  // namespace

Progress::Progress(DefinitionsSystem& p_definitions, iProgressServices& p_services,
                   core::LocalizationSystem* p_localization, iResourceEffects* p_effects)
    : m_definitions(p_definitions), m_services(p_services), m_localization(p_localization), m_effects(p_effects) {}

Progress::~Progress() { destroy(); }

// The first of the three parts that differs decides, compared as a number: against a client of
// 1.9.5, 1.10.0 is newer since 10 > 9, though it sorts lower as text. Equal versions are not
// newer.
bool Progress::isNewerVersion(const std::string& p_version) {
    for (std::size_t i = 0; i < 3; ++i) {
        const int theirs = versionPart(p_version, i);
        const int ours = versionPart(CLIENT_VERSION, i);
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

void Progress::init() {
    m_resources = std::make_unique<ProgressResources>(m_definitions, &m_services, m_store, m_effects);
    m_completed_level = m_energy_1 = m_wheel_spin = m_free_turn_cooldown = 0;
    m_boosts = std::make_unique<ProgressBoosts>(m_definitions, m_store);
    m_doctors = std::make_unique<ProgressDoctors>(m_definitions, m_store);
    m_levels = std::make_unique<ProgressLevels>(m_store);
    m_rewards = std::make_unique<ProgressRewards>(m_store);
    m_cards = std::make_unique<ProgressCards>(m_store);
    m_powerUps = std::make_unique<ProgressPowerUps>(&m_services, m_store);
    m_daily = std::make_unique<ProgressDaily>(m_definitions, m_store);
    m_settings = Json::object();
}

// May come before init(): the pointer is kept and passed on when the resources are made.
void Progress::setResourceEffects(iResourceEffects* p_effects) {
    m_effects = p_effects;
    if (m_resources) m_resources->setEffects(p_effects);
}

void Progress::setCompleted_level(int p_level) {
    // A damaged store or reply may hold any number; the next level must still be one.
    const int level = std::clamp(p_level, 0, std::numeric_limits<int>::max() - 1);
    m_store.set("last_level", std::to_string(level));
    m_completed_level = level;
    // Listeners get the level that is now open, not the completed one: finishing 7 reports 8. The
    // clamp above keeps this sum from overflowing.
    signalOnUnlockLevel.dispatch(m_completed_level + 1);
}

void Progress::setEnergy_1(int p_time) {
    m_energy_1 = std::max(0, p_time);
    m_store.set("energy_1", std::to_string(m_energy_1));
}

void Progress::setWheel_spin(int p_time) {
    m_wheel_spin = std::max(0, p_time);
    m_store.set("wheel_spin", std::to_string(m_wheel_spin));
    signalOnWheelSpinChange.dispatch(m_wheel_spin);
}

void Progress::setFree_turn_cooldown(int p_time) {
    m_free_turn_cooldown = std::max(0, p_time);
    m_store.set("free_turn_cooldown", std::to_string(m_free_turn_cooldown));
}

void Progress::setVersion(int p_version) {
    m_store.set("version", std::to_string(p_version));
    m_version = p_version;
}

// energy_1 is a point in server time, not a duration: with 1000 stored, this is true at 940 and
// false from 1000 on. The 0 of a new player has thus already passed.
bool Progress::unlimitedEnergy() const { return m_energy_1 - m_services.serverTime() > 0; }

// Looks up the disease of the next level to play, so with 12 completed it asks for level 13.
// Without definitions or a match the answer is 4.
int Progress::current_disease() const {
    const DiseaseDefinitions* diseases = m_definitions.diseaseDefinitions();
    const auto disease = diseases ? diseases->getDiseaseByLevel(m_completed_level + 1, false) : nullptr;
    return disease ? disease->id_def() : 4;
}

void Progress::unlockLevel(int p_levelId) {
    m_store.setFlag(core::Metadata::LEVEL_UNLOCKED, std::to_string(p_levelId));
    signalOnUserUnlockLevel.dispatch(p_levelId);
}

// These are also the defaults for a stored progress: loadFromLocalStore() replaces just the keys
// it can read, so the names here must stay equal to those in loadProgress().
Json Progress::newPlayer() const {
    return Json{{"version", ProgressMigration::PROGRESS_VERSION},
                {"last_level", 0},
                {"energy_1", 0},
                {"wheel_spin", 0},
                {"heroes", Json::array()},
                {"levels", Json::array()},
                {"cards", Json::array()},
                {"boosts", Json::array()},
                {"boxes", Json::array()},
                {"resources", Json::array({Json{{"id_resource", ProgressResources::ID_ENERGY},
                                                {"amount", START_ENERGY},
                                                {"capacity", ProgressResources::MAX_ENERGY_CAPACITY},
                                                {"collected_time", 0}},
                                           Json{{"id_resource", ProgressResources::ID_GOLD}, {"amount", START_GOLD}}})},
                {"powerups", Json::array({Json{{"id_powerup", 1}, {"cnt", ProgressPowerUps::START_COUNT}},
                                          Json{{"id_powerup", 2}, {"cnt", ProgressPowerUps::START_COUNT}},
                                          Json{{"id_powerup", 3}, {"cnt", ProgressPowerUps::START_COUNT}}})},
                {"rewards", Json{{"grade1", ProgressRewards::GRADE1_START},
                                 {"grade2", 0},
                                 {"grade3", 0},
                                 {"grade4", 0},
                                 {"grade5", 0},
                                 {"grade6", 0},
                                 {"gems", 0},
                                 {"moves_to_gem", 0},
                                 {"box_collected", 0}}},
                {"daily", Json{{"data", Json::array()}, {"claimed_at", 0}, {"generated_at", 0}}}};
}

// Nothing comes back both for an absent key and for text that does not parse, so the caller keeps
// its default in either case. Valid JSON of an unexpected type is passed on, and its user has to
// cope with it.
std::optional<Json> Progress::readStoredJson(const std::string& p_key) {
    const std::string text = m_store.get(p_key);
    if (text.empty()) return std::nullopt;
    std::optional<Json> value = base::json::parse(text);
    if (!value) {
        // One damaged key must not end every start: its text is kept for a look
        // later and the part starts from its default.
        core::Debug::error("[Progress] the stored \"" + p_key + "\" is no JSON; it is kept under \"" + p_key +
                           BAD_TEXT_SUFFIX + "\" and its default is used");
        m_store.set(p_key + BAD_TEXT_SUFFIX, text);
    }
    return value;
}

bool Progress::storeHoldsProgress() const {
    auto held = [this](const char* p_key) { return !m_store.get(p_key).empty(); };
    return held("version") || held("rewards") || held("settings") ||
           std::any_of(NUMBER_KEYS.begin(), NUMBER_KEYS.end(), held) ||
           std::any_of(JSON_KEYS.begin(), JSON_KEYS.end(), held);
}

void Progress::loadFromLocalStore() {
    // A run with a level handed in works on a copy: nothing it does reaches the save.
    if (core::Switches::isEditor || core::Switches::LEVEL_GIVEN || !core::Switches::LEVEL_DATA.empty()) {
        m_store.setCopy(true);
    }

    Json data = newPlayer();
    Json settings{{"gfx", 1}, {"music", 1}, {"lang", m_localization ? m_localization->current_lang() : ""}};

    std::string initialized = core::Session::store_initialized();
    // The marker is a file of its own, written at once, while the store keeps
    // the first start's progress until the frame ends: a first run killed in
    // between left the marker over an empty store. A store that holds no part
    // of a progress was never begun (a damaged one kept aside leaves it so
    // too), so this is a first start again, and no migration of an old
    // progress runs on nothing.
    if (!initialized.empty() && !storeHoldsProgress()) initialized.clear();
    if (initialized.empty()) {
        if (!m_store.isCopy()) core::Session::setStore_initialized("1");
        initSettings();
    } else {
        // The marker is "1" after the first start and turns into "2" at a later one that finds
        // progress; a run on a copy leaves it alone.
        if (initialized == "1" && !m_store.isCopy()) core::Session::setStore_initialized("2");
        core::Debug::info("[Appl] load from local store");
        // Unlike the numbers below, the version is taken even if its key is empty. Keeping the
        // default there would mark old data as current and skip the migration.
        data["version"] = base::textToInt(m_store.get("version"));
        for (const char* key : NUMBER_KEYS) {
            if (const std::string text = m_store.get(key); !text.empty()) data[key] = base::textToInt(text);
        }
        if (auto rewards = readStoredJson("rewards"); rewards && rewards->is_object()) data["rewards"] = *rewards;
        for (const char* key : JSON_KEYS) {
            if (auto value = readStoredJson(key)) data[key] = std::move(*value);
        }
        if (auto stored = readStoredJson("settings")) settings = std::move(*stored);
    }

    loadProgress(data);
    loadSettings(settings);
    if (!m_store.isCopy()) {
        const std::string userType = m_store.get("user_type");
        core::Session::setUser_type(userType.empty() ? "user" : userType);
    }
    // Must follow loadProgress(), whose parsing fills the same resources, and precede the energy
    // calculation, which works on the final amounts.
    if (m_store.isCopy()) applyEditorStart();
    m_resources->calculateEnergy(m_services.serverTime());
}

// The claim is copied out of the item before m_daily->claim() runs, so the result does not depend
// on what that does to the item. A count of 3 with a multiplier of 2 gives 6. Without an item
// nothing is credited or reported.
std::optional<Progress::DailyClaim> Progress::claimDailyReward(int p_multiplier, const core::ReasonStat& p_reason) {
    const IDailyItem* today = m_daily->getFirst();
    if (today == nullptr) return std::nullopt;
    DailyClaim claim{today->type() == DailyPowerUp::NAME, today->typeId(), today->count() * p_multiplier, 0};
    // Reported once, with the amount before the credit; the credit itself reports nothing more.
    if (claim.powerUp) {
        m_powerUps->sendStats(claim.id, claim.amount, p_reason);
        m_powerUps->addPowerUp(claim.id, claim.amount, false, std::nullopt);
    } else {
        m_resources->sendResourceStats(claim.id, claim.amount, p_reason);
        // Read before the credit, so the caller learns the old amount; for a power-up it stays 0.
        claim.before = m_resources->amount(claim.id);
        m_resources->addResource(claim.id, claim.amount, std::nullopt);
    }
    m_daily->claim();
    return claim;
}

void Progress::applyEditorStart() {
    // Cleared first, then credited, so the editor really starts with its amounts.
    m_resources->reset();
    const core::ReasonStat reason("editor_start");
    m_resources->addResource(ProgressResources::ID_GOLD, EDITOR_GOLD, reason);
    m_resources->addResource(ProgressResources::ID_GEMS, EDITOR_GEMS, reason);
}

void Progress::loadProgress(const Json& p_data) {
    // Data that asks for a newer client, or was written by a newer progress version, only raises
    // the update flag. Both tests come before the first setter, so nothing is half loaded or
    // written.
    if (const std::string minVersion = base::json::text(p_data, "min_version");
        !minVersion.empty() && isNewerVersion(minVersion)) {
        core::Session::setNeedUpdate(true);
        return;
    }
    if (base::json::integer(p_data, "version") > ProgressMigration::PROGRESS_VERSION) {
        core::Session::setNeedUpdate(true);
        return;
    }
    // The setters write to the store at once, and those for the wheel and the level also signal,
    // so listeners may run before the parts below are parsed.
    setVersion(base::json::integer(p_data, "version"));
    setEnergy_1(base::json::integer(p_data, "energy_1"));
    setFree_turn_cooldown(base::json::integer(p_data, "free_turn_cooldown"));
    setWheel_spin(base::json::integer(p_data, "wheel_spin"));
    setCompleted_level(base::json::integer(p_data, "last_level"));

    m_doctors->parse(member(p_data, "heroes"));
    m_boosts->parse(member(p_data, "boosts"));
    m_resources->parse(member(p_data, "resources"));
    m_resources->parseBoxes(member(p_data, "boxes"));
    m_powerUps->parse(member(p_data, "powerups"));
    m_daily->parse(member(p_data, "daily"), m_definitions.powerUpsDefinitions());
    m_rewards->parse(member(p_data, "rewards"));
    m_cards->parse(member(p_data, "cards"));
    m_levels->parse(member(p_data, "levels"));
    // Needs the doctors parsed and the completed level set, so it cannot move above them.
    m_doctors->refreshDamage(m_completed_level);

    // A copy keeps the flags in its own store and leaves core::Metadata alone; exportData() later
    // lays them over the shared ones.
    if (const Json& metadata = member(p_data, "metadata"); metadata.is_object()) {
        if (!m_store.isCopy()) {
            core::Metadata::parse(metadata);
        } else {
            for (const auto& [key, value] : metadata.items()) {
                m_store.setFlag(base::textToInt(key), base::json::toText(value));
            }
        }
    }
    // Comes after all parts are parsed, because the migration works on this object, and before the
    // saves below, so that its changes to those parts are stored too.
    if (m_version < ProgressMigration::PROGRESS_VERSION) ProgressMigration::migrate(*this);

    // The parts whose reading writes nothing hold the imported state from here on.
    m_resources->saveResources();
    m_boosts->save();
    m_levels->save();
    m_rewards->save();
    m_store.set(ProgressCards::KEY, base::json::dump(m_cards->exportData()));
}

Json Progress::checkedServerCopy(const Json& p_copy) {
    return ServerCopyCheck(m_definitions).check(p_copy, exportData());
}

Json Progress::exportData() {
    Json metadata = core::Metadata::exportData();
    if (m_store.isCopy()) {
        for (const auto& [key, text] : m_store.copied()) {
            // rfind() from position 0 tests the start of the key, and substr(5) drops the five
            // characters of the prefix: "META_12" becomes "12", the form loadProgress() turns back
            // into a number.
            if (key.rfind("META_", 0) == 0) metadata[key.substr(5)] = text;
        }
    }
    // Derived for the reader of the export and not read back by loadProgress(). While unlimited
    // energy runs there is nothing to wait for, hence 0.
    const int toFull = unlimitedEnergy() ? 0 : m_resources->secondsToFullEnergy();
    return Json{{"version", m_version},
                {"energy_1", m_energy_1},
                {"wheel_spin", m_wheel_spin},
                {"free_turn_cooldown", m_free_turn_cooldown},
                {"last_level", m_completed_level},
                {"boosts", m_boosts->exportData()},
                {"heroes", m_doctors->exportData()},
                {"resources", m_resources->exportData()},
                {"boxes", m_resources->exportBoxes()},
                {"powerups", m_powerUps->exportData()},
                {"daily", m_daily->exportData()},
                {"rewards", m_rewards->exportData()},
                {"cards", m_cards->exportData()},
                {"levels", m_levels->extractData()},
                {"metadata", metadata},
                {"time_to_full_energy", toFull}};
}

void Progress::setSettings(const Json& p_settings) {
    m_settings = p_settings.is_object() ? p_settings : Json::object();
    saveSettings();
}

void Progress::saveSettings() {
    // Once a selection is held, it is the source for this key and overrides the text in
    // m_settings. While there is none, the key is left as it is.
    if (m_selectedBoosts) m_settings["selected_boosts"] = getSelectedBoosts();
    m_store.set("settings", base::json::dump(m_settings));
}

void Progress::initSettings() {
    m_settings = Json{{"gfx", 1}, {"music", 1}, {"push_notifications_on", 1}, {"lang", ""}};
    saveSettings();
}

// Reverses getSelectedBoosts(). For "4,9" the comma at 1 gives 4, the search goes on from 2, finds
// no comma, takes 9 as the last piece and ends. Empty text returns early, so that no selection is
// not turned into a list with one entry.
void Progress::parseSettings() {
    const std::string selected = base::json::text(m_settings, "selected_boosts");
    if (selected.empty()) return;
    std::vector<int> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = selected.find(',', start);
        ids.push_back(base::textToInt(selected.substr(start, comma == std::string::npos ? comma : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    m_selectedBoosts = std::move(ids);
}

void Progress::loadSettings(const Json& p_settings) {
    m_settings = p_settings.is_object() ? p_settings : Json::object();
    // Stored as received, before the language is filled in and the switches of a copy are forced,
    // so this write holds none of those run-time values.
    m_store.set("settings", base::json::dump(m_settings));
    parseSettings();
    if (base::json::text(m_settings, "lang").empty() && m_localization) {
        m_settings["lang"] = m_localization->current_lang();
    }
    // A run on a copy is silent, without notifications and in English, whatever the settings say.
    if (m_store.isCopy()) {
        m_settings["gfx"] = 0;
        m_settings["music"] = 0;
        m_settings["push_notifications_on"] = 0;
        m_settings["lang"] = "EN";
    }
    if (m_localization) {
        m_localization->load(m_localization, &core::LocalizationSystem::onChangeLanguage,
                             base::json::text(m_settings, "lang"));
    }
    m_services.setSoundSwitches(base::json::flag(m_settings, "gfx"), base::json::flag(m_settings, "music"));
}

void Progress::onSoundToggle(bool p_on) { setSoundSettings(p_on); }

void Progress::setSoundSettings(bool p_music) {
    m_settings["music"] = p_music ? 1 : 0;
    saveSettings();
}

void Progress::setLang(const std::string& p_code) {
    m_settings["lang"] = p_code;
    saveSettings();
}

void Progress::setSelectedBoosts(const std::vector<int>& p_ids) {
    m_selectedBoosts = p_ids;
    saveSettings();
}

// Anything without a usable id answers 1: no selection, an index out of range or a stored 0. For
// the selection 0,5 index 0 gives 1, index 1 gives 5 and index 2 gives 1.
int Progress::getSelectedBoost(int p_index) const {
    if (!m_selectedBoosts || p_index < 0 || p_index >= static_cast<int>(m_selectedBoosts->size())) return 1;
    const int id = (*m_selectedBoosts)[static_cast<std::size_t>(p_index)];
    return id == 0 ? 1 : id;
}

std::string Progress::getSelectedBoosts() const {
    if (!m_selectedBoosts) return "";
    std::string text;
    for (std::size_t i = 0; i < m_selectedBoosts->size(); ++i) {
        text += fmt::format("{}{}", i == 0 ? "" : ",", (*m_selectedBoosts)[i]);
    }
    return text;
}

// Draws one box by the weight of its grade, or gives null for an empty list. The weights are kept
// in step with p_boxes, null boxes getting 0, so the drawn index fits both. Grades 1 and 3 weigh
// 6750 to 833, about eight to one.
std::shared_ptr<BoxDefinition> Progress::getRandomBox(
    const std::vector<std::shared_ptr<BoxDefinition>>& p_boxes) const {
    if (p_boxes.empty()) return nullptr;
    std::vector<double> weights;
    for (const auto& box : p_boxes) {
        const int grade = box ? box->box_grade : 0;
        weights.push_back(grade >= 1 && grade <= 6 ? BOX_GRADE_WEIGHTS[static_cast<std::size_t>(grade - 1)] : 0);
    }
    return p_boxes[static_cast<std::size_t>(core::MathUtil::randomIndexByWeights(weights))];
}

// Reports the rewards and splits them into piles, but credits no resource itself.
std::vector<Progress::Pile> Progress::giveRewardsFromBox(const BoxInstance& p_box) {
    std::vector<Pile> piles;
    const int boxId = p_box.box_definition ? p_box.box_definition->id_def() : 0;
    for (std::size_t slot = 0; slot < BoxInstance::SLOTS; ++slot) {
        const auto& reward = p_box.reward_definition[slot];
        if (!reward) continue;
        const int id = reward->id_def();
        const int count = p_box.reward_cnt[slot];
        m_resources->sendResourceStats(id, count, core::ReasonStat("open_box", boxId));
        const int size = id == ProgressResources::ID_GEMS ? GEMS_PILE : 1;
        // 14 gems make two piles of 6 and one of 2; 3 of another resource make three piles of 1
        // with no rest. A count of 0 makes none.
        for (int i = 0; i < count / size; ++i) piles.push_back({id, size, 0});
        if (count % size > 0) piles.push_back({id, count % size, 0});
    }
    // Shuffles the piles so that the slots are mixed. An empty list must stay out, as last would
    // be -1 and there would be no element to swap.
    if (!piles.empty()) {
        const double last = static_cast<double>(piles.size()) - 1;
        for (int i = 0; i < PILE_SWAPS; ++i) {
            const auto a = static_cast<std::size_t>(core::MathUtil::intervalRandom(0, last));
            const auto b = static_cast<std::size_t>(core::MathUtil::intervalRandom(0, last));
            std::swap(piles[a], piles[b]);
        }
    }
    return piles;
}

void Progress::updateGemsReward(int p_gemsSpent) {
    const ConfigDefinition* config = m_definitions.configDefinition();
    if (config == nullptr || config->gem_spend_cnt <= 0) return;
    // Whole gems only: 25 spent at one per 10 adds 2, and the 5 left over are not carried to the
    // next call. The test above keeps a count of 0 out of the division.
    m_rewards->setGems(m_rewards->gems() + p_gemsSpent / config->gem_spend_cnt);
    // A new wait is drawn only when the old one has run out, so spending does not restart one in
    // progress.
    if (m_rewards->moves_to_gem() <= 0) {
        m_rewards->setMoves_to_gem(core::MathUtil::intervalRandomInt(config->gem_moves_min, config->gem_moves_max));
    }
}

// Answers with the id of the first doctor who has a boost ready to upgrade, not with the boost; 0
// means none.
int Progress::canUpgradeBoost() {
    for (const auto& doctor : m_doctors->doctors()) {
        if (doctor->essences() < ConfigDefinition::ESSENCES_RATIO) continue;
        for (const auto& slot : doctor->boosts()) {
            if (!slot || !slot->boostDefinition) continue;
            ProgressBoost* boost = m_boosts->getBoost(slot->boostDefinition->id_def());
            if (boost == nullptr || boost->level() >= BOOST_GRADE_LIMIT) continue;
            // A slot opens by level once the next level to play reaches it: with 9 completed,
            // unlock_level 10 is open and 11 is not. A slot marked UNLOCK_BY_PURCHASE needs its
            // boost bought instead.
            const bool open = (slot->unlock_level > 0 && slot->unlock_level <= m_completed_level + 1) ||
                              (slot->unlock_level == DoctorBoostDefinition::UNLOCK_BY_PURCHASE && boost->bought() != 0);
            if (open) return doctor->id_def();
        }
    }
    return 0;
}

bool Progress::canUpgradeDoctor(int p_doctorId) const {
    const BoostUpgradeDefinitions* tables = m_definitions.boostUpgradesDefinitions();
    const auto table = tables ? tables->get(DOCTOR_PRICE_TABLE) : nullptr;
    if (!table) return false;
    for (const auto& doctor : m_doctors->doctors()) {
        // An id of 0 asks about all doctors, and the first who can be upgraded settles it.
        if (p_doctorId != 0 && doctor->id_def() != p_doctorId) continue;
        // The size of the table serves as the top level: with 10 entries a doctor at 9 is priced
        // by level 10, and one at 10 is passed over.
        if (doctor->level() >= static_cast<int>(table->levels.size())) continue;
        const BoostLevelDefinition* next = table->getLevelByID(doctor->level() + 1);
        if (next && m_resources->isEnoughResource(ProgressResources::ID_GEMS, next->gems)) return true;
    }
    return false;
}

// Clears the parts first and tops up afterwards, adding only the shortfall: 5 energy left of a
// capacity of 20 brings 15 more. saveSettings() comes last to store the switches changed directly
// in m_settings.
void Progress::reset() {
    setEnergy_1(0);
    setWheel_spin(0);
    setCompleted_level(0);
    m_levels->reset();
    m_rewards->reset();
    m_doctors->reset();
    m_resources->reset();
    m_boosts->reset();
    m_cards->reset();
    m_powerUps->reset();
    m_settings["music"] = 1;
    m_settings["gfx"] = 1;
    m_settings["lang"] = "EN";
    const core::ReasonStat reason("testing_reset");
    if (m_resources->energy() < m_resources->energy_capacity()) {
        m_resources->addResource(ProgressResources::ID_ENERGY, m_resources->energy_capacity() - m_resources->energy(),
                                 reason);
    }
    if (m_resources->gold() < START_GOLD) {
        m_resources->addResource(ProgressResources::ID_GOLD, START_GOLD - m_resources->gold(), reason);
    }
    saveSettings();
}

void Progress::onTick(int p_milliseconds) {
    if (m_resources) m_resources->onTick(p_milliseconds);
}

void Progress::onServerConnect(const Json& p_reply) {
    const Json* time = base::json::find(p_reply, "collectedTime");
    if (time == nullptr || !m_resources) return;
    // Only a time base that has passed: 0 would refill the energy, a future one stop it.
    if (const auto kept = core::ServerValues::pastTime(*time, "collectedTime", m_services.serverTime())) {
        m_resources->setEnergyCollectedTime(static_cast<int>(*kept));
    }
}

void Progress::_destroy() {
    // Skips parts that do not exist, so the teardown also works without init(). destroy() runs
    // while the part is still owned, and only then is it released.
    const auto drop = [](auto& p_part) {
        if (!p_part) return;
        p_part->destroy();
        p_part.reset();
    };
    drop(m_resources);
    drop(m_levels);
    drop(m_doctors);
    drop(m_boosts);
    drop(m_powerUps);
    drop(m_daily);
    drop(m_rewards);
    drop(m_cards);
    // The screens hold the progress as a service and may still set it after
    // this teardown: its setters report to nobody then.
    signalOnUnlockLevel.removeAll();
    signalOnUserUnlockLevel.removeAll();
    signalOnWheelSpinChange.removeAll();
    core::iProgressSystem::_destroy();
}

}  // namespace game
