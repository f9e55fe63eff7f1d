// One page of the card collection: a category's title with its shadow and a
// tile for every card set of the category, three to a row.
#pragma once

#include <memory>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "core/render/iDisplayObject.h"
#include "gui/GuiRequirements.h"
#include "gui/screens/cards_screen/CardSetItem.h"

namespace game {
// Only shared pointers to this type appear here, so the declaration is enough for this header.
class CardCategoryDefinition;
}

namespace gui {

// The page builds its own container but leaves placing it to the owner: CardsScreen sets the
// container's x to the page number times the screen width and adds it to its strip.
class CardCategoryItem : public base::Object {
public:
    static constexpr double TITLE_FONT_SIZE = 1.6;
    static constexpr double SHADOW_DROP = 2;
    static constexpr double FIRST_ROW_Y = 100;
    static constexpr double COLUMN_GAP = 5;
    static constexpr double ROW_GAP = 10;
    static constexpr double TILE_HEIGHT_SHARE = 0.3;
    static constexpr int COLUMNS = 3;
    static constexpr core::TextColor SHADOW_COLOUR{0.05, 0.12, 0.35};

    CardCategoryItem(GuiRequirements* p_modules, std::shared_ptr<game::CardCategoryDefinition> p_category,
                     double p_tileWidth, double p_screenHeight);

    // CardsScreen passes its measurements again each time it is shown; the tile width is the same
    // value it gave the constructor.
    void show(double p_screenWidth, double p_columnWidth, double p_tileWidth, double p_screenHeight);
    // p_centerX is measured inside the page, since the container already carries the page's
    // offset.
    void localize(double p_centerX, double p_top);

    core::iDisplayObject* container() const { return m_container.get(); }
    // The pointers do not own the tiles. CardsScreen borrows the first one for its guide, moving
    // its container out of this page and later back.
    const std::vector<CardSetItem*>& cardItems() const { return m_cardItems; }
    const std::shared_ptr<game::CardCategoryDefinition>& category() const { return m_category; }
    core::Label* title() const { return m_title.get(); }

    base::Signal<std::shared_ptr<game::CardSetDefinition>, bool> onDetailSignal;

protected:
    void _destroy() override;

private:
    // Hands both values on unchanged, so the screen listens to one signal per page instead of one
    // per tile.
    void onDetail(std::shared_ptr<game::CardSetDefinition> p_set, bool p_flagged) {
        onDetailSignal.dispatch(std::move(p_set), p_flagged);
    }

    GuiRequirements* m_modules;
    std::shared_ptr<game::CardCategoryDefinition> m_category;
    double m_tileWidth;
    double m_tileHeight;
    base::Owned<core::iDisplayObject> m_container;
    base::Owned<core::Label> m_titleShadow;
    base::Owned<core::Label> m_title;
    std::vector<base::Owned<CardSetItem>> m_tiles;
    std::vector<CardSetItem*> m_cardItems;
};

}  // namespace gui
