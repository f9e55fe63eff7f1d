// One reward inside a bundle's tile: the power-up's animated icon or the
// resource's picture, with the count written under its middle. A power-up's
// count waits for its clip, so no bare number shows while the page loads.
#pragma once

#include <string>

#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class PowerUpPuppet;

class PackRewardIcon : public QMGuiElement {
public:
    static constexpr double WIDTH = 38;
    static constexpr double HEIGHT = 40;
    static constexpr double POWER_UP_SCALE = 0.6;
    static constexpr double COUNT_FONT_SIZE = 0.7;
    static constexpr double COUNT_DROP = 4;
    static constexpr double ICON_GROWTH = 2;
    static constexpr const char* TYPE_POWER_UP = "powerup";

    PackRewardIcon(core::iGuiModules* p_modules, int p_count, const std::string& p_type, int p_rewardId);

    core::iSprite* picture() const { return m_picture.get(); }
    PowerUpPuppet* powerUp() const { return m_powerUp; }
    core::ShadowLabel* count() const { return m_count; }

protected:
    void _destroy() override;

private:
    void onPowerUpBuilt();

    base::Owned<core::iSprite> m_picture;
    PowerUpPuppet* m_powerUp = nullptr;
    core::ShadowLabel* m_count = nullptr;
};

}  // namespace gui
