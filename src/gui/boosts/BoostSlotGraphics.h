// One doctor's boost slot on the level screen: the boost's icon over three
// glows and two charge rings. While a chain of the doctor's colour is drawn the
// slot lights up and grows, its icon pulses, the upper ring shows the charge
// already gathered and the lower one that charge plus what the chain would add.
#pragma once

#include "base/Signal.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuator.h"
#include "game/boosts/BoostSlot.h"
#include "gui/QMGuiElement.h"
#include "gui/boosts/SlotProgress.h"

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace gui {

class BoostSlotGraphics : public QMGuiElement {
public:
    static constexpr double RING_SCALE = 0.75;
    static constexpr double GLOW_SCALE = RING_SCALE * 0.5;
    static constexpr double ICON_SCALE = 0.5;
    static constexpr double LIT_SCALE = 1.3;
    static constexpr double DARK_ALPHA = 0.4;
    static constexpr double DARK_COLOUR = 0.5;
    static constexpr double DISABLED_COLOUR = 0.1;
    static constexpr double PULSE_COLOUR = 1.5;
    static constexpr double PULSE_SECONDS = 0.5;
    static constexpr double OFFSET_Y = -5;
    static constexpr const char* GLOW_1 = "Gr_Ui_Bar_Ingame_Boosts_Glow_1.png";
    static constexpr const char* GLOW_2 = "Gr_Ui_Bar_Ingame_Boosts_Glow_2.png";
    static constexpr const char* GLOW_3 = "Gr_Ui_Bar_Ingame_Boosts_Glow_3.png";

    BoostSlotGraphics(core::iGuiModules* p_modules, game::BoostSlot* p_boostSlot, core::iDisplayObject* p_parent);

    void initialize(core::iScreen* p_screen, core::iRenderSystem* p_renderSystem, double p_x, double p_y);

    // The dark looks: the chain changed, or it was released or cancelled.
    void onResetChange();
    void onReset();
    // A boost not yet unlocked: hidden for the whole level.
    void disable();
    // Lit while a chain of the slot's colour is previewed.
    bool enabled() const;
    // The icon's scale as a factor of its base scale (the level screen's pulse).
    using QMGuiElement::setScale;
    void setScale(double p_factor);

    core::iSprite* spriteBoost() const { return m_spriteBoost.get(); }
    core::iSprite* spriteBoostBg1() const { return m_spriteBoostBg1.get(); }
    SlotProgress* progressTop() const { return m_progressTop.get(); }
    SlotProgress* progressBot() const { return m_progressBot.get(); }
    bool pulsing() const { return m_bntTween.live() != nullptr; }

    base::Signal<> signalOnEnaled;

protected:
    void _destroy() override;

private:
    void onChange(int p_total, int p_preview);
    void subscribe();
    void stopPulse();
    void setGlowsVisible(bool p_visible);
    base::Owned<core::iSprite> makeSprite(core::iRenderSystem& p_render, const std::string& p_texture, double p_scale);

    base::Ref<game::BoostSlot> m_boostSlot;
    base::Ref<core::iDisplayObject> m_parentContainer;
    base::Owned<core::iSprite> m_spriteBoost;
    base::Owned<core::iSprite> m_spriteBoostBg1;
    base::Owned<core::iSprite> m_spriteBoostBg2;
    base::Owned<core::iSprite> m_spriteBoostBg3;
    base::Owned<SlotProgress> m_progressTop;
    base::Owned<SlotProgress> m_progressBot;
    base::Ref<core::Actuator> m_bntTween;
    double m_spriteBoostScale = 1;
};

}  // namespace gui
