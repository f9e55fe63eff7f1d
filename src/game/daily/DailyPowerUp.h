// A daily reward of a power-up, fixed when the day was generated.
#pragma once

#include <memory>

#include "game/daily/IDailyItem.h"
#include "game/definitions/powerups/PowerUpDefinition.h"

namespace game {

// Shares ownership of the definition instead of storing an id, so typeId() reads the id from the
// definition at each call.
class DailyPowerUp : public IDailyItem {
public:
    // Also the "type" text in the save; DailyItemParser finds saved power-ups only by this exact
    // value.
    static constexpr const char* NAME = "power_up";

    explicit DailyPowerUp(std::shared_ptr<PowerUpDefinition> p_powerUp, int p_count = 1)
        : m_powerUp(std::move(p_powerUp)), m_count(p_count) {}

    std::string type() const override { return NAME; }
    // 0 stands for a missing definition.
    int typeId() const override { return m_powerUp ? m_powerUp->id_def() : 0; }
    int count() const override { return m_count; }
    const std::shared_ptr<PowerUpDefinition>& powerUp() const { return m_powerUp; }

private:
    std::shared_ptr<PowerUpDefinition> m_powerUp;
    int m_count;
};

}  // namespace game
