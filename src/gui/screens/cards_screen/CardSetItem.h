// One tile of the card collection: a card set's picture, a bar with how many
// of its cards the player has (or the level from which its first card can be
// found), and a mark when some of its cards have become due. Tapping it asks
// the collection to open the set.
#pragma once

#include <memory>
#include <optional>

#include "base/Signal.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace game {
class CardSetDefinition;
}

namespace gui {

class CardSetItem : public QMGuiElement {
public:
    static constexpr const char* BAR_OPEN = "Gr_Ui_Bar_Set_Cards.png";
    static constexpr const char* BAR_LOCKED = "Gr_Ui_Bar_Set_Locked.png";
    static constexpr const char* CARDS_ICON = "Gr_Icon_Cards_Small_1.png";
    static constexpr const char* DUE_MARK = "Gr_Ui_Icon_Notification.png";
    static constexpr const char* LOCKED_TEXT = "main390";
    static constexpr double INFO_FONT_SIZE = 0.8;
    static constexpr double MARK_SCALE = 1.2;
    static constexpr double ICON_SCALE = 0.5;
    static constexpr double BAR_GAP = 4;
    static constexpr double BAR_INSET = 5;
    static constexpr double SLOP_POINTS = 5;
    static constexpr double POINTS_PER_INCH = 72;

    CardSetItem(GuiRequirements* p_modules, std::shared_ptr<game::CardSetDefinition> p_set, double p_width,
                double p_height);

    // Places the tile (top left) and works out its state.
    void show(double p_x, double p_y);
    // Binds the picture again after the cards atlas came back.
    void refreshTextures();
    // The pointer's release on the picture, in the picture's event units.
    void onPictureDown(const core::MouseEvent& p_event);
    void onPictureUp(const core::MouseEvent& p_event);

    const std::shared_ptr<game::CardSetDefinition>& set() const { return m_set; }
    bool flagged() const { return m_mark && m_mark->visible(); }
    bool locked() const { return m_locked; }
    core::Label* info() const { return m_info.get(); }
    core::iSprite* picture() const { return m_picture.get(); }
    core::iSprite* bar() const { return m_bar.get(); }
    double width() const override { return m_tileWidth; }
    double height() const override { return m_tileHeight; }

    // (the set, whether its mark was showing)
    base::Signal<std::shared_ptr<game::CardSetDefinition>, bool> signalOnDetail;

protected:
    void _init() override;
    void _destroy() override;

private:
    std::shared_ptr<game::CardSetDefinition> m_set;
    double m_tileWidth;
    double m_tileHeight;
    int m_cardCount = 0;
    int m_ownedOrDue = 0;
    bool m_locked = true;
    std::optional<std::pair<double, double>> m_down;
    base::Owned<core::iSprite> m_picture;
    base::Owned<core::iSprite> m_bar;
    base::Owned<core::iSprite> m_icon;
    base::Owned<core::Label> m_info;
    base::Owned<core::iSprite> m_mark;
};

}  // namespace gui
