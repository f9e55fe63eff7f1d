/*
 * Assembles a stretched strip, a plus button and a text, and turns taps on the strip or on the
 * button into the same signalOnClick, so a listener needs one connection. Horizontal positions
 * count from the bar's middle and vertical ones from its top. The text stays empty until localize
 * runs.
 */
#include "gui/popups/container/PaymentButtonMore.h"

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"

namespace gui {

PaymentButtonMore::PaymentButtonMore(core::iGuiModules* p_modules, core::iDisplayObject* p_parent)
    : QMGuiElement(p_modules, WIDTH, HEIGHT) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    auto bar = base::makeOwned<BlueBox>(m_modules, true, HEIGHT, true);
    bar->init();
    // Only the width is stretched: a strip 95 wide gets 285 / 95 = 3. The floor of 1 keeps a strip
    // without width from dividing by zero.
    bar->setScale(WIDTH / std::max(1.0, bar->width()), 1);
    bar->setPosition(0, 0);
    bar->addToContainer(m_container.get());
    bar->mouseEnabled(true);
    bar->signalOnMouseClick.add(this, &PaymentButtonMore::onClick);
    m_bar = addElement(std::move(bar));

    m_button = addButton("more", PLUS_FACE, m_container.get());
    m_button->setFaceScale(scale, scale);
    m_button->setPosition(WIDTH / 2 - BUTTON_RIGHT, HEIGHT / 2);
    m_button->signalOnMouseClick.add(this, &PaymentButtonMore::onButton);
    m_plus = render->createSprite();
    m_plus->initialize(PLUS_ICON);
    m_plus->setScale(scale * 1.4, scale * 1.4);
    if (m_button->faceContainer() != nullptr) m_plus->addToContainer(m_button->faceContainer());

    m_text = addLabel("text");
    m_text->setFontSize(TEXT_FONT_SIZE);
    m_text->setTextAlign(core::ShadowLabel::TEXT_ALIGN_CENTER);
    m_text->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_MIDDLE);
    // The text's centre moves left by the button's inset, 24, to leave room for the button.
    m_text->setPosition(-BUTTON_RIGHT, HEIGHT / 2);
    m_text->addToContainer(m_container.get());
    if (p_parent != nullptr) addToContainer(p_parent);
}

void PaymentButtonMore::localize() {
    // The label is missing when the constructor returned early for want of a renderer.
    if (m_text != nullptr) m_text->setText(core::LocalizationSystem::trans(TEXT));
}

void PaymentButtonMore::_destroy() {
    m_plus = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
