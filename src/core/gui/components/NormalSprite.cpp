/*
 * Wraps one render-system sprite as a GUI element and passes the sprite's pointer signals on as
 * the element's own. The sprite is made once, in the constructor, and hangs in the element's
 * container, so the size read from outside combines both scales. Without a render system there is
 * no sprite: sizes then read 0 and the setters skip their sprite work.
 */
#include "core/gui/components/NormalSprite.h"

#include <cmath>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace core {

NormalSprite::NormalSprite(iGuiModules* p_modules, const std::string& p_textureId) : GuiElement(p_modules) {
    iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_sprite = render->createSprite();
    m_sprite->initialize(p_textureId);
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    m_sprite->setScale(scale, scale);
    m_sprite->addToContainer(m_container.get());
}

void NormalSprite::_destroy() {
    // Once the sprite is dropped, the null checks in the other methods take over.
    m_sprite = nullptr;
    GuiElement::_destroy();
}

double NormalSprite::width() const {
    if (!m_sprite) return 0;
    return m_sprite->width() * std::abs(m_container ? m_container->scaleX() : 1);
}

double NormalSprite::height() const {
    if (!m_sprite) return 0;
    return m_sprite->height() * std::abs(m_container ? m_container->scaleY() : 1);
}

// The scale returns to 1 first, so an earlier stretch does not enter the measure. A picture 80
// wide in a container scaled 0.5 measures 40; asking for 100 sets 2.5, and width() then reads 80 *
// 2.5 * 0.5 = 100. A measure of 0 leaves the scale at 1 instead of dividing by zero.
void NormalSprite::setWidth(int p_width) {
    if (!m_sprite) return;
    m_sprite->setScaleX(1);
    const double natural = m_sprite->width() * std::abs(m_container ? m_container->scaleX() : 1);
    if (natural > 0) m_sprite->setScaleX(p_width / natural);
}

void NormalSprite::setHeight(double p_height) {
    if (!m_sprite) return;
    m_sprite->setScaleY(1);
    const double natural = m_sprite->height() * std::abs(m_container ? m_container->scaleY() : 1);
    if (natural > 0) m_sprite->setScaleY(p_height / natural);
}

void NormalSprite::setFilter(core::FilterPtr p_filter) {
    if (!m_sprite) return;
    if (p_filter) {
        m_sprite->setFilter(std::move(p_filter));
    } else {
        m_sprite->resetFilter();
    }
}

void NormalSprite::mouseEnabled(bool p_enabled) {
    if (m_sprite) {
        m_sprite->setMouseEnabled(p_enabled);
        MouseSignal* click = m_sprite->signalOnMouseClick();
        MouseSignal* down = m_sprite->signalOnMouseDown();
        MouseSignal* up = m_sprite->signalOnMouseUp();
        // The handlers come off whether input goes on or off, so a repeated call with true starts
        // from none connected.
        if (click != nullptr) click->remove(this, &NormalSprite::onSpriteClick);
        if (down != nullptr) down->remove(this, &NormalSprite::onSpriteDown);
        if (up != nullptr) up->remove(this, &NormalSprite::onSpriteUp);
        if (p_enabled) {
            if (click != nullptr) click->add(this, &NormalSprite::onSpriteClick);
            if (down != nullptr) down->add(this, &NormalSprite::onSpriteDown);
            if (up != nullptr) up->add(this, &NormalSprite::onSpriteUp);
        }
    }
    GuiElement::mouseEnabled(p_enabled);
}

void NormalSprite::onSpriteClick() { sOnMouseClick.dispatch(); }

void NormalSprite::onSpriteDown(const MouseEvent& p_event) { sOnMouseDown.dispatch(p_event.x, p_event.y); }

void NormalSprite::onSpriteUp(const MouseEvent& p_event) { sOnMouseUp.dispatch(p_event.x, p_event.y); }

}  // namespace core
