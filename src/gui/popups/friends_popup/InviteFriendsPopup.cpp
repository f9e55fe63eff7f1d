/*
 * Lists friends to invite and sends out the chosen ones. Showing the popup asks the server for the
 * list; the reply fills m_friends, and invalidate spreads them, two to a row, over a fixed set of
 * reused rows. A tile's click comes back as an index into m_friends, where the selection itself is
 * kept, so it survives scrolling. The send button gathers the selected ids, dispatches them and
 * closes the popup.
 */
#include "gui/popups/friends_popup/InviteFriendsPopup.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/LocalizationSystem.h"
#include "core/friends/AvatarSprite.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/PanelSize.h"
#include "gui/popups/gift_box_popup/Gift.h"

namespace gui {

void InviteFriendsPopup::_init() {
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    // This has to exist before a reply arrives, since createFriend gives it to each friend it
    // makes.
    m_avatars = std::make_unique<core::AvatarGraphics>(*render);
    for (core::Label* label : {title(), titleShadow()}) label->setFontSize(TITLE_FONT_SIZE);
    const double top = panelTop();
    // Rows keep the proportions of their layout: at half the layout's width they are half as high.
    const double rowHeight = ROW_LAYOUT_HEIGHT * rowWidth() / ROW_LAYOUT_WIDTH;

    m_info = base::makeOwned<core::Label>();
    m_info->init(0, 0, m_panelContainer.get(), "", render);
    m_info->setFontSize(INFO_FONT_SIZE);
    m_info->setColor(FontColor::TEXT);
    m_info->hAlignCenter();

    buildList(top + LIST_TOP, LIST_ROWS * rowHeight, rowHeight);
    for (int i = 0; i < ROWS; ++i) {
        auto row = base::makeOwned<FriendsRow>(m_modules, rowWidth(), rowHeight);
        row->addToContainer(list()->content());
        row->setVisible(false);
        row->signalOnSelect.add(this, &InviteFriendsPopup::onSelect);
        // The popup's elements own the row; m_rows only keeps plain pointers for refilling.
        m_rows.push_back(addElement(std::move(row)));
    }

    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 0.5;
    m_send = addButton("send", BUTTON_FACE, m_panelContainer.get());
    m_send->setFaceScale(scale, scale);
    m_send->scaleEffect = true;
    m_send->setPosition(0, m_popupHeight / 2.0 - BUTTON_BOTTOM);
    m_send->setLabel();
    m_send->setFontSize(BUTTON_FONT_SIZE);
    m_send->signalOnMouseClick.add(this, &InviteFriendsPopup::onSendButton);
    refreshCounter();
}

base::Owned<core::Friend> InviteFriendsPopup::createFriend(const nlohmann::ordered_json& p_entry,
                                                           core::iAvatarGraphics* p_avatars) const {
    auto made = base::makeOwned<core::Friend>(p_avatars, AVATAR_PLACEHOLDER);
    // Only the first and last words are used: "Anna Maria Smith" becomes Anna and Smith, and a
    // single word sets no last name. Reading by words also swallows repeated blanks.
    std::istringstream words(base::json::text(p_entry, "firstname"));
    std::vector<std::string> pieces;
    for (std::string piece; words >> piece;) pieces.push_back(piece);
    if (!pieces.empty()) made->name = pieces.front();
    if (pieces.size() >= 2) made->lastName = pieces.back();
    made->fbid = base::json::text(p_entry, "id");
    made->pictureURL = base::json::text(p_entry, "pictureurl");
    return made;
}

bool InviteFriendsPopup::canSend(const core::Friend&) const { return true; }

void InviteFriendsPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    // Friends and selections from an earlier showing go before the new request, so the counter
    // starts at zero while the list loads.
    clearFriends();
    refreshCounter();
    ask(m_listAction);
}

void InviteFriendsPopup::clearFriends() {
    // The rows let go of the pictures before their friends go.
    for (FriendsRow* row : m_rows) {
        row->clear();
        row->setVisible(false);
    }
    m_friends.clear();
    if (list() != nullptr) list()->setRowCount(0);
}

// Each reply replaces the whole list. One without a "friends" array leaves it empty.
void InviteFriendsPopup::onListReply(const nlohmann::ordered_json& p_reply) {
    clearFriends();
    if (const nlohmann::ordered_json* entries = base::json::find(p_reply, "friends");
        entries != nullptr && entries->is_array()) {
        for (const nlohmann::ordered_json& entry : *entries) {
            base::Owned<core::Friend> one = createFriend(entry, m_avatars.get());
            // The picture can be loaded only now that createFriend has set its address.
            one->reloadPicture();
            m_friends.push_back(std::move(one));
        }
    }
    // An odd friend still needs a row: 5 friends give 3 rows, the same count invalidate gets from
    // (5 + 1) / 2. Friends and row count must be in place before the refill.
    if (list() != nullptr) list()->setRowCount(static_cast<std::size_t>(std::ceil(m_friends.size() / 2.0)));
    invalidate(false);
}

