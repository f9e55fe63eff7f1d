// One selectable friend of the invitation and gift lists: the friend's
// picture, first name and surname on a tile that flips between selected and
// not on each click. The owner decides whether a selection stands and may
// set the button back; a greyed tile still flips.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class FriendCard : public QMGuiElement {
public:
    static constexpr const char* FACE = "img_fiends.png";
    static constexpr const char* FACE_SELECTED = "img_fiends_selected.png";
    static constexpr double FONT_SIZE = 0.6;
    static constexpr std::size_t NAME_LENGTH = 11;
    static constexpr int FACE_MARGIN = 4;
    static constexpr int TEXT_ROOM = 60;
    static constexpr double TEXT_RIGHT = 10;
    static constexpr double NAME_ALONE_UP = 11;
    static constexpr double NAME_UP = 18;
    static constexpr double SURNAME_DOWN = 14;
    static constexpr double AVATAR_X = 7;
    static constexpr double AVATAR_Y = 6;
    static constexpr double GREYED = 0.5;

    // The tile's origin is its upper left corner.
    FriendCard(core::iGuiModules* p_modules, double p_width, double p_height);

    // The picture is the friend record's: the tile shows it, never destroys it.
    void setData(int p_index, const std::string& p_name, const std::string& p_surname, bool p_selected,
                 core::iSprite* p_sprite, bool p_enabled);
    void show(double p_x, double p_y) { setPosition(p_x, p_y); }

    int index() const { return m_index; }
    core::Button* button() const { return m_button; }
    core::Label* nameLabel() const { return m_name.get(); }
    core::Label* surnameLabel() const { return m_surname.get(); }
    core::iDisplayObject* avatarContainer() const { return m_avatarContainer.get(); }

    // After every click, which has flipped the selection: index, selected, button.
    base::Signal<int, bool, core::Button*> signalOnSelect;

protected:
    void _destroy() override;

private:
    void onClick(core::Button* p_button);
    void releaseAvatar();
    void placeLabel(core::Label& p_label, const std::string& p_text, double p_y);

    base::Owned<core::iDisplayObject> m_avatarContainer;
    core::Button* m_button = nullptr;
    base::Owned<core::Label> m_name;
    base::Owned<core::Label> m_surname;
    base::Ref<core::iSprite> m_avatar;
    int m_index = -1;
};

}  // namespace gui
