/*
 * Maps each power-up kind to its icon class and returns the new icon as an owned base object.
 */
#include "gui/components/PowerUpPuppetFactory.h"

#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpDamagePuppet.h"
#include "gui/components/PowerUpRecolorPuppet.h"

namespace gui {

base::Owned<base::Object> PowerUpPuppetFactory::createPowerUpPuppet(game::PowerUpPuppetKind p_kind) {
    switch (p_kind) {
        case game::PowerUpPuppetKind::Bomb:
            return base::makeOwned<PowerUpBombPuppet>(m_modules);
        case game::PowerUpPuppetKind::Damage:
            return base::makeOwned<PowerUpDamagePuppet>(m_modules);
        case game::PowerUpPuppetKind::Recolor:
            return base::makeOwned<PowerUpRecolorPuppet>(m_modules);
    }
    // Reached only by a value outside the listed kinds, so a kind added without its own case
    // yields null.
    return nullptr;
}

}  // namespace gui
