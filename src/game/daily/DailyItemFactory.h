// Turns a day of the calendar file into the reward the player will see, for
// the disease the player is in.
#pragma once

#include <memory>

#include "game/daily/IDailyItem.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/daily/DailyDefinition.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"

namespace game {

class DailyItemFactory {
public:
    DailyItemFactory(int p_diseaseId, const BoxDefinitions* p_boxes, const PowerUpsDefinitions* p_powerUps)
        : m_diseaseId(p_diseaseId), m_boxes(p_boxes), m_powerUps(p_powerUps) {}

    // Nothing for a day that is written wrong (warned) or of another type.
    std::unique_ptr<IDailyItem> create(const DailyDefinition& p_day) const;

private:
    std::unique_ptr<IDailyItem> createResource(const DailyDefinition& p_day) const;
    std::unique_ptr<IDailyItem> createBoxResource(const DailyDefinition& p_day) const;
    std::unique_ptr<IDailyItem> createPowerUp(const DailyDefinition& p_day) const;
    std::unique_ptr<IDailyItem> createRandomPowerUp() const;

    int m_diseaseId;
    const BoxDefinitions* m_boxes;
    const PowerUpsDefinitions* m_powerUps;
};

}  // namespace game
