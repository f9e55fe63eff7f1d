/*
 * Combines a button face, a caption, a price and a gem under one container that the owner
 * positions as a unit. The locked flag drives both the look and the clicks: setLocked() changes it
 * and localize() picks the caption from it. A click while unlocked sends the data given at
 * construction through signalOnBuy; the button neither checks nor takes gems.
 */
#include "gui/popups/buy_box_popup/ButtonBuy.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"
#include "gui/GuiRequirements.h"

namespace gui {

ButtonBuy::ButtonBuy(GuiRequirements& p_modules, std::any p_data) : m_data(std::move(p_data)) {
    core::iRenderSystem* render = p_modules.renderSystem();
    // Without a renderer none of the parts exist; the other methods test for that, report a size
    // of 0 or do nothing.
    if (render == nullptr) return;
    const double art = p_modules.screen() != nullptr ? p_modules.screen()->assetsScale() : 1;
    m_container = render->createContainer();
    m_button = base::makeOwned<core::Button>(&p_modules);
    m_button->setName("buy");
    m_button->initButton(m_container.get(), FACE, render, p_modules.soundSystem());
    m_button->setFaceScale(art, art);
    m_button->signalOnMouseClick.add(this, &ButtonBuy::onClick);
    m_button->setSize(m_button->faceWidth(), m_button->faceHeight());
    m_button->setLabel();
    m_button->setFontSize(CAPTION_FONT_SIZE);

    m_gem = render->createSprite();
    m_gem->initialize(std::string(GEM));
    m_gem->setScale(art * GEM_SCALE, art * GEM_SCALE);
    m_gem->addToContainer(m_container.get());
    m_price = base::makeOwned<core::Label>();
    m_price->init(0, 0, m_container.get(), "???", render);
    m_price->setFontSize(PRICE_FONT_SIZE);
    m_price->setColor(FontColor::BUTTON_TEXT);
    placePrice();
    localize();
}

void ButtonBuy::setPrice(const std::string& p_text) {
    if (!m_price) return;
    m_price->setText(p_text);
    placePrice();
}

// Lays out from right to left, so a longer price grows towards the caption and the gem stays put.
// With a face 200 wide, a gem 30 wide and a price 40 wide, the gem's centre is at 100 - 24 = 76
// and the price starts at 76 - 15 - 4 - 40 = 17. It has to run again whenever the price text
// changes.
void ButtonBuy::placePrice() {
    if (!m_price || !m_gem || !m_button) return;
    const double gemX = m_button->faceWidth() / 2.0 - GEM_RIGHT;
    m_gem->setPosition(gemX, 0);
    m_price->setPosition(gemX - m_gem->width() / 2.0 - PRICE_GAP - m_price->width(), -m_price->height() / 2.0);
}

void ButtonBuy::setLocked(bool p_locked) {
    // The flag is stored even when there is no button, and before localize(), which reads it to
    // choose the caption.
    m_locked = p_locked;
    if (!m_button) return;
    m_button->setEnabled(!p_locked);
    m_gem->setVisible(!p_locked);
    m_price->setVisible(!p_locked);
    localize();
}

void ButtonBuy::localize() {
    if (!m_button) return;
    m_button->setText(core::LocalizationSystem::trans(m_locked ? "main483" : "main484"));
    // The caption moves left to leave space for the price; locked, the price and gem are hidden
    // and it returns to the centre.
    m_button->setLabelOffsetX(m_locked ? 0 : -static_cast<int>(CAPTION_SHIFT));
}

double ButtonBuy::width() const { return m_button ? m_button->faceWidth() : 0; }
double ButtonBuy::height() const { return m_button ? m_button->faceHeight() : 0; }

void ButtonBuy::setPosition(double p_x, double p_y) {
    if (m_container) m_container->setPosition(p_x, p_y);
}

void ButtonBuy::addToContainer(core::iDisplayObject* p_parent) {
    if (m_container && p_parent != nullptr) p_parent->add(m_container.get());
}

void ButtonBuy::onClick(core::Button*) {
    // The flag is tested here as well, so a click that still arrives while locked buys nothing.
    if (!m_locked) signalOnBuy.dispatch(m_data);
}

void ButtonBuy::_destroy() {
    m_price = nullptr;
    m_gem = nullptr;
    m_button = nullptr;
    // The container goes last because the other parts were added to it.
    m_container = nullptr;
}

}  // namespace gui
