// The health bar of the active enemy wave, above the point where the units
// attack: the wave's present health and, over it, the health it is heading to
// (after the predicted damage of the chain being drawn, or after a
// regeneration), with a text of the health and one of the predicted damage. It
// rocks and jitters while the player draws long chains.
#pragma once

#include <string>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/gui/components/Label.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"
#include "core/tweens/QMActuator.h"
#include "game/enemy/HealthBarData.h"

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace gui {

class HealthBar : public core::AbstractClass {
public:
    static constexpr double REST_OFFSET_Y = 20;
    static constexpr double BAR_SCALE = 1.5;
    // The bar pictures are this wide; at full health a bar spans them at the
    // art scale times the bar's scale.
    static constexpr double BAR_TEXTURE_WIDTH = 200;
    static constexpr double FULL_SPAN = 150;
    static constexpr double DRAIN_SECONDS = 0.5;
    static constexpr double SHAKE_LEG_SECONDS = 0.066;
    static constexpr int JITTER_X = 2;
    static constexpr double TEXT_SHADOW_OFFSET = 2;
    static constexpr double HP_FONT_SIZE = 0.7;
    static constexpr double DAMAGE_FONT_SIZE = 0.75;
    static constexpr const char* BACKGROUND = "hpBarBackground.png";
    static constexpr const char* CURRENT_BAR = "hpBar_bottom.png";
    static constexpr const char* TARGET_BAR = "hpBar.png";
    static constexpr const char* FRAME = "bar_okraj.png";

    HealthBar() = default;

    void init(core::iRenderSystem* p_renderSystem, core::iScreen* p_screen, core::iDisplayObject* p_layer, double p_x,
              double p_y);
    // Shows that wave; the wave already shown is left as it is.
    void setData(game::HealthBarData* p_data);
    int damage() const { return m_damage; }
    void setDamage(int p_damage);
    // The four texts only.
    void setVisible(bool p_visible);
    void show();
    void hide(const std::string& p_reason = "");
    void onTick(int p_milliseconds);

    // Rocking amplitude and jitter range for the multiplier 1.5, 1.75 or 2.
    void shakeParams(double p_grade);
    void startShake();
    void stopShake();

    core::iDisplayObject* container() const { return m_container.get(); }
    core::iSprite* background() const { return m_sprite.get(); }
    core::iSprite* currentBar() const { return m_sprite2.get(); }
    core::iSprite* targetBar() const { return m_spriteTarget.get(); }
    core::Label* labelHP() const { return m_labelHP.get(); }
    core::Label* labelDamage() const { return m_labelDamage.get(); }
    int jitterRange() const { return m_move; }
    double angle() const { return m_angle; }

    // The target bar's drawn share of the maximum, tweened while it drains.
    double targetRatio() const { return m_targetRatio; }
    void setTargetRatio(double p_ratio);

protected:
    void _destroy() override;

private:
    void subscribe(game::HealthBarData& p_data, bool p_on);
    void onChangeHP(double p_value);
    void onChangeTargetHP(double p_value);
    void onChangeMaxHP(int) {}
    void onDrainEnd();
    void stopDrain();
    // A share of the maximum; 0 for a wave without a maximum.
    double ratio(double p_health) const;
    void drawBar(core::iSprite& p_bar, double p_ratio) const;
    void writeTexts();
    void jitterStep();

    base::Owned<core::iDisplayObject> m_container;
    core::iScreen* m_screen = nullptr;
    double m_x = 0, m_y = 0;
    base::Owned<core::iSprite> m_sprite;
    base::Owned<core::iSprite> m_sprite2;
    base::Owned<core::iSprite> m_spriteTarget;
    base::Owned<core::iSprite> m_spriteFrame;
    base::Owned<core::Label> m_labelHPShadow;
    base::Owned<core::Label> m_labelHP;
    base::Owned<core::Label> m_labelDamageShadow;
    base::Owned<core::Label> m_labelDamage;
    double m_scale = BAR_SCALE;
    base::Ref<game::HealthBarData> m_data;
    int m_damage = 0;
    std::string m_hpText;
    std::string m_damageText;
    base::Ref<core::QMActuator> m_actuator;
    base::Owned<core::Actuators> m_actuators;
    double m_angle = 0;
    base::Ref<core::Actuator> m_rotation;
    int m_move = 0;
    double m_targetRatio = 0;
};

}  // namespace gui
