/*
 * Builds a tile from a toggle button, two right-aligned labels and a container for the picture,
 * then fills it through setData, which may be called again to give the tile to another friend. A
 * click comes back from the button to onClick, which sends out the index of the last setData with
 * the button's new selection. Without a render system the constructor stops early and the tile
 * shows nothing; setData then still keeps the index.
 */
#include "gui/FriendCard.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/render/iRenderSystem.h"
#include "gui/FontColor.h"

namespace gui {

FriendCard::FriendCard(core::iGuiModules* p_modules, double p_width, double p_height)
    : QMGuiElement(p_modules, p_width, p_height) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;
    m_avatarContainer = render->createContainer();
    add(m_avatarContainer.get());

    m_button = addButton("friend", FACE);
    m_button->addFaceSelected(FACE_SELECTED);
    m_button->setFaceScale(1, 1);
    if (m_button->faceWidth() > 0 && m_button->faceHeight() > 0) {
        // The face is stretched to leave 4 units of the tile free each way: on a tile 150 wide, a
        // face 292 wide gets a scale of 0.5. The test above keeps a face without a size from
        // dividing by zero.
        m_button->setFaceScale((p_width - FACE_MARGIN) / m_button->faceWidth(),
                               (p_height - FACE_MARGIN) / m_button->faceHeight());
    }
    m_button->setSize(p_width, p_height);
    m_button->setPosition(p_width / 2, p_height / 2);
    m_button->setToggle(true);
    m_button->scaleEffect = false;
    m_button->signalOnMouseClick.add(this, &FriendCard::onClick);

    for (base::Owned<core::Label>* label : {&m_name, &m_surname}) {
        *label = base::makeOwned<core::Label>();
        (*label)->init(0, 0, m_container.get(), "", render);
        (*label)->setFontSize(FONT_SIZE);
        // Dark on the pale tile.
        (*label)->setColor(FontColor::DIALOG);
        (*label)->hAlignRight();
    }
}

void FriendCard::placeLabel(core::Label& p_label, const std::string& p_text, double p_y) {
    // On a tile 200 wide the room is 140 and the label starts at 50, so its text ends at 190.
    const int room = base::truncate(m_width) - TEXT_ROOM;
    core::Label::setText(p_text, room, p_label);
    // Ends 10 units inside the tile's right edge.
    p_label.setPosition(m_width - TEXT_RIGHT - room, p_y);
}

void FriendCard::setData(int p_index, const std::string& p_name, const std::string& p_surname, bool p_selected,
                         core::iSprite* p_sprite, bool p_enabled) {
    m_index = p_index;
    const std::string name = base::utf8::substr(p_name, 0, NAME_LENGTH);
    const std::string surname = base::utf8::substr(p_surname, 0, NAME_LENGTH);
    // In a tile 60 high the middle is 30: a name alone goes at 19, a name with a surname at 12 and
    // the surname at 26.
    const int middle = base::truncate(m_height / 2);
    if (m_name && m_surname) {
        if (surname.empty()) {
            placeLabel(*m_name, name, middle - NAME_ALONE_UP);
            placeLabel(*m_surname, "", middle - NAME_ALONE_UP + SURNAME_DOWN);
        } else {
            placeLabel(*m_name, name, middle - NAME_UP);
            placeLabel(*m_surname, surname, middle - NAME_UP + SURNAME_DOWN);
        }
    }
    if (m_button != nullptr) {
        m_button->setSelected(p_selected);
        const double shade = p_enabled ? 1 : GREYED;
        if (core::iSprite* face = m_button->face()) face->setColor(shade, shade, shade);
    }
    // The old picture leaves even when no new one is given, so a reused tile does not keep showing
    // the previous friend.
    releaseAvatar();
    if (p_sprite != nullptr && m_avatarContainer) {
        p_sprite->addToContainer(m_avatarContainer.get());
        p_sprite->setPosition(AVATAR_X + p_sprite->width() / 2.0, AVATAR_Y + p_sprite->height() / 2.0);
        m_avatar = p_sprite;
    }
}

void FriendCard::releaseAvatar() {
    // Out of the tile before the tile's nodes go, so the picture lives on.
    if (core::iSprite* avatar = m_avatar.live()) avatar->removeFromContainer();
    m_avatar.reset();
}

void FriendCard::onClick(core::Button* p_button) { signalOnSelect.dispatch(m_index, p_button->selected(), p_button); }

void FriendCard::_destroy() {
    releaseAvatar();
    m_name = nullptr;
    m_surname = nullptr;
    destroyChildren();
    m_avatarContainer = nullptr;
    QMGuiElement::_destroy();
}

}  // namespace gui
