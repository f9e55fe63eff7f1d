/*
 * Follows a boost slot's signals and turns them into the lit, dark and hidden looks of its icon,
 * glows and rings. The constructor subscribes at once, but the sprites come only with initialize,
 * so the handlers do nothing until the icon exists. A change with a preview lights the slot and
 * starts the pulse; a reset of the change darkens it, and a full reset also ends the pulse and the
 * growth. The lit state has no flag of its own: it is read from the first glow's visibility.
 */
#include "gui/boosts/BoostSlotGraphics.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/AssetDefinition.h"
#include "game/definitions/boost/BoostDefinition.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "game/definitions/hero/DoctorDefinition.h"
#include "game/grid/GridTile.h"
#include "game/progress/ProgressBoost.h"

namespace gui {

BoostSlotGraphics::BoostSlotGraphics(core::iGuiModules* p_modules, game::BoostSlot* p_boostSlot,
                                     core::iDisplayObject* p_parent)
    : QMGuiElement(p_modules), m_boostSlot(p_boostSlot), m_parentContainer(p_parent) {
    subscribe(true);
    addToContainer(p_parent);
}

// Adds or removes the same three handlers, so both branches must list the same pairs. A slot that
// is already gone has nothing left to detach from.
void BoostSlotGraphics::subscribe(bool p_on) {
    game::BoostSlot* slot = m_boostSlot.live();
    if (slot == nullptr) return;
    if (p_on) {
        slot->signalOnChange.add(this, &BoostSlotGraphics::onChange);
        slot->signalOnReset.add(this, &BoostSlotGraphics::onReset);
        slot->signalOnResetChange.add(this, &BoostSlotGraphics::onResetChange);
    } else {
        slot->signalOnChange.remove(this, &BoostSlotGraphics::onChange);
        slot->signalOnReset.remove(this, &BoostSlotGraphics::onReset);
        slot->signalOnResetChange.remove(this, &BoostSlotGraphics::onResetChange);
    }
}

base::Owned<core::iSprite> BoostSlotGraphics::makeSprite(core::iRenderSystem& p_render, const std::string& p_texture,
                                                         double p_scale) {
    base::Owned<core::iSprite> sprite = p_render.createSprite();
    sprite->initialize(p_texture);
    sprite->setScale(p_scale, p_scale);
    return sprite;
}

void BoostSlotGraphics::initialize(core::iScreen* p_screen, core::iRenderSystem* p_renderSystem, double p_x,
                                   double p_y) {
    // The base set-up runs even when something needed below is absent; the element then stays
    // without sprites, and the handlers' test of m_spriteBoost keeps them idle.
    init();
    game::BoostSlot* slot = m_boostSlot.live();
    if (p_renderSystem == nullptr || p_screen == nullptr || slot == nullptr) return;
    std::shared_ptr<const game::ProgressBoost> boost = slot->boost();
    const game::DoctorDefinition* doctor =
        slot->doctorBoostDefinition() ? slot->doctorBoostDefinition()->doctorDefinition : nullptr;
    std::shared_ptr<game::AssetDefinition> icon = boost ? boost->getAsset() : nullptr;
    std::shared_ptr<game::AssetDefinition> upper = doctor != nullptr ? doctor->boost_progress_asset1 : nullptr;
    std::shared_ptr<game::AssetDefinition> lower = doctor != nullptr ? doctor->boost_progress_asset2 : nullptr;

    m_spriteBoostBg1 = makeSprite(*p_renderSystem, GLOW_1, GLOW_SCALE);
    m_spriteBoostBg2 = makeSprite(*p_renderSystem, GLOW_2, GLOW_SCALE);
    m_spriteBoostBg3 = makeSprite(*p_renderSystem, GLOW_3, GLOW_SCALE);
    setGlowsVisible(false);
    if (boost) {
        // Only the first glow takes the colour of the boost's item; the other two keep their own.
        if (auto colour = game::GridTile::getColorByItem(boost->getColorID())) {
            m_spriteBoostBg1->setColor(colour->r, colour->g, colour->b);
        }
    }
    // The art's own scale multiplies the ring's: an asset scale of 2 gives 0.75 * 2 = 1.5.
    m_progressBot = base::makeOwned<SlotProgress>(p_renderSystem, lower ? lower->file : std::string(),
                                                  RING_SCALE * (lower ? lower->scale : 1));
    m_progressTop = base::makeOwned<SlotProgress>(p_renderSystem, upper ? upper->file : std::string(),
                                                  RING_SCALE * (upper ? upper->scale : 1));
    // Without a boost the full ring is 0, for which SlotProgress shows no slices.
    const int target = boost ? boost->target_count() : 0;
    m_progressBot->setMax(target);
    m_progressTop->setMax(target);
    // Kept in a field because setScale(p_factor) later multiplies this base scale. With an assets
    // scale of 2 and an icon scale of 1 it is 2 * 1 * 0.5 = 1.
    m_spriteBoostScale = p_screen->assetsScale() * (icon ? icon->scale : 1) * ICON_SCALE;
    m_spriteBoost = makeSprite(*p_renderSystem, icon ? icon->file : std::string(), m_spriteBoostScale);

    // The order of adding is the drawing order, from back to front. The upper ring has to follow
    // the lower one, so that only the preview's extra slices show beyond it.
    m_spriteBoostBg1->addToContainer(m_container.get());
    m_spriteBoostBg2->addToContainer(m_container.get());
    m_progressBot->addToContainer(m_container.get());
    m_progressTop->addToContainer(m_container.get());
    m_spriteBoostBg3->addToContainer(m_container.get());
    m_spriteBoost->addToContainer(m_container.get());
    // p_x counts from the middle of the screen: at a width of 800, -100 lands on 300.
    setPosition(p_screen->appWidth() / 2.0 + p_x, p_y + OFFSET_Y);
    // Starts the slot in its dark look, at normal size.
    onReset();
}

void BoostSlotGraphics::setGlowsVisible(bool p_visible) {
    for (core::iSprite* glow : {m_spriteBoostBg1.get(), m_spriteBoostBg2.get(), m_spriteBoostBg3.get()}) {
        if (glow != nullptr) glow->setVisible(p_visible);
    }
}

// Null before initialize and after destruction, which both count as not lit.
bool BoostSlotGraphics::enabled() const { return m_spriteBoostBg1 && m_spriteBoostBg1->visible(); }

void BoostSlotGraphics::onChange(int p_total, int p_preview) {
    // The icon is the last part initialize makes and the first _destroy drops, so its presence
    // means the rings and glows exist too.
    if (!m_spriteBoost) return;
    // Lights up only on the step from dark to lit, so further changes of a lit slot do not
    // dispatch the signal again.
    if (p_preview > 0 && !enabled()) {
        setGlowsVisible(true);
        m_spriteBoost->setAlpha(1);
        m_spriteBoost->setColor(1, 1, 1);
        m_progressTop->enable();
        m_progressBot->enable();
        signalOnEnaled.dispatch();
        // A listener may have destroyed this element during the dispatch, and the rings used below
        // would be gone.
        if (m_destroyed) return;
        // The qualified call scales the whole element; the one-argument setScale touches only the
        // icon.
        QMGuiElement::setScale(LIT_SCALE, LIT_SCALE);
    }
    // p_total already includes the preview. With a target of 24, a total of 12 and a preview of 4,
    // the lower ring shows 12 slices and the upper one 8, leaving 4 visible as the gain.
    m_progressBot->setValue(p_total);
    m_progressTop->setValue(p_total - p_preview);
    // A running pulse is left alone, so repeated changes do not stack tweens on the icon. It
    // swings between the icon's colour and PULSE_COLOUR until stopped.
    if (p_preview > 0 && !pulsing()) {
        m_bntTween = addActuator(PULSE_SECONDS, m_spriteBoost.get(),
                                 {base::prop(&core::iSprite::red, &core::iSprite::setRed, PULSE_COLOUR),
                                  base::prop(&core::iSprite::green, &core::iSprite::setGreen, PULSE_COLOUR),
                                  base::prop(&core::iSprite::blue, &core::iSprite::setBlue, PULSE_COLOUR)});
        if (core::Actuator* pulse = m_bntTween.live()) pulse->resetAfterStop().reflect().repeat();
    }
}

// Leaves the pulse and the element's size as they are, so a chain that merely changes can light
// the slot again without restarting them. With the glows hidden, the next preview counts as a
// fresh lighting.
void BoostSlotGraphics::onResetChange() {
    if (m_destroyed || !m_spriteBoost) return;
    setGlowsVisible(false);
    m_spriteBoost->setAlpha(DARK_ALPHA);
    m_spriteBoost->setColor(DARK_COLOUR, DARK_COLOUR, DARK_COLOUR);
    m_progressTop->disable();
    m_progressBot->disable();
}

void BoostSlotGraphics::onReset() {
    if (m_destroyed || !m_spriteBoost) return;
    onResetChange();
    // Stopping puts the icon's colour back to what it was when the pulse began.
    stopPulse();
    QMGuiElement::setScale(1, 1);
}

// Can come before initialize, hence the test of the icon. Nothing in this class makes the element
// visible again.
void BoostSlotGraphics::disable() {
    if (m_destroyed) return;
    if (m_spriteBoost) m_spriteBoost->setColor(DISABLED_COLOUR, DISABLED_COLOUR, DISABLED_COLOUR);
    setVisible(false);
    stopPulse();
    QMGuiElement::setScale(1, 1);
}

void BoostSlotGraphics::stopPulse() {
    if (core::Actuator* pulse = m_bntTween.live()) pulse->stop();
    // Dropping the reference makes pulsing() false at once, so the next preview can start a new
    // pulse.
    m_bntTween.reset();
}

void BoostSlotGraphics::setScale(double p_factor) {
    if (m_spriteBoost) m_spriteBoost->setScale(p_factor * m_spriteBoostScale, p_factor * m_spriteBoostScale);
}

void BoostSlotGraphics::_destroy() {
    // Has to come before m_boostSlot is cleared, because the handlers are removed through that
    // reference.
    subscribe(false);
    m_boostSlot.reset();
    m_spriteBoost = nullptr;
    m_spriteBoostBg1 = nullptr;
    m_spriteBoostBg2 = nullptr;
    m_spriteBoostBg3 = nullptr;
    m_progressTop = nullptr;
    m_progressBot = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
