/*
 * Runs one reward's flight as a chain of timed steps. fly() stores the parameters and waits out
 * the delay, show() builds the icon and starts the pop-out, credit() adds the reward to the
 * progress, and startEnding() sends the icon home, where a flag lets onUpdate() destroy the
 * element. init() has to come before fly(), because it registers the element for the updates that
 * drive these steps. The flags for crediting and ending let each of those steps happen once,
 * whichever event asks for it first.
 */
#include "gui/FlyingResource.h"

#include <string>

#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/definitions/powerups/PowerUpsDefinitions.h"
#include "game/progress/Progress.h"
#include "gui/components/TreasureBox.h"

namespace gui {

namespace {

// The art scale of a definition's picture; 1 where the file gives none.
double artScale(const game::AssetDefinition& p_asset) { return p_asset.scale != 0 ? p_asset.scale : 1; }

}  // namespace

FlyingResource::FlyingResource(GuiRequirements* p_modules) : QMGuiElement(p_modules) {}

void FlyingResource::_init() {
    QMGuiElement::_init();
    // m_registered prevents a second registration and tells _destroy() whether there is one to
    // remove.
    if (GuiRequirements* bag = modules(); bag != nullptr && !m_registered) {
        bag->renderSystem()->addToUpdate(this, &FlyingResource::onUpdate);
        m_registered = true;
    }
    // Set on initialization, so a caller that wants the animation without the credit must clear it
    // after init().
    add_reward = true;
}

void FlyingResource::fly(double p_delay, bool p_showCount, int p_startX, int p_startY, int p_targetX, int p_targetY,
                         int p_endX, int p_endY, int p_id, int p_count, std::optional<core::ReasonStat> p_reason,
                         int p_boxId, int p_powerUpId) {
    if (m_destroyed) return;
    m_showCount = p_showCount;
    m_startX = p_startX;
    m_startY = p_startY;
    m_targetX = p_targetX;
    m_targetY = p_targetY;
    m_endX = p_endX;
    m_endY = p_endY;
    m_id = p_id;
    m_cnt = p_count;
    m_reason = std::move(p_reason);
    m_id_box = p_boxId;
    m_id_power_up = p_powerUpId;
    // Claimed before the delay starts, which gives the page that time to load.
    claimBoxPage();
    addActuator(p_delay)->onComplete(this, &FlyingResource::show);
}

// A box's page may belong to a screen that goes before the flight lands: the
// flight holds a claim of its own, fetching the page when no one has it.
void FlyingResource::claimBoxPage() {
    // A grade already stored means that the claim is held; a second one would not be matched by
    // the single unload in _destroy().
    if (m_id != KIND_BOX || m_boxGrade != 0) return;
    GuiRequirements* bag = modules();
    game::DefinitionsSystem* definitions = bag != nullptr ? bag->definitionsSystem() : nullptr;
    auto box = definitions != nullptr ? definitions->boxDefinitions()->get(m_id_box) : nullptr;
    // A box without a definition or with a grade outside 1 to 6 claims no page, and m_boxGrade
    // stays 0.
    if (!box || box->box_grade < 1 || box->box_grade > BOX_GRADES) return;
    m_boxGrade = box->box_grade;
    const std::string page = TreasureBox::page(m_boxGrade);
    core::GfxLoader::loadAnimationGfx(page);
    if (!core::GfxLoader::getAnimationGfx(page, false)) core::GfxLoader::start();
}

// Creates a puppet for a box and a sprite for any other kind. False means that no definition or
// picture was found, and show() then gives up the flight.
bool FlyingResource::makeIcon() {
    GuiRequirements* bag = modules();
    game::DefinitionsSystem* definitions = bag != nullptr ? bag->definitionsSystem() : nullptr;
    if (definitions == nullptr) return false;
    core::iRenderSystem& render = *bag->renderSystem();
    const double assetsScale = bag->screen()->assetsScale();

    if (m_id == KIND_BOX) {
        auto box = definitions->boxDefinitions()->get(m_id_box);
        if (!box) return false;
        m_puppet = render.createPuppet();
        // With no page claimed the puppet stays without art, but the flight goes on and the box is
        // still credited.
        if (m_boxGrade != 0) {
            TreasureBox::load(*m_puppet, m_boxGrade);
            m_puppet->setState(BOX_STATE, false);
            m_puppet->playAnimation();
        }
        m_puppet->setScale(assetsScale, assetsScale);
        add(m_puppet.get());
        return true;
    }

    std::shared_ptr<game::AssetDefinition> asset;
    if (m_id == KIND_POWER_UP) {
        if (auto powerUp = definitions->powerUpsDefinitions()->get(m_id_power_up)) asset = powerUp->asset;
    } else if (auto reward = definitions->rewardDefinitions()->get(m_id)) {
        asset = reward->asset();
    }
    if (!asset) return false;
    m_sprite = render.createSprite();
    m_sprite->initialize(asset->file);
    const double scale = assetsScale * artScale(*asset);
    m_sprite->setScale(scale, scale);
    m_sprite->setMouseEnabled(true);
    // Only sprites listen for a tap; a box's puppet makes its whole flight.
    if (core::MouseSignal* down = m_sprite->signalOnMouseDown()) down->add(this, &FlyingResource::onTap);
    add(m_sprite.get());
    return true;
}

void FlyingResource::show() {
    // This path does not dispatch onEndCallback, so an owner that waits for it gets no call for an
    // unknown id.
    if (!makeIcon()) {
        // Nothing to show, credit or wait for: the flight ends here.
        core::Debug::error("[Flyi] FlyingResource: no definition for kind " + std::to_string(m_id) + " (box " +
                           std::to_string(m_id_box) + ", power-up " + std::to_string(m_id_power_up) + ")");
        destroy();
        return;
    }
    // Not null here: makeIcon() succeeds only when the modules and their definitions exist.
    GuiRequirements* bag = modules();
    setPosition(m_startX, m_startY);
    setAlpha(0);
    m_lbl = base::makeOwned<core::Label>();
    m_lbl->init(0, 0, container(), std::to_string(m_cnt), bag->renderSystem());
    // The font size comes before the position, which is worked out from the label's height.
    m_lbl->setFontSize(COUNT_FONT_SIZE);
    m_lbl->setPosition(COUNT_X, m_lbl->height() / 2.0);
    m_lbl->setVisible(m_showCount);

    auto* self = static_cast<core::GuiElement*>(this);
    // Crediting has a timer of its own, so a tap that sends the icon home early does not skip it.
    // After a tap at 0.1 s the credit is still due at 0.25 s, before the icon is due home at 0.35
    // s.
    addActuator(LEG_S)->onComplete(this, &FlyingResource::credit);
    addActuator(LEG_S, self,
                {base::prop(&core::GuiElement::y, &core::GuiElement::setY, m_targetY),
                 base::prop(&core::GuiElement::alpha, &core::GuiElement::setAlpha, 1.0)})
        ->ease(base::ease::backOut(POP_OVERSHOOT));
    // x and y move in separate tweens because only y and alpha use the overshooting ease.
    addActuator(LEG_S, self, {base::prop(&core::GuiElement::x, &core::GuiElement::setX, m_targetX)})
        ->onComplete(this, &FlyingResource::startEnding);
}

void FlyingResource::onTap() { startEnding(); }

void FlyingResource::credit() {
    if (m_credited) return;
    // Set before the progress and the listeners are called, so a call made from within them cannot
    // credit twice.
    m_credited = true;
    GuiRequirements* bag = modules();
    game::Progress* progress = bag != nullptr ? bag->progress() : nullptr;
    if (add_reward && progress != nullptr) {
        if (m_id == KIND_BOX) {
            progress->resources().addBox(m_id_box, m_cnt, false, m_reason);
        } else if (m_id == KIND_POWER_UP) {
            progress->powerUps().addPowerUp(m_id_power_up, m_cnt, false, m_reason);
        } else {
            progress->resources().addResource(m_id, m_cnt, m_reason);
        }
    }
    // Dispatched even when add_reward is off or there is no progress.
    onEndCallback.dispatch(m_id, m_cnt, m_id_box, m_id_power_up);
}

void FlyingResource::startEnding() {
    // Both a tap and the end of the pop-out lead here; the first one starts the way home and the
    // other does nothing.
    if (m_ending) return;
    m_ending = true;
    addActuator(LEG_S, static_cast<core::GuiElement*>(this),
                {base::prop(&core::GuiElement::x, &core::GuiElement::setX, m_endX),
                 base::prop(&core::GuiElement::y, &core::GuiElement::setY, m_endY)})
        ->onComplete(this, &FlyingResource::onHome);
}

void FlyingResource::onUpdate(int p_milliseconds) {
    if (m_destroyed) return;
    QMGuiElement::onUpdate(p_milliseconds);
    // onHome() only sets the flag, so the element is not torn down inside its own tween's callback
    // but after the base update has returned.
    if (m_readyToDestroy) destroy();
}

void FlyingResource::_destroy() {
    if (GuiRequirements* bag = modules(); bag != nullptr && m_registered && bag->renderSystem() != nullptr) {
        bag->renderSystem()->removeFromUpdate(this, &FlyingResource::onUpdate);
    }
    m_lbl = nullptr;
    m_sprite = nullptr;
    // The puppet goes before the claim on the page it draws from is given up.
    m_puppet = nullptr;
    if (m_boxGrade != 0) core::GfxLoader::unLoadAnimationGfx(TreasureBox::page(m_boxGrade));
    QMGuiElement::_destroy();
}

}  // namespace gui
