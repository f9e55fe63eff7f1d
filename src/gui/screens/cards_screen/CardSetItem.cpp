/*
 * Counts a set's cards once, builds the tile's sprites, and derives the tile's look from the
 * player's progress each time it is shown. The constructor fixes the total, _init creates the
 * parts and show fills them in, so show must come after _init. The bar, icon, text and mark all
 * follow from one pass over the card definitions. A press and release on the picture become a tap
 * only if the pointer hardly moved, and the tap reports the set together with the mark's state.
 */
#include "gui/screens/cards_screen/CardSetItem.h"

#include <cmath>

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"

namespace gui {

// The total stays 0 when the set or the definitions are absent, and a tile with a total of 0 does
// not answer taps.
CardSetItem::CardSetItem(GuiRequirements* p_modules, std::shared_ptr<game::CardSetDefinition> p_set, double p_width,
                         double p_height)
    : QMGuiElement(p_modules), m_set(std::move(p_set)), m_tileWidth(p_width), m_tileHeight(p_height) {
    if (m_set && p_modules != nullptr && p_modules->definitionsSystem() != nullptr) {
        for (const auto& card : p_modules->definitionsSystem()->cardDefinitions()->all()) {
            if (card->id_card_set == m_set->id_def()) ++m_cardCount;
        }
    }
}

void CardSetItem::_init() {
    QMGuiElement::_init();
    core::iRenderSystem* render = modules()->renderSystem();
    const double art = modules()->screen()->assetsScale();
    m_picture = render->createSprite();
    m_picture->initialize(std::nullopt);
    m_picture->addToContainer(m_container.get());
    m_picture->setMouseEnabled(true);
    m_picture->signalOnMouseDown()->add(this, &CardSetItem::onPictureDown);
    m_picture->signalOnMouseUp()->add(this, &CardSetItem::onPictureUp);
    refreshTextures();

    m_bar = render->createSprite();
    m_bar->initialize(BAR_LOCKED);
    // The plain asset scale goes on first, because width() is then the bar's unstretched width,
    // which the next step divides by. With a tile of 196 and a bar of 93, the horizontal factor is
    // (196 - 10) / 93 = 2, while the height keeps the asset scale.
    m_bar->setScale(art, art);
    // A little narrower than the tile, so that the outer columns' bars keep off
    // the screen's edges, which their tiles reach on a 16:9 screen.
    if (m_bar->width() > 0) m_bar->setScale(art * (m_tileWidth - 2 * BAR_INSET) / m_bar->width(), art);
    m_bar->addToContainer(m_container.get());
    // Just under the picture.
    const double barY = (m_picture->height() > 0 ? m_picture->height() : m_tileWidth) + BAR_GAP + m_bar->height() / 2.0;
    // barY is the bar's centre: a picture 196 high gives 196 + 4 plus half the bar's height. The
    // tile width stands in for the height while the picture has none.
    m_bar->setPosition(m_tileWidth / 2, barY);
    m_icon = render->createSprite();
    m_icon->initialize(CARDS_ICON);
    m_icon->setScale(art * ICON_SCALE * 2, art * ICON_SCALE * 2);
    m_icon->setPosition(BAR_INSET + m_icon->width() / 2.0 + 2, barY);
    m_icon->addToContainer(m_container.get());
    m_info = base::makeOwned<core::Label>();
    m_info->init(0, 0, m_container.get(), "", render);
    m_info->setFontSize(INFO_FONT_SIZE);
    m_mark = render->createSprite();
    m_mark->initialize(DUE_MARK);
    m_mark->setScale(art * MARK_SCALE, art * MARK_SCALE);
    m_mark->addToContainer(m_container.get());
    m_mark->setMouseEnabled(false);
    m_mark->setVisible(false);
}

void CardSetItem::refreshTextures() {
    if (!m_picture || !m_set || !m_set->asset) return;
    m_picture->setTexture(m_set->asset->file);
    // Back to scale 1 before measuring, or a second call would measure the already fitted picture.
    // A texture 392 wide on a tile of 196 gets scale 0.5.
    m_picture->setScale(1, 1);
    const double natural = m_picture->width();
    const double scale = natural > 0 ? m_tileWidth / natural : 1;
    m_picture->setScale(scale, scale);
    const double pictureHeight = m_picture->height();
    m_picture->setPosition(m_tileWidth / 2, pictureHeight / 2.0);
}

void CardSetItem::show(double p_x, double p_y) {
    setPosition(p_x, p_y);
    const game::Progress* progress = modules()->progress();
    const int completed = progress->completed_level();
    m_ownedOrDue = 0;
    bool due = false;
    std::shared_ptr<game::CardDefinition> first;
    for (const auto& card : modules()->definitionsSystem()->cardDefinitions()->all()) {
        if (card->id_card_set != m_set->id_def()) continue;
        const bool owned = progress->cards().hasCard(card->id_def());
        // A card is due when the player has finished its level but does not have it yet.
        const bool isDue = !owned && card->level <= completed;
        // Due cards count as if already collected: 2 owned and 1 due out of 5 read "3/5".
        if (owned || isDue) ++m_ownedOrDue;
        due = due || isDue;
        if (card->order == 1) first = card;
    }
    m_mark->setVisible(due);
    // The set opens with its card of order 1. If that card's level is 8, the tile is locked at 7
    // completed levels and open at 8; a set without such a card stays locked.
    m_locked = !first || completed < first->level;
    m_bar->setTexture(m_locked ? BAR_LOCKED : BAR_OPEN);
    m_icon->setVisible(!m_locked);
    m_info->setVisible(first != nullptr);
    if (!first) {
        // Without an info text the mark stands at the bar's right end.
        m_mark->setPosition(m_tileWidth - BAR_INSET - m_mark->width() / 2.0, m_bar->y());
        return;
    }
    m_info->setText(m_locked ? core::LocalizationSystem::trans(LOCKED_TEXT, {std::to_string(first->level)})
                             : std::to_string(m_ownedOrDue) + "/" + std::to_string(m_cardCount));
    m_info->setPosition(m_tileWidth / 2 - m_info->width() / 2.0, m_bar->y() - m_info->height() / 2.0);
    // The mark hangs on the right end of the text, so the text must be set and placed first.
    m_mark->setPosition(m_info->x() + m_info->width() + m_mark->width() / 2.0, m_bar->y());
}

void CardSetItem::onPictureDown(const core::MouseEvent& p_event) { m_down = {p_event.x, p_event.y}; }

void CardSetItem::onPictureUp(const core::MouseEvent& p_event) {
    // A release counts only after a press on this same picture, and each press is used up by one
    // release.
    if (!m_down) return;
    const auto [x, y] = *m_down;
    m_down.reset();
    const double dpi = modules() != nullptr ? modules()->screen()->dpi() : POINTS_PER_INCH;
    // The tolerance grows with the screen's density: 5 points are 10 units at 144 dpi. Reaching it
    // on either axis makes the gesture a drag, which leaves the tile closed.
    const double slop = SLOP_POINTS * dpi / POINTS_PER_INCH;
    if (m_cardCount == 0 || std::abs(p_event.x - x) >= slop || std::abs(p_event.y - y) >= slop) return;
    // Read before the mark is hidden, since flagged() looks at the mark's visibility and would
    // otherwise report false.
    const bool wasFlagged = flagged();
    m_mark->setVisible(false);
    signalOnDetail.dispatch(m_set, wasFlagged);
}

// The parts go before the base class cleans up, because they were added to the container it
// provides.
void CardSetItem::_destroy() {
    m_picture = nullptr;
    m_bar = nullptr;
    m_icon = nullptr;
    m_info = nullptr;
    m_mark = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
