/*
 * Lays out a bar of two mirrored halves, a button near its left end and a caption in the space
 * that remains. Each place is computed from the one before, so the bar comes first, then the
 * button, then the caption. Clicks are only passed on; setActive alone changes the mark.
 */
#include "gui/components/NotificationButton.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

NotificationButton::NotificationButton(core::iGuiModules* p_modules) : QMGuiElement(p_modules) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    // Takes the x scale separately so that a negative value can mirror a sprite.
    auto sprite = [&](const char* p_texture, double p_scaleX, double p_scale, core::iDisplayObject* p_parent) {
        base::Owned<core::iSprite> made = render->createSprite();
        made->initialize(std::string(p_texture));
        made->setScale(p_scaleX, p_scale);
        made->addToContainer(p_parent);
        return made;
    };
    // Two halves meeting at the middle, the right one mirrored.
    m_barLeftHalf = sprite(BAR, scale, scale, m_container.get());
    m_barRightHalf = sprite(BAR, -scale, scale, m_container.get());
    // With halves 100 wide, the left one is centred at -49 and covers -99 to 1, the right one
    // covers -1 to 99, and the bar's left end is -99.
    const double half = m_barLeftHalf->width();
    m_barLeftHalf->setPosition(-half / 2 + BAR_OVERLAP, 0);
    m_barRightHalf->setPosition(half / 2 - BAR_OVERLAP, 0);
    m_barLeft = -half + BAR_OVERLAP;

    m_button = addButton("notifications", FACE);
    m_button->setFaceScale(scale, scale);
    // Continuing with a bar left end of -99, a button 40 wide is centred at -99 + 14 + 20 = -65.
    m_button->setPosition(m_barLeft + BUTTON_INSET + m_button->width() / 2, 0);
    m_iconOn = sprite(ICON_ON, scale, scale, m_button->faceContainer());
    m_iconOff = sprite(ICON_OFF, scale, scale, m_button->faceContainer());
    m_button->signalOnMouseClick.add(this, &NotificationButton::onClick);

    m_caption = base::makeOwned<core::Label>();
    m_caption->init(0, 0, m_container.get(), "", render);
    m_caption->setFontSize(CAPTION_FONT_SIZE);
    m_caption->setColor(FontColor::TEXT);
    setActive(true);
    // Named with its class because virtual dispatch in a constructor would not reach a subclass's
    // version anyway. It needs the caption and the placed button.
    NotificationButton::localize();
}

void NotificationButton::setActive(bool p_active) {
    if (m_iconOn) m_iconOn->setVisible(p_active);
    if (m_iconOff) m_iconOff->setVisible(!p_active);
}

void NotificationButton::localize() {
    if (!m_caption) return;
    // The plain text is stored first; placeCaption then reads it back and sets it again, wrapped.
    m_caption->setText(core::LocalizationSystem::trans(CAPTION));
    placeCaption();
}

void NotificationButton::placeCaption() {
    if (!m_caption || m_button == nullptr) return;
    // With the button at -65 and 40 wide, the caption starts at -65 + 20 + 6 = -39, and with the
    // bar ending at 99 it has 99 - 6 + 39 = 132 to wrap in.
    const double left = m_button->x() + m_button->width() / 2 + CAPTION_PADDING;
    const int room = static_cast<int>(barRight() - CAPTION_PADDING - left);
    const int height = core::Label::setText(m_caption->text(), room, *m_caption);
    m_caption->setPosition(left, -height / 2.0);
}

void NotificationButton::onClick() { signalOnMouseClick.dispatch(); }

void NotificationButton::_destroy() {
    // The icons sit in the button's face container, so they go before destroyChildren runs.
    m_iconOn = nullptr;
    m_iconOff = nullptr;
    m_caption = nullptr;
    destroyChildren();
    m_barLeftHalf = nullptr;
    m_barRightHalf = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
