/*
 * Shows one card category as a titled grid of card set tiles. The constructor makes the container
 * and an empty title with its shadow, show builds the tiles on first use and places them on each
 * call, and localize fills in and centres the title. Until localize runs the title stays blank.
 */
#include "gui/screens/cards_screen/CardCategoryItem.h"

#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"

namespace gui {

CardCategoryItem::CardCategoryItem(GuiRequirements* p_modules, std::shared_ptr<game::CardCategoryDefinition> p_category,
                                   double p_tileWidth, double p_screenHeight)
    : m_modules(p_modules),
      m_category(std::move(p_category)),
      m_tileWidth(p_tileWidth),
      m_tileHeight(p_screenHeight * TILE_HEIGHT_SHARE) {
    // Neither the modules nor the render system is checked, so both must exist before an item is
    // made.
    core::iRenderSystem* render = m_modules->renderSystem();
    m_container = render->createContainer();
    // Made before the title so that the shadow lies beneath it.
    m_titleShadow = base::makeOwned<core::Label>();
    m_titleShadow->init(0, 0, m_container.get(), "", render);
    m_titleShadow->setFontSize(TITLE_FONT_SIZE);
    m_titleShadow->setColor(SHADOW_COLOUR);
    m_title = base::makeOwned<core::Label>();
    m_title->init(0, 0, m_container.get(), "", render);
    m_title->setFontSize(TITLE_FONT_SIZE);
}

void CardCategoryItem::show(double p_screenWidth, double p_columnWidth, double p_tileWidth, double p_screenHeight) {
    // Tiles are built once and reused on later calls. A category without matching sets leaves the
    // list empty, so the definitions are searched again next time; without a category nothing is
    // built.
    if (m_tiles.empty() && m_category) {
        for (const auto& set : m_modules->definitionsSystem()->cardSetDefinitions()->all()) {
            if (set->id_card_category != m_category->id_def()) continue;
            // Tiles are built with the size worked out in the constructor, while the spacing below
            // follows the arguments of this call.
            auto tile = base::makeOwned<CardSetItem>(m_modules, set, m_tileWidth, m_tileHeight);
            tile->init();
            tile->addToContainer(m_container.get());
            tile->signalOnDetail.add(this, &CardCategoryItem::onDetail);
            // m_cardItems borrows the tile in the same order as m_tiles, which owns it. The
            // pointer is taken before the move, which leaves tile empty.
            m_cardItems.push_back(tile.get());
            m_tiles.push_back(std::move(tile));
        }
    } else {
        // The cards atlas was unloaded while the collection was closed.
        for (CardSetItem* tile : m_cardItems) tile->refreshTextures();
    }
    // Centres the column block: a screen 480 wide with 400 of columns leaves 40 on the left.
    const double left = (p_screenWidth - p_columnWidth) / 2;
    for (std::size_t i = 0; i < m_cardItems.size(); ++i) {
        // The index fills a row from left to right before starting the next: with two columns,
        // index 3 lands in column 1 of row 1.
        const double column = static_cast<double>(i % COLUMNS);
        const double row = static_cast<double>(i / COLUMNS);
        m_cardItems.at(i)->show(left + column * (p_tileWidth + COLUMN_GAP),
                                FIRST_ROW_Y + row * (p_screenHeight * TILE_HEIGHT_SHARE + ROW_GAP));
    }
}

void CardCategoryItem::localize(double p_centerX, double p_top) {
    const std::string text = m_category ? core::LocalizationSystem::trans(m_category->name) : std::string();
    // Both labels get the text before anything is placed, because centring needs the new width.
    for (core::Label* label : {m_title.get(), m_titleShadow.get()}) label->setText(text);
    // A centre of 240 and a title 100 wide give x 190.
    m_title->setPosition(p_centerX - m_title->width() / 2.0, p_top);
    // Takes the title's x, so the shadow is offset downwards only; the title has to be placed
    // first.
    m_titleShadow->setPosition(m_title->x(), p_top + SHADOW_DROP);
}

void CardCategoryItem::_destroy() {
    // The tiles and titles hang in the page's container.
    m_tiles.clear();
    m_title = nullptr;
    m_titleShadow = nullptr;
    m_container = nullptr;
}

}  // namespace gui
