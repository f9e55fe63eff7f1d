/*
 * Turns one day's definition into the item it pays. create picks a builder by the day's type, and
 * the builder checks the fields, looks up boxes or power-ups where needed and returns a new item
 * owned by the caller. Callers must expect null: faulty definitions give it with a warning, an
 * unknown type or a failed random draw without one.
 */
#include "game/daily/DailyItemFactory.h"

#include <string>

#include "core/Debug.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/DailyResource.h"

namespace game {

namespace {
// Ends in "id: " because both users append the day's id.
constexpr const char* MISSING_TYPE_OR_COUNT =
    "Chybny zapis definicie v daily_reward.xml, chyba polozka \"type_id\" alebo \"count\". id: ";
// The faults of our own checks, past what the file's reader reports.
const std::string FAULT = "Chybny zapis definicie v daily_reward.xml, ";
}  // namespace

std::unique_ptr<IDailyItem> DailyItemFactory::create(const DailyDefinition& p_day) const {
    if (p_day.type == DailyDefinition::TYPE_RESOURCE) return createResource(p_day);
    if (p_day.type == DailyDefinition::TYPE_BOX_RESOURCE) return createBoxResource(p_day);
    if (p_day.type == DailyDefinition::TYPE_POWER_UP) return createPowerUp(p_day);
    if (p_day.type == DailyDefinition::TYPE_RANDOM_POWER_UP) return createRandomPowerUp();
    return nullptr;
}

std::unique_ptr<IDailyItem> DailyItemFactory::createResource(const DailyDefinition& p_day) const {
    // 0 stands for a missing field, so neither value can be 0 in a valid day.
    if (p_day.type_id == 0 || p_day.count == 0) {
        core::Debug::warning(std::string(MISSING_TYPE_OR_COUNT) + std::to_string(p_day.id_def()));
        return nullptr;
    }
    return std::make_unique<DailyResource>(p_day.type_id, p_day.count);
}

std::unique_ptr<IDailyItem> DailyItemFactory::createBoxResource(const DailyDefinition& p_day) const {
    const std::string id = std::to_string(p_day.id_def());
    if (p_day.grade == 0 || p_day.reward_id == 0) {
        core::Debug::warning(
            "Chybny zapis definicie v daily_reward.xml, chyba polozka \"grade\" alebo \"reward_id\". id: " + id);
        return nullptr;
    }
    // Without a box list the lookup counts as not found and ends in the same warning as an unknown
    // grade.
    const std::shared_ptr<BoxDefinition> box =
        m_boxes ? m_boxes->getByDiseaseAndGrade(m_diseaseId, p_day.grade) : nullptr;
    if (!box) {
        core::Debug::warning("Chybny zapis definicie v daily_reward.xml, chyba definicia box pre disease_id: " +
                             std::to_string(m_diseaseId) + ", grade: " + std::to_string(p_day.grade) + " id: " + id);
        return nullptr;
    }
    // reward_id counts the box's entries from 1 in file order.
    if (p_day.reward_id < 1 || p_day.reward_id > static_cast<int>(box->rewards.size())) {
        core::Debug::warning(FAULT + "reward_id " + std::to_string(p_day.reward_id) + " is past the " +
                             std::to_string(box->rewards.size()) + " rewards of box " + std::to_string(box->id_def()) +
                             ". id: " + id);
        return nullptr;
    }
    // In a box of 4 rewards, reward_id 3 reads rewards[2], and 1 to 4 are accepted.
    const BoxDefinition::Reward& entry = box->rewards[static_cast<std::size_t>(p_day.reward_id - 1)];
    // entry.id names the kind of reward, unlike reward_id, which is a position in the box.
    const int resource = BoxDefinition::getResourceByID(entry.id);
    if (resource < 0) {
        // Such an entry pays nothing; a claimable reward of it would pay resource -1.
        core::Debug::warning(FAULT + "box " + std::to_string(box->id_def()) + " entry " + std::to_string(entry.id) +
                             " gives no resource. id: " + id);
        return nullptr;
    }
    // The amount comes from the box's entry; the day's own count plays no part.
    return std::make_unique<DailyResource>(resource, entry.cnt);
}

std::unique_ptr<IDailyItem> DailyItemFactory::createPowerUp(const DailyDefinition& p_day) const {
    const std::string id = std::to_string(p_day.id_def());
    if (p_day.type_id == 0 || p_day.count == 0) {
        core::Debug::warning(MISSING_TYPE_OR_COUNT + id);
        return nullptr;
    }
    // A missing power-up list is handled like an unknown type_id.
    std::shared_ptr<PowerUpDefinition> powerUp = m_powerUps ? m_powerUps->get(p_day.type_id) : nullptr;
    if (!powerUp) {
        core::Debug::warning("Chybny zapis definicie v daily_reward.xml, chyba definicia powerUp pre type_id: " +
                             std::to_string(p_day.type_id) + " id: " + id);
        return nullptr;
    }
    return std::make_unique<DailyPowerUp>(std::move(powerUp), p_day.count);
}

// The draw happens as the item is made, so two calls for the same day can give different
// power-ups. The count is fixed at 1 and nothing is read from the day.
std::unique_ptr<IDailyItem> DailyItemFactory::createRandomPowerUp() const {
    std::shared_ptr<PowerUpDefinition> powerUp = m_powerUps ? m_powerUps->getRandom() : nullptr;
    if (!powerUp) return nullptr;
    return std::make_unique<DailyPowerUp>(std::move(powerUp), 1);
}

}  // namespace game
