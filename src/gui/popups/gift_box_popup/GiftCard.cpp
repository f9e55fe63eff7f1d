/*
 * Builds one gift tile, writes the line for a gift on it and reports taps. The constructor makes
 * the face button, the icon and the label; setData stores the list index and the line, and onClick
 * sends the index stored last. Without a render system the tile stays empty, though setData still
 * records the index.
 */
#include "gui/popups/gift_box_popup/GiftCard.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/ConfigDefinition.h"
#include "gui/FontColor.h"
#include "gui/popups/gift_box_popup/Gift.h"

namespace gui {

GiftCard::GiftCard(core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height), m_cardWidth(p_width), m_cardHeight(p_height) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;

    m_button = addButton("gift", FACE);
    // Back to scale 1 before measuring, as the factors below are taken from the picture's own
    // size: a face 200 wide on a card 404 wide gets (404 - 4) / 200 = 2. A face without a size
    // keeps scale 1, which avoids dividing by zero.
    m_button->setFaceScale(1, 1);
    if (m_button->faceWidth() > 0 && m_button->faceHeight() > 0) {
        m_button->setFaceScale((p_width - FACE_MARGIN) / m_button->faceWidth(),
                               (p_height - FACE_MARGIN) / m_button->faceHeight());
    }
    m_button->setSize(p_width, p_height);
    m_button->setPosition(p_width / 2, p_height / 2);
    m_button->scaleEffect = false;
    m_button->signalOnMouseClick.add(this, &GiftCard::onClick);

    // The icon keeps its drawn size, but never outgrows the card.
    m_icon = render->createSprite();
    m_icon->initialize(std::string(ICON));
    const double assets = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 0.5;
    m_icon->setScale(1, 1);
    // Also measured at scale 1. An icon 120 high on a card 68 high may take (68 - 8) / 120 = 0.5
    // at most, even if the assets scale is 0.8.
    const double scale =
        m_icon->height() > 0 ? std::min(assets, (p_height - 2 * FACE_MARGIN) / m_icon->height()) : assets;
    m_icon->setScale(scale, scale);
    // The width is read after scaling, so the icon's left edge lies FACE_MARGIN inside the card.
    m_icon->setPosition(FACE_MARGIN + m_icon->width() / 2.0, p_height / 2);
    m_icon->addToContainer(m_container.get());

    m_text = base::makeOwned<core::Label>();
    m_text->init(0, 0, m_container.get(), "", render);
    m_text->setFontSize(FONT_SIZE);
    m_text->setColor(FontColor::DIALOG);
    m_text->hAlignRight();
}

std::string GiftCard::lineFor(const std::string& p_type, const std::string& p_name) const {
    using core::LocalizationSystem;
    if (p_type == Gift::TYPE_FRIEND) return LocalizationSystem::trans(TEXT_FRIEND, {p_name});
    if (p_type == Gift::TYPE_FB_REWARD) {
        return LocalizationSystem::trans(TEXT_FB_REWARD, {std::to_string(game::ConfigDefinition::FB_REWARD)});
    }
    if (p_type != Gift::TYPE_INVITE) return "";
    const Gift::InviteReward reward = Gift::inviteReward(modules());
    return LocalizationSystem::trans(TEXT_INVITE, {reward.count, reward.name, p_name});
}

void GiftCard::setData(int p_index, const std::string& p_type, const std::string& p_name) {
    m_index = p_index;
    if (!m_text) return;
    // Cut with the UTF-8 helper, since a cut by bytes could split a character in a name that is
    // not plain ASCII.
    const std::string text = lineFor(p_type, base::utf8::substr(p_name, 0, NAME_LENGTH));
    const double iconWidth = m_icon ? m_icon->width() : 0;
    // For a card 400 wide with an icon 60 wide, room is 400 - 30 - 40 = 330. The label then starts
    // at 400 - 10 - 330 = 60 and its right edge lies at 390.
    const int room = base::truncate(m_cardWidth - iconWidth / 2 - TEXT_ROOM);
    core::Label::setText(text, room, *m_text);
    // Comes after setText, because the height used for centring depends on how the line wrapped.
    m_text->setPosition(m_cardWidth - TEXT_RIGHT - room, (m_cardHeight - m_text->height()) / 2);
}

void GiftCard::onClick(core::Button*) { signalOnCollect.dispatch(m_index); }

void GiftCard::_destroy() {
    m_text = nullptr;
    m_icon = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
