// One present on the gift box's list: a tile with the gift icon and a line
// saying who sent what. A tap on the tile collects the gift.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class GiftCard : public QMGuiElement {
public:
    static constexpr const char* FACE = "img_fiends_gift.png";
    static constexpr const char* ICON = "Gr_Ui_Button_Menu_Gifts.png";
    static constexpr double FONT_SIZE = 0.6;
    static constexpr std::size_t NAME_LENGTH = 11;
    static constexpr int FACE_MARGIN = 4;
    static constexpr double TEXT_ROOM = 40;
    static constexpr double TEXT_RIGHT = 10;
    static constexpr const char* TEXT_FB_REWARD = "main207";
    static constexpr const char* TEXT_FRIEND = "main208";
    static constexpr const char* TEXT_INVITE = "main209";

    // The tile's origin is its upper left corner.
    GiftCard(core::iGuiModules* p_modules, double p_width, double p_height);

    // Shows the gift at list index p_index; an unknown type leaves the line empty.
    void setData(int p_index, const std::string& p_type, const std::string& p_name);
    void show(double p_x, double p_y) { setPosition(p_x, p_y); }

    int index() const { return m_index; }
    core::Button* button() const { return m_button; }
    core::Label* text() const { return m_text.get(); }

    // A click (not a drag) on the tile: the list index it shows.
    base::Signal<int> signalOnCollect;

protected:
    void _destroy() override;

private:
    void onClick(core::Button* p_button);
    std::string lineFor(const std::string& p_type, const std::string& p_name) const;

    core::Button* m_button = nullptr;
    base::Owned<core::iSprite> m_icon;
    base::Owned<core::Label> m_text;
    double m_cardWidth;
    double m_cardHeight;
    int m_index = -1;
};

}  // namespace gui
