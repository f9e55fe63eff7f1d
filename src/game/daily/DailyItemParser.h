// Rebuilds a saved daily reward; a power-up that no longer exists is dropped.
#pragma once

#include <memory>

#include "base/Json.h"
#include "game/daily/IDailyItem.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"

namespace game {

class DailyItemParser {
public:
    explicit DailyItemParser(const PowerUpsDefinitions* p_powerUps) : m_powerUps(p_powerUps) {}
    std::unique_ptr<IDailyItem> parse(const base::json::Json& p_item) const;

private:
    static std::unique_ptr<IDailyItem> parseResource(const base::json::Json& p_item);
    std::unique_ptr<IDailyItem> parsePowerUp(const base::json::Json& p_item) const;

    const PowerUpsDefinitions* m_powerUps;
};

}  // namespace game
