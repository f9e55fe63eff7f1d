/*
 * Rebuilds one reward from its saved JSON object, choosing the class by comparing the "type" text
 * with each class's NAME. A resource needs only its saved numbers, while a power-up is looked up
 * again in the catalogue by its saved id. An unknown type or a power-up without a definition gives
 * null, which the caller has to check.
 */
#include "game/daily/DailyItemParser.h"

#include "core/Debug.h"
#include "game/daily/DailyPowerUp.h"
#include "game/daily/DailyResource.h"

namespace game {

std::unique_ptr<IDailyItem> DailyItemParser::parse(const base::json::Json& p_item) const {
    const std::string type = base::json::text(p_item, "type");
    if (type == DailyResource::NAME) return parseResource(p_item);
    if (type == DailyPowerUp::NAME) return parsePowerUp(p_item);
    return nullptr;
}

std::unique_ptr<IDailyItem> DailyItemParser::parseResource(const base::json::Json& p_item) {
    return std::make_unique<DailyResource>(base::json::integer(p_item, "type_id"),
                                           base::json::integer(p_item, "count"));
}

std::unique_ptr<IDailyItem> DailyItemParser::parsePowerUp(const base::json::Json& p_item) const {
    const int typeId = base::json::integer(p_item, "type_id");
    // A null catalogue is handled like an unknown id: a warning and no reward.
    std::shared_ptr<PowerUpDefinition> powerUp = m_powerUps ? m_powerUps->get(typeId) : nullptr;
    if (!powerUp) {
        core::Debug::warning("Chybny zapis definicie v daily_reward.xml, chyba definicia powerUp pre type_id: " +
                             std::to_string(typeId));
        return nullptr;
    }
    return std::make_unique<DailyPowerUp>(std::move(powerUp), base::json::integer(p_item, "count"));
}

}  // namespace game