FriendsRow::Entry InviteFriendsPopup::entryFor(std::size_t p_index) const {
    FriendsRow::Entry entry;
    // Past the end the entry stays blank, and its empty name hides the right tile. With 5 friends,
    // the last row asks for 4 and 5, and 5 is blank.
    if (p_index >= m_friends.size()) return entry;
    const core::Friend& one = *m_friends[p_index];
    entry.index = static_cast<int>(p_index);
    entry.name = one.name.empty() ? GUEST : one.name;
    entry.surname = one.lastName;
    entry.selected = one.selected;
    // Without a picture of this kind, the entry's avatar stays null.
    if (auto* avatar = dynamic_cast<core::AvatarSprite*>(one.avatarSprite())) entry.avatar = avatar->sprite();
    entry.enabled = canSend(one);
    return entry;
}

void InviteFriendsPopup::invalidate(bool p_dragging) {
    if (!firstRowChanged(p_dragging)) return;
    const int first = list()->firstRow();
    const std::size_t rowCount = (m_friends.size() + 1) / 2;
    for (FriendsRow* row : m_rows) row->clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        FriendsRow* row = m_rows[i];
        const std::size_t index = static_cast<std::size_t>(first) + i;
        row->setVisible(index < rowCount);
        if (index >= rowCount) continue;
        row->setData(entryFor(2 * index), entryFor(2 * index + 1));
        // The row is placed by its index in the whole list, not among the reused rows, so it moves
        // with the content: index 7 at a height of 60 stands at 420.
        row->show(0, static_cast<double>(index) * list()->rowHeight());
    }
}

int InviteFriendsPopup::selectedCount() const {
    int count = 0;
    for (const base::Owned<core::Friend>& one : m_friends) count += one->selected ? 1 : 0;
    return count;
}

void InviteFriendsPopup::onSelect(int p_index, bool p_selected, core::Button* p_button) {
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= m_friends.size()) return;
    core::Friend& one = *m_friends[static_cast<std::size_t>(p_index)];
    // Taking a friend off is always accepted. The count is taken before this friend is marked, so
    // "less than" lets the selection reach MAX_SELECTED exactly.
    const bool accepted = !p_selected || (selectedCount() < MAX_SELECTED && canSend(one));
    if (!accepted) {
        // The refused tile's button is put back, or it would look selected while the friend is
        // not.
        p_button->setSelected(false);
        return;
    }
    one.selected = p_selected;
    refreshCounter();
}

void InviteFriendsPopup::onSendButton(core::Button*) {
    std::vector<std::string> socialIds;
    std::vector<std::string> playerIds;
    for (const base::Owned<core::Friend>& one : m_friends) {
        // The two lists run in step: the same place in both means the same friend. So a friend is
        // skipped for both or for neither.
        if (!one->selected || !canSend(*one)) continue;
        socialIds.push_back(one->fbid);
        playerIds.push_back(std::to_string(one->pid));
    }
    if (!socialIds.empty()) signalOnSend.dispatch(socialIds, playerIds);
    // A listener may have destroyed the popup during the dispatch, and then there is nothing left
    // to close. With nobody selected, the button just closes.
    if (!m_destroyed) onBtnClose(nullptr);
}

void InviteFriendsPopup::refreshCounter() {
    setCounter(std::to_string(selectedCount()) + "/" + std::to_string(MAX_SELECTED) + " selected");
}

double InviteFriendsPopup::titleBottom() const {
    const core::Label* label = title();
    // Without a title label, the panel's top edge serves as the starting height.
    return label != nullptr ? label->y() + label->height() : panelTop();
}

void InviteFriendsPopup::setListTitle(const std::string& p_text) {
    setTitle(p_text, PanelSize::titleWrap(m_popupWidth));
}

void InviteFriendsPopup::setInfo(const std::string& p_text, double p_margin, double p_y) {
    if (!m_info) return;
    const int wrap = base::truncate(m_popupWidth - p_margin);
    core::Label::setText(p_text, wrap, *m_info);
    // The text block is centred by its wrap width, not by its letters: a popup 600 wide with a
    // margin of 100 wraps at 500 and starts at -250.
    m_info->setPosition(-wrap / 2.0, p_y);
}

void InviteFriendsPopup::setButtonText(const std::string& p_text) {
    if (m_send != nullptr) ButtonCaption::fit(*m_send, p_text, BUTTON_FONT_SIZE);
}

void InviteFriendsPopup::localize() {
    using core::LocalizationSystem;
    setListTitle(LocalizationSystem::trans(TITLE));
    const Gift::InviteReward reward = Gift::inviteReward(modules());
    setInfo(LocalizationSystem::trans(INFO_TEXT, {reward.count, reward.name}), INFO_MARGIN, panelTop() + INFO_TOP);
    setButtonText(LocalizationSystem::trans(BUTTON_TEXT));
    if (list() != nullptr) list()->setLoadingText(LocalizationSystem::trans(LOADING_TEXT));
    refreshCounter();
}

void InviteFriendsPopup::_destroy() {
    // The cards give the friends' pictures back before the friends go.
    for (FriendsRow* row : m_rows) row->clear();
    m_friends.clear();
    // The info label hangs in the panel's container, so it goes before the base class cleans up.
    m_info = nullptr;
    ListPopup::_destroy();
}

}  // namespace gui
