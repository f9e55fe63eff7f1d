/*
 * Shows one collection card large, with its number in the set, its name and a description, or a
 * lock in place of the picture if the player does not own it. _init creates both looks in the same
 * spot, and show picks one by visibility and writes the matching description. _init must therefore
 * run before show, and a later show picks up a card gained in the meantime.
 */
#include "gui/popups/CardDetail.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FontColor.h"

namespace gui {

using core::LocalizationSystem;

CardDetail::CardDetail(GuiRequirements* p_modules, double p_width, double p_height,
                       std::shared_ptr<game::CardDefinition> p_card, std::shared_ptr<game::CardSetDefinition> p_set,
                       int p_cardsInSet)
    : QMGuiElement(p_modules, p_width, p_height),
      m_card(std::move(p_card)),
      m_set(std::move(p_set)),
      m_cardsInSet(p_cardsInSet) {}

void CardDetail::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = modules()->renderSystem();
    const double art = modules()->screen()->assetsScale();
    const double middle = m_width / 2;
    auto sprite = [&](const std::optional<std::string>& p_texture, double p_scale) {
        auto made = render->createSprite();
        made->initialize(p_texture);
        made->setScale(p_scale, p_scale);
        made->setPosition(middle, CARD_Y);
        made->addToContainer(m_container.get());
        return made;
    };
    // The lock lies lowest, the frame over the picture.
    m_lock = sprite(LOCK, art * FRAME_SCALE);
    const bool pictured = m_card && m_card->asset && !m_card->asset->file.empty();
    // A scale of 0 in the definition counts as not set and becomes 1. A card without a picture
    // file still gets a sprite, with no texture, so show can switch it like the others.
    const double pictureScale = pictured ? art * (m_card->asset->scale != 0 ? m_card->asset->scale : 1) : 1;
    m_picture = sprite(pictured ? std::optional<std::string>(m_card->asset->file) : std::nullopt, pictureScale);
    m_picture->setY(CARD_Y - 22);
    m_frame = sprite(FRAME, art * FRAME_SCALE);

    m_position = base::makeOwned<core::Label>();
    m_position->init(0, 0, m_container.get(), "", render);
    m_position->setFontSize(POSITION_FONT_SIZE);
    m_position->setColor(FontColor::ON_PALE);
    m_position->setText(std::to_string(m_card ? m_card->order : 0) + "/" + std::to_string(m_cardsInSet) + " ");
    // Labels are placed by their left edge, so half the width is taken off to centre them. The
    // width is read after the text is set.
    m_position->setPosition(middle - m_position->width() / 2.0, POSITION_Y);

    m_name = base::makeOwned<core::Label>();
    m_name->init(0, 0, m_container.get(), "", render);
    m_name->setFontSize(NAME_FONT_SIZE);
    // Dark: it stands on the card's white window.
    m_name->setColor(FontColor::ON_PALE);
    m_name->setText(m_card ? LocalizationSystem::trans(m_card->name) : std::string());
    // A long name shrinks to stay inside the frame.
    for (double size = NAME_FONT_SIZE; size > MIN_NAME_FONT_SIZE && m_name->width() > m_frame->width() - NAME_MARGIN;
         size -= NAME_FONT_STEP) {
        m_name->setFontSize(size);
    }
    // Height and width are read after the shrinking, so the name's lower edge keeps the same
    // distance from the frame's bottom at any font size.
    m_name->setPosition(middle - m_name->width() / 2.0,
                        CARD_Y + m_frame->height() / 2.0 - NAME_RAISE - m_name->height());

    m_description = base::makeOwned<core::Label>();
    m_description->init(0, 0, m_container.get(), "", render);
    m_description->setFontSize(DESCRIPTION_FONT_SIZE);
    m_description->setColor(FontColor::ON_PALE);
}

void CardDetail::show(int, double p_x, double p_y) {
    setPosition(p_x, p_y);
    const game::Progress* progress = modules()->progress();
    // Asked anew at each call. The lock and the other three parts are never visible together,
    // while the position label stays in both cases.
    m_owned = m_card && progress->cards().hasCard(m_card->id_def());
    m_lock->setVisible(!m_owned);
    m_frame->setVisible(m_owned);
    m_picture->setVisible(m_owned);
    m_name->setVisible(m_owned);
    // The missing card is tested first, because it also counts as not owned and the last branch
    // reads the card's level.
    const std::string text = !m_card   ? std::string()
                             : m_owned ? LocalizationSystem::trans(m_card->desc)
                                       : LocalizationSystem::trans(LOCKED_TEXT, {std::to_string(m_card->level)});
    core::Label::setText(text, DESCRIPTION_WRAP, *m_description);
    // Placed after the text is wrapped, as centring needs the final width.
    m_description->setPosition(m_width / 2 - m_description->width() / 2.0, CARD_Y + m_frame->height() / 2.0 + 12);
}

void CardDetail::_destroy() {
    // The sprites and labels hang in the element's container, so they are let go before the base
    // class tears down.
    m_lock = nullptr;
    m_picture = nullptr;
    m_frame = nullptr;
    m_position = nullptr;
    m_name = nullptr;
    m_description = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
