// One reused line of the friend lists: two friend tiles side by side, the
// right one shown only when the line has a second friend.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/GuiElement.h"
#include "gui/FriendCard.h"

namespace gui {

class FriendsRow : public core::GuiElement {
public:
    // One tile's content.
    struct Entry {
        int index = -1;
        std::string name;
        std::string surname;
        bool selected = false;
        core::iSprite* avatar = nullptr;
        bool enabled = true;
    };

    FriendsRow(core::iGuiModules* p_modules, double p_width, double p_height);

    // An empty right name hides the right tile.
    void setData(const Entry& p_left, const Entry& p_right);
    // Lets go of both pictures. A refill clears every row before it fills any,
    // since a picture moves from row to row as the list scrolls.
    void clear();
    void show(double p_x, double p_y) { setPosition(p_x, p_y); }

    FriendCard* left() const { return m_left; }
    FriendCard* right() const { return m_right; }

    // Either tile's click: index, selected, the tile's button.
    base::Signal<int, bool, core::Button*> signalOnSelect;

private:
    void onSelect(int p_index, bool p_selected, core::Button* p_button);

    FriendCard* m_left = nullptr;
    FriendCard* m_right = nullptr;
};

}  // namespace gui
