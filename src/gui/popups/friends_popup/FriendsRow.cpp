/*
 * Builds two friend tiles, each half the row wide, and passes clicks on either to one signal. The
 * owner fills a row with setData and empties it with clear before reuse.
 */
#include "gui/popups/friends_popup/FriendsRow.h"

namespace gui {

FriendsRow::FriendsRow(core::iGuiModules* p_modules, double p_width, double p_height)
    : GuiElement(p_modules, p_width, p_height) {
    auto card = [&](double p_x) {
        auto made = base::makeOwned<FriendCard>(p_modules, p_width / 2, p_height);
        made->addToContainer(m_container.get());
        made->show(p_x, 0);
        made->signalOnSelect.add(this, &FriendsRow::onSelect);
        return addElement(std::move(made));
    };
    m_left = card(0);
    m_right = card(p_width / 2);
    m_right->setVisible(false);
}

void FriendsRow::setData(const Entry& p_left, const Entry& p_right) {
    if (m_left == nullptr || m_right == nullptr) return;
    m_left->setData(p_left.index, p_left.name, p_left.surname, p_left.selected, p_left.avatar, p_left.enabled);
    m_right->setVisible(!p_right.name.empty());
    // The hidden right tile keeps its former content, picture included, until clear is called.
    if (p_right.name.empty()) return;
    m_right->setData(p_right.index, p_right.name, p_right.surname, p_right.selected, p_right.avatar, p_right.enabled);
}

void FriendsRow::clear() {
    for (FriendCard* card : {m_left, m_right}) {
        // Index -1 marks a tile without a friend, which InviteFriendsPopup::onSelect ignores.
        // Visibility is left as it was.
        if (card != nullptr) card->setData(-1, "", "", false, nullptr, true);
    }
}

void FriendsRow::onSelect(int p_index, bool p_selected, core::Button* p_button) {
    signalOnSelect.dispatch(p_index, p_selected, p_button);
}

}  // namespace gui
