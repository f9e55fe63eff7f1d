// What a running level shows of the chain's strength and the enemy's health:
// the combo banner with its multiplier, the enemy health bar with the damage
// the chain will do, and the shakes of both bar and board as the multiplier
// grows. It is a part of its `GameScreen`.
#pragma once

#include "base/Object.h"
#include "base/Tween.h"
#include "core/tweens/Actuator.h"
#include "gui/screens/game_screen/iLevelHud.h"

namespace core {
class iDisplayObject;
}
namespace game {
class HealthBarData;
}

namespace gui {

class iLevelHost;

class LevelCombo : public base::Object {
public:
    static constexpr double BANNER_X = 70;
    static constexpr double BANNER_RISE = 100;
    // How far the banner's top stays above the board's top edge, at the most:
    // the power-up frame and the slot row that takes its place while a chain is
    // drawn reach 59 above it, and the banner swells to 20 high at its pulse.
    static constexpr double BANNER_ABOVE_BOARD = 84;
    static constexpr double HEALTH_BAR_RISE = 100;
    // Half the bar's height, for hanging it under the top panels.
    static constexpr double HEALTH_BAR_HALF_HEIGHT = 9;
    static constexpr double SHAKE_ANGLE = 0.001;
    static constexpr double SHAKE_S = 0.066;

    explicit LevelCombo(iLevelHost& p_host) : m_host(p_host) {}

    // The banner's y in the interface layer: above the middle of the screen,
    // and on a screen as short as the board allows, higher still, clear of what
    // stands on the board's top edge.
    static double bannerY(double p_appHeight, double p_guiScale);

    // Per level: the banner in the level's interface layer, the bar over the attack point.
    void buildBanner(core::iDisplayObject* p_layer);
    void buildHealthBar();

    void showCombo(double p_multiplier);
    void hideCombo();
    void startShake();
    void stopShake();

    void hideHealthBar();
    void setHealthBarVisible(bool p_visible);
    void showDamage(int p_damage);
    // None hides the bar.
    void updateHealthBar(game::HealthBarData* p_data);
    void setHealthData(game::HealthBarData* p_data);

    void onUpdate(int p_milliseconds);
    void endLevel();

protected:
    void _destroy() override { endLevel(); }

private:
    double healthBarY() const;

    iLevelHost& m_host;
    HudPart<iHealthBar> m_healthBar;
    HudPart<iComboBanner> m_damageBar;
    // The running pulse of the banner.
    base::Ref<base::Tween> m_tween;
    base::Ref<core::Actuator> m_shakeTween;
};

}  // namespace gui
