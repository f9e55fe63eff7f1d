/*
 * Picks the icon by comparing the type text exactly with the three known words and leaves the
 * building to the caller's factory. Callers must be ready for a null result.
 */
#include "game/definitions/powerups/PowerUpDefinition.h"

#include "core/Debug.h"

namespace game {

base::Owned<base::Object> PowerUpDefinition::createPuppet(iPowerUpPuppetFactory& p_factory) const {
    if (type == TYPE_BOMB) return p_factory.createPowerUpPuppet(PowerUpPuppetKind::Bomb);
    if (type == TYPE_DAMAGE) return p_factory.createPowerUpPuppet(PowerUpPuppetKind::Damage);
    if (type == TYPE_RECOLOR) return p_factory.createPowerUpPuppet(PowerUpPuppetKind::Recolor);
    core::Debug::warning("Daily calendar power up puppet animation not found!");
    return nullptr;
}

}  // namespace game
