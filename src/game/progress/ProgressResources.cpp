/*
 * Holds the player's amounts in a table indexed by resource id and the box counts in a map, and
 * tells listeners through one signal per id. addResource and addBox report and save their changes;
 * setResource and addBox's set mode only store and dispatch. Energy refills from onTick by
 * comparing the clock with m_energy_collected. What a level yields waits in collected and
 * collectedBoxes until flushCollected credits or drops it. The pictures are optional, and the
 * amounts do not depend on them.
 */
#include "game/progress/ProgressResources.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "core/Debug.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/ProgressStats.h"

namespace game {

namespace {

using base::json::Json;

// The two chances are rolled separately, so one box can hold both a bomb and one of the other two.
struct PowerUpChances {
    int recolorOrDamage = 0;  // per cent, power-up 1 or 3
    int bomb = 0;             // per cent, power-up 2
};
// By box grade 1 to 6; any other grade holds none.
constexpr std::array<PowerUpChances, 6> POWER_UP_CHANCES = {{{0, 0}, {0, 15}, {15, 25}, {25, 35}, {35, 50}, {50, 75}}};
constexpr int POWER_UP_RECOLOR = 1;
constexpr int POWER_UP_BOMB = 2;
constexpr int POWER_UP_DAMAGE = 3;
constexpr int DRAWS = 3;
constexpr int DRAWS_LOST = 1;

// Null marks a resource that is not reported; sendResourceStats then sends nothing.
const char* statName(int p_id) {
    switch (p_id) {
        case ProgressResources::ID_ENERGY:
            return "energy";
        case ProgressResources::ID_GEMS:
            return "gems";
        case ProgressResources::ID_GOLD:
            return "gold";
        case ProgressResources::ID_EXPS:
            return "experience";
        case ProgressResources::ID_THEORY:
            return "theory";
        default:
            return nullptr;
    }
}

}  // namespace

ProgressResources::ProgressResources(const DefinitionsSystem& p_definitions, iProgressServices* p_services,
                                     ProgressStore& p_store, iResourceEffects* p_effects)
    : m_definitions(&p_definitions), m_services(p_services), m_store(p_store) {
    setEffects(p_effects);
}

// When the effects are also a base::Object, their life record is kept so that effects() can tell
// they are gone without touching the pointer. Effects of another kind have no record and count as
// alive until replaced, so their owner must clear them here first.
void ProgressResources::setEffects(iResourceEffects* p_effects) {
    m_effects = p_effects;
    const auto* object = dynamic_cast<const base::Object*>(p_effects);
    m_effectsLife = object != nullptr ? object->life() : nullptr;
}

iResourceEffects* ProgressResources::effects() const {
    if (m_effectsLife && (m_effectsLife->destroyed || m_effectsLife->freed)) return nullptr;
    return m_effects;
}

int ProgressResources::amount(int p_id) const {
    return hasSlot(p_id) ? m_dataResources[static_cast<std::size_t>(p_id)] : 0;
}

// Null after destroy or for an id without a signal, which lets dispatch take such calls and do
// nothing.
base::Signal<int>* ProgressResources::signal(int p_id) {
    if (m_destroyed || p_id < 0 || p_id >= static_cast<int>(m_signals.size())) return nullptr;
    return &m_signals[static_cast<std::size_t>(p_id)];
}

void ProgressResources::dispatch(int p_id, int p_value) {
    if (base::Signal<int>* s = signal(p_id)) s->dispatch(p_value);
}

void ProgressResources::addResource(int p_id, int p_delta, const std::optional<core::ReasonStat>& p_reason) {
    // Only ids 0 to 7 have an amount; no caller passes another.
    if (!hasSlot(p_id)) return;
    // Must be read before the change, because only the crossing from full to below starts the
    // interval. With a capacity of 5, going from 5 to 4 sets the time, while 4 to 3 leaves the
    // running interval alone.
    const bool wasBelow = energy() < m_energy_capacity;
    int& value = m_dataResources[static_cast<std::size_t>(p_id)];
    value += p_delta;
    // A cost above what is held empties the amount rather than making it negative: 2 held and a
    // delta of -5 leave 0.
    if (value < 0) value = 0;
    if (p_id == ID_ENERGY && !wasBelow && energy() < m_energy_capacity) {
        // Regeneration starts when energy first drops below the capacity.
        m_energy_collected = static_cast<int>(now());
    }
    dispatch(p_id, value);
    sendResourceStats(p_id, p_delta, p_reason);
    saveResources();
}

// Stores the value as given, with no clamp, report or save; a caller that wants it kept must call
// saveResources.
void ProgressResources::setResource(int p_id, int p_value) {
    if (!hasSlot(p_id)) return;
    m_dataResources[static_cast<std::size_t>(p_id)] = p_value;
    dispatch(p_id, p_value);
}

int ProgressResources::energyRemainingTime() const {
    // A regeneration time ahead of the clock counts from now, and one that was
    // never set is due at the next check: the wait lies within one interval.
    const std::int64_t passed = std::clamp<std::int64_t>(now() - m_energy_collected, 0, REFRESH_ENERGY_TIME);
    return REFRESH_ENERGY_TIME - static_cast<int>(passed);
}

int ProgressResources::secondsToFullEnergy() const {
    const int missing = m_energy_capacity - energy();
    // A regeneration never begun fills the energy at the next check.
    if (missing <= 0 || m_energy_collected == 0) return 0;
    // The next unit needs only the rest of the running interval, each further one a whole
    // interval: 3 missing with 100 seconds left give 100 + 2 * REFRESH_ENERGY_TIME. The product is
    // taken in 64 bits and capped to fit an int.
    const std::int64_t seconds = energyRemainingTime() + static_cast<std::int64_t>(missing - 1) * REFRESH_ENERGY_TIME;
    return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

void ProgressResources::calculateEnergy(std::int64_t p_now) {
    if (p_now > 0 && m_energy_collected > p_now) {
        // A clock set back, or a save from a clock that ran ahead: the interval
        // starts now, and is kept so that it goes on counting after a restart.
        m_energy_collected = static_cast<int>(p_now);
        saveResources();
    }
    const int e = energy() < 0 ? 0 : energy();
    const int c = m_energy_capacity;
    // Counts the whole intervals passed, or all that is missing when no time was ever set. The
    // next line caps it: with capacity 5, energy 3 and 4 intervals passed, n becomes 2. Energy
    // above the capacity makes n negative, so nothing is granted or taken.
    int n = m_energy_collected == 0 ? c - e : static_cast<int>((p_now - m_energy_collected) / REFRESH_ENERGY_TIME);
    if (e + n > c) n = c - e;
    if (n <= 0) return;
    // The interval restarts at the grant; seconds beyond whole intervals are dropped.
    m_energy_collected = static_cast<int>(now());
    addResource(ID_ENERGY, n, core::ReasonStat("refresh"));
    signalOnCollectEnergy.dispatch();
}

void ProgressResources::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    if (energy() < m_energy_capacity) {
        // This countdown only spaces the checks. The grant itself is worked out from the clock, so
        // time spent with the game closed counts as well.
        m_time_to_refresh -= p_milliseconds;
        if (m_time_to_refresh <= 0) {
            calculateEnergy(now());
            m_time_to_refresh = REFRESH_CHECK_MS;
        }
    }
    for (const auto& tween : m_tweens) tween->onTick();
}

// Only the level's tally grows here; the held amount changes when giveCollected credits it.
void ProgressResources::collectResource(int p_id, int p_count) {
    collected[p_id] += p_count;
    dispatch(p_id, amount(p_id) - collected[p_id]);
}

void ProgressResources::removeCollected(int p_id) {
    const auto it = collected.find(p_id);
    if (it == collected.end() || it->second == 0) return;
    it->second = 0;
    dispatch(p_id, amount(p_id));
}

// Leaves the tallies as they are, so a second call without the zeroing in flushCollected would
// credit them again.
void ProgressResources::giveCollected(int p_levelId) {
    const core::ReasonStat reason("collected_in_level", p_levelId);
    for (const auto& [id, count] : collected) {
        if (count <= 0) continue;
        // The credit dispatches the new amount, 14 for 10 held and 4 collected; the dispatch after
        // it puts the bar back to 10.
        if (id == ID_ENERGY || id == ID_GEMS || id == ID_GOLD) addResource(id, count, reason);
        // The bar keeps the amount before the credit until the icons land.
        dispatch(id, amount(id) - count);
    }
    for (const auto& [id, count] : collectedBoxes) {
        if (count > 0) addBox(id, count, false, reason);
    }
    saveBoxes();
}

void ProgressResources::flushCollected(int p_levelId, bool p_give) {
    if (p_give) giveCollected(p_levelId);
    // Zeroed whether or not the tallies were given, so nothing carries over into the next level.
    for (auto& entry : collected) entry.second = 0;
    for (auto& entry : collectedBoxes) entry.second = 0;
}

void ProgressResources::collectBox(int p_boxId, core::iDisplayObject* p_container, double p_x, double p_y) {
    // Counted before the checks below, so the box is credited later even when no picture can be
    // shown.
    collectedBoxes[p_boxId] += 1;
    iResourceEffects* pictures = effects();
    if (p_container == nullptr || pictures == nullptr) return;
    const BoxDefinitions* boxes = m_definitions ? m_definitions->boxDefinitions() : nullptr;
    if (boxes == nullptr) return;
    if (const auto box = boxes->get(p_boxId)) pictures->showCollectedBox(*p_container, *box, p_x, p_y);
}

// The signal carries the total over all box ids, not this one's count: with 2 of one box and 4 of
// another, adding 1 dispatches 7. In set mode the caller must save.
void ProgressResources::addBox(int p_boxId, int p_count, bool p_set, const std::optional<core::ReasonStat>& p_reason) {
    int& count = m_dataBoxes[p_boxId];
    if (p_set) {
        count = p_count;
    } else {
        count += p_count;
        sendBoxStats(p_boxId, p_count, p_reason);
        saveBoxes();
    }
    dispatch(ID_BOXES, boxes_cnt());
}

// A count of 0 stays at 0. An id never held gets an entry of 0, which is saved with the rest.
void ProgressResources::removeBox(int p_boxId) {
    int& count = m_dataBoxes[p_boxId];
    if (count > 0) --count;
    dispatch(ID_BOXES, boxes_cnt());
    saveBoxes();
}

void ProgressResources::resetBoxes() {
    m_dataBoxes.clear();
    saveBoxes();
}

int ProgressResources::boxes_cnt() const {
    std::int64_t total = 0;
    // Summed in 64 bits so that huge counts end at the int maximum instead of overflowing.
    for (const auto& entry : m_dataBoxes) total += entry.second;
    return static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
}

// Only draws the contents: no box is taken from the player and no reward is credited here. An
// unknown id gives an instance with no definition set, so callers must check for that.
base::Owned<BoxInstance> ProgressResources::createBox(int p_boxId) const {
    base::Owned<BoxInstance> instance(new BoxInstance());
    const BoxDefinitions* boxes = m_definitions ? m_definitions->boxDefinitions() : nullptr;
    const std::shared_ptr<BoxDefinition> box = boxes ? boxes->get(p_boxId) : nullptr;
    if (!box) return instance;
    instance->box_definition = box;
    const bool lost = box->type == "lost";
    const int draws = lost ? DRAWS_LOST : DRAWS;
    // Grade g reads entry g - 1: grade 3 has 15 per cent for recolor or damage and 25 for a bomb.
    // The rolls start at 1, so a chance of 0 never succeeds. A "lost" box skips the power-ups and
    // gets a single draw.
    if (!lost && box->box_grade >= 1 && box->box_grade <= static_cast<int>(POWER_UP_CHANCES.size())) {
        const PowerUpChances chances = POWER_UP_CHANCES[static_cast<std::size_t>(box->box_grade - 1)];
        if (core::MathUtil::intervalRandomInt(1, 100) <= chances.recolorOrDamage) {
            const int id = core::MathUtil::intervalRandomInt(0, 1) == 1 ? POWER_UP_RECOLOR : POWER_UP_DAMAGE;
            instance->powerUps[id] += 1;
        }
        if (core::MathUtil::intervalRandomInt(1, 100) <= chances.bomb) instance->powerUps[POWER_UP_BOMB] += 1;
    }
    const RewardDefinitions* rewards = m_definitions->rewardDefinitions();
    std::vector<double> weights;
    for (const BoxDefinition::Reward& reward : box->rewards) weights.push_back(reward.chance);
    // Draws are independent, so a reward can come up twice. The draw number is also the slot in
    // the instance: an unknown id leaves its slot untouched, and later draws keep their places.
    for (int i = 0; i < draws && !box->rewards.empty(); ++i) {
        const int index = core::MathUtil::randomIndexByWeights(weights);
        const BoxDefinition::Reward& picked = box->rewards[static_cast<std::size_t>(index)];
        const int resource = BoxDefinition::getResourceByID(picked.id);
        if (resource < 0) {
            core::Debug::warning("Unknown box reward definition id: " + std::to_string(picked.id));
            continue;
        }
        instance->reward_definition[static_cast<std::size_t>(i)] = rewards ? rewards->get(resource) : nullptr;
        instance->reward_cnt[static_cast<std::size_t>(i)] = box->getCntByID(picked.id);
    }
    return instance;
}

// The five amounts are zeroed first, so one absent from the array ends at 0. The capacity and
// regeneration time change only with an energy entry. Nothing is saved here, and an exception
// keeps what was read before it.
void ProgressResources::parse(const Json& p_array) {
    try {
        for (const int id : {ID_ENERGY, ID_GEMS, ID_GOLD, ID_EXPS, ID_THEORY}) {
            m_dataResources[static_cast<std::size_t>(id)] = 0;
        }
        if (!p_array.is_array()) return;
        for (const Json& object : p_array) {
            // A missing id reads as -1, which has no slot, because 0 is a slot of its own.
            const int id = base::json::integer(object, "id_resource", -1);
            // An id outside the table belongs to nothing the player holds.
            if (!hasSlot(id)) continue;
            setResource(id, base::json::integer(object, "amount"));
            if (id != ID_ENERGY) continue;
            // A missing or zero capacity keeps the current one; with a capacity of 0 energy would
            // never regenerate.
            if (const int capacity = base::json::integer(object, "capacity"); capacity != 0) {
                m_energy_capacity = capacity;
            }
            m_energy_collected = base::json::integer(object, "collected_time");
        }
    } catch (const std::exception& e) {
        core::Debug::error("ProgressResources.parse", e.what());
    }
}

// Lists every slot of the table, unlike saveResources, which stores just energy, gems and gold.
Json ProgressResources::exportData() const {
    Json array = Json::array();
    for (int id = 0; id < RESOURCE_COUNT; ++id) {
        Json object{{"id_resource", id}, {"amount", amount(id)}};
        if (id == ID_ENERGY) {
            object["capacity"] = m_energy_capacity;
            object["collected_time"] = m_energy_collected;
        }
        array.push_back(std::move(object));
    }
    return array;
}

// Theory and experience are left out, so parsing the stored text brings them back as 0. The
// regeneration time is stored beside the energy so that the interval goes on across restarts.
void ProgressResources::saveResources() {
    const Json array = Json::array({Json{{"id_resource", ID_ENERGY},
                                         {"amount", energy()},
                                         {"capacity", m_energy_capacity},
                                         {"collected_time", m_energy_collected}},
                                    Json{{"id_resource", ID_GEMS}, {"amount", gems()}},
                                    Json{{"id_resource", ID_GOLD}, {"amount", gold()}}});
    m_store.set(KEY_RESOURCES, base::json::dump(array));
}

void ProgressResources::parseBoxes(const Json& p_array) {
    try {
        m_dataBoxes.clear();
        if (p_array.is_array()) {
            for (const Json& object : p_array) {
                // The set mode makes a repeated id take its last amount and leaves the store
                // alone, so one save after the loop is enough.
                addBox(base::json::integer(object, "id_box"), base::json::integer(object, "amount"), true,
                       std::nullopt);
            }
        }
    } catch (const std::exception& e) {
        core::Debug::error("Boxes.parse", e.what());
    }
    saveBoxes();
}

Json ProgressResources::exportBoxes() const {
    Json array = Json::array();
    for (const auto& [id, count] : m_dataBoxes) array.push_back({{"id_box", id}, {"amount", count}});
    return array;
}

void ProgressResources::saveBoxes() { m_store.set(KEY_BOXES, base::json::dump(exportBoxes())); }

// Writes the table directly, so listeners get no signal. The capacity and regeneration time keep
// their values and are saved beside the zeros.
void ProgressResources::reset() {
    m_dataBoxes.clear();
    for (const int id : {ID_ENERGY, ID_GEMS, ID_GOLD}) m_dataResources[static_cast<std::size_t>(id)] = 0;
    saveResources();
    saveBoxes();
}

void ProgressResources::sendResourceStats(int p_id, int p_value, const std::optional<core::ReasonStat>& p_reason) {
    const char* name = statName(p_id);
    if (!p_reason || name == nullptr) return;
    // Reads the amount after the change, so this must run once the table is updated.
    sendChangeStats(m_services, name, *p_reason, 0, p_value, amount(p_id));
}

void ProgressResources::sendBoxStats(int p_boxId, int p_value, const std::optional<core::ReasonStat>& p_reason) {
    if (!p_reason) return;
    const auto it = m_dataBoxes.find(p_boxId);
    sendChangeStats(m_services, "box", *p_reason, p_boxId, p_value, it == m_dataBoxes.end() ? 0 : it->second);
}

// Shows the reward only; the held amount is not touched.
void ProgressResources::flyResource(int p_rewardId, int p_count, core::iDisplayObject* p_container, double p_x,
                                    double p_y, double p_offsetX, double p_offsetY) {
    iResourceEffects* pictures = effects();
    if (p_container == nullptr || pictures == nullptr || m_definitions == nullptr) return;
    const RewardDefinitions* rewards = m_definitions->rewardDefinitions();
    if (rewards == nullptr) return;
    if (const auto reward = rewards->get(p_rewardId)) {
        pictures->showRewardCount(*p_container, *reward, p_count, p_x, p_y, p_offsetX, p_offsetY);
    }
}

void ProgressResources::onEndGame() {
    for (const auto& tween : m_tweens) tween->destroy();
    m_tweens.clear();
}

void ProgressResources::destroy() {
    if (m_destroyed) return;
    // Set before the teardown, so that signal() gives null and onTick returns at once from here
    // on. A second destroy does nothing.
    m_destroyed = true;
    for (auto& s : m_signals) s.removeAll();
    signalOnCollectEnergy.removeAll();
    collected.clear();
    collectedBoxes.clear();
    onEndGame();
    m_services = nullptr;
    setEffects(nullptr);
}

}  // namespace game
