// Makes the animated power-up icons for the power-up catalogue, with the
// interface's service bag.
#pragma once

#include "core/gui/iGuiModules.h"
#include "game/definitions/powerups/iPowerUpPuppetFactory.h"

namespace gui {

class PowerUpPuppetFactory : public game::iPowerUpPuppetFactory {
public:
    explicit PowerUpPuppetFactory(core::iGuiModules* p_modules) : m_modules(p_modules) {}

    // A PowerUpPuppet of that kind.
    base::Owned<base::Object> createPowerUpPuppet(game::PowerUpPuppetKind p_kind) override;

private:
    core::iGuiModules* m_modules;
};

}  // namespace gui
