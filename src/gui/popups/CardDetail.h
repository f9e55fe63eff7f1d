// One page of a card set's detail: the card in its frame with its name and
// story once the player owns it, or the lock with the level from which it can
// be found.
#pragma once

#include <memory>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace game {
class CardDefinition;
class CardSetDefinition;
}  // namespace game

namespace gui {

class CardDetail : public QMGuiElement {
public:
    static constexpr const char* FRAME = "img_card.png";
    static constexpr const char* LOCK = "img_card_lock.png";
    static constexpr const char* LOCKED_TEXT = "main393";
    static constexpr double FRAME_SCALE = 1.35;
    static constexpr double POSITION_FONT_SIZE = 0.8;
    static constexpr double NAME_FONT_SIZE = 1.1;
    static constexpr double MIN_NAME_FONT_SIZE = 0.5;
    static constexpr double NAME_FONT_STEP = 0.05;
    // The frame's rim takes 12 units each side of the picture window; the name
    // keeps inside the window with a little room.
    static constexpr double NAME_MARGIN = 34;
    // The name's bottom edge above the frame's: over the rim (17) with a gap.
    static constexpr double NAME_RAISE = 21;
    // Read on a phone at arm's length.
    static constexpr double DESCRIPTION_FONT_SIZE = 0.8;
    static constexpr int DESCRIPTION_WRAP = 200;
    static constexpr double CARD_Y = 220;
    static constexpr double POSITION_Y = 62;

    CardDetail(GuiRequirements* p_modules, double p_width, double p_height,
               std::shared_ptr<game::CardDefinition> p_card, std::shared_ptr<game::CardSetDefinition> p_set,
               int p_cardsInSet);

    // Places the page and shows its owned or locked face.
    void show(int p_page, double p_x, double p_y);
    const std::shared_ptr<game::CardDefinition>& definition() const { return m_card; }
    bool owned() const { return m_owned; }
    core::Label* description() const { return m_description.get(); }
    core::Label* position() const { return m_position.get(); }
    core::iSprite* lock() const { return m_lock.get(); }
    core::iSprite* picture() const { return m_picture.get(); }

protected:
    void _init() override;
    void _destroy() override;

private:
    std::shared_ptr<game::CardDefinition> m_card;
    std::shared_ptr<game::CardSetDefinition> m_set;
    int m_cardsInSet;
    bool m_owned = false;
    base::Owned<core::iSprite> m_lock;
    base::Owned<core::iSprite> m_picture;
    base::Owned<core::iSprite> m_frame;
    base::Owned<core::Label> m_position;
    base::Owned<core::Label> m_name;
    base::Owned<core::Label> m_description;
};

}  // namespace gui
