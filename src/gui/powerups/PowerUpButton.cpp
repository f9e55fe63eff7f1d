/*
 * Draws one power-up as an animated clip with a stock count or a plus icon, and passes mouse
 * events on as signals carrying the power-up's id. Stock changes are subscribed to in the
 * constructor, but they are ignored until loadGraphics has created the parts to update. Selection
 * and the one-shot animations both drive the same clip state, so each has to deal with an end
 * callback the other may have left.
 */
#include "gui/powerups/PowerUpButton.h"

#include "core/GfxLoader.h"
#include "core/render/CoreScreen.h"
#include "core/render/Filters.h"
#include "core/render/iRenderSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "gui/FontColor.h"

namespace gui {

PowerUpButton::PowerUpButton(int p_id, core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height), m_id(p_id) {
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        bag->progress()->powerUps().signalOnChange.add(this, &PowerUpButton::onStockChange);
    }
}

void PowerUpButton::loadGraphics(const std::string& p_clipId, const std::optional<std::string>& p_atlas,
                                 const std::optional<std::string>& p_json, double p_x, double p_y) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr || m_destroyed) return;
    const double assets = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 0.5;
    setPosition(p_x, p_y);

    m_clip = render->createPuppet();
    m_clip->load(p_clipId, p_atlas, core::GfxLoader::getAnimationGfx("POWERUPS/" + p_clipId + "/" + p_clipId), p_json);
    m_clip->setState(IDLE, true);
    m_clip->playAnimation();
    m_clip->setScale(assets, assets);
    m_clip->setPosition(0, 0);
    m_clip->addToContainer(m_container.get());
    m_clip->setMouseEnabled(true);
    if (core::MouseSignal* click = m_clip->signalOnMouseClick()) click->add(this, &PowerUpButton::onClipClick);
    if (core::MouseSignal* down = m_clip->signalOnMouseDown()) down->add(this, &PowerUpButton::onClipDown);

    m_labelShadow = base::makeOwned<core::Label>();
    m_labelShadow->init(COUNT_X + COUNT_SHADOW_OFFSET, COUNT_Y + COUNT_SHADOW_OFFSET, m_container.get(), "0", render);
    m_labelShadow->setFontSize(COUNT_FONT_SIZE);
    m_labelShadow->setColor(FontColor::SHADOW);
    // Both texts start hidden, so the initial "0" stays unseen until refreshStock finds a stock to
    // show.
    m_labelShadow->setVisible(false);
    m_label = base::makeOwned<core::Label>();
    m_label->init(COUNT_X, COUNT_Y, m_container.get(), "0", render);
    m_label->setFontSize(COUNT_FONT_SIZE);
    m_label->setVisible(false);

    m_plus = render->createSprite();
    m_plus->initialize(std::string(PLUS));
    m_plus->setScale(assets, assets);
    m_plus->setPosition(PLUS_X, PLUS_Y);
    m_plus->addToContainer(m_container.get());
    m_built = true;
    // Reads the stock once now, since changes signalled before m_built was set were dropped.
    refreshStock();
}

void PowerUpButton::onStockChange(int p_id) {
    // The signal reports changes of other power-ups too, so the id is compared first.
    if (p_id != m_id || !m_built) return;
    refreshStock();
}

void PowerUpButton::refreshStock() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || !m_label) return;
    const int stock = bag->progress()->powerUps().getPowerUpAmount(m_id);
    const bool owned = stock != 0;
    m_label->setText(std::to_string(stock));
    // The text has to be set before its width is read. A count 10 wide starts at 13 - 10 / 2 = 8,
    // with its shadow at 9, so one digit or several stay centred on the same spot.
    m_label->setX(COUNT_CENTRE_X - m_label->width() / 2.0);
    m_labelShadow->setText(m_label->text());
    m_labelShadow->setX(m_label->x() + COUNT_SHADOW_OFFSET);
    m_label->setVisible(owned);
    m_labelShadow->setVisible(owned);
    m_plus->setVisible(!owned);
}

void PowerUpButton::onClipClick(const core::MouseEvent&) { signalOnMouseClick.dispatch(m_id); }

void PowerUpButton::onClipDown(const core::MouseEvent&) { signalOnMouseDown.dispatch(m_id); }

void PowerUpButton::setSelected(bool p_selected) {
    // Repeating the current value must not restart the animation or cancel a running jump or
    // taunt.
    if (p_selected == m_selected) return;
    m_selected = p_selected;
    if (!m_clip) return;
    // Drops the return to idle that an unfinished one-shot left behind, so that selection alone
    // decides the state from here.
    m_clip->removeEndCallback();
    if (m_selected) {
        m_clip->setState(TAP, false);
    } else {
        m_clip->setState(IDLE, true);
    }
}

// Changes only the flag and the clip's colours. The button goes on dispatching clicks and presses
// while off, and the panel decides from enabled() which of them to pass on.
void PowerUpButton::setEnabled(bool p_enabled) {
    m_enabled = p_enabled;
    if (!m_clip) return;
    if (m_enabled) {
        m_clip->resetFilter();
    } else {
        m_clip->setFilter(core::desaturateFilter());
    }
}

std::string PowerUpButton::state() const { return m_clip ? m_clip->state() : std::string(); }

void PowerUpButton::showJump() { playOnce(JUMP); }

void PowerUpButton::showTaunt() { playOnce(TAUNT); }

void PowerUpButton::playOnce(const std::string& p_state) {
    if (!m_clip || m_destroyed) return;
    m_clip->setState(p_state, false);
    // The state name is captured by value because showJump and showTaunt pass a temporary string
    // that is gone before the animation ends.
    m_clip->addOnEndCallback(this, [p_state](core::iPuppet& p_clip) {
        // The clip may have moved on since this one-shot began. A taunt's callback that runs while
        // the clip is in the jump state leaves it alone rather than cutting the jump short.
        if (p_clip.state() != p_state) return;
        p_clip.removeEndCallback();
        p_clip.setState(IDLE, true);
    });
}

void PowerUpButton::_destroy() {
    // The progress may have gone first (an application teardown): its parts are gone then.
    if (GuiRequirements* bag = modules();
        bag != nullptr && bag->progress() != nullptr && !bag->progress()->isDestroyed()) {
        bag->progress()->powerUps().signalOnChange.remove(this, &PowerUpButton::onStockChange);
    }
    m_plus = nullptr;
    m_label = nullptr;
    m_labelShadow = nullptr;
    // The callback is taken off while the clip is still held, and the base class is torn down only
    // after the button's own parts.
    if (m_clip) m_clip->removeEndCallback();
    m_clip = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
