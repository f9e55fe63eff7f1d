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
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/RewardDefinitions.h"
#include "gui/FontColor.h"
#include "gui/popups/PanelSize.h"

namespace gui {

void InviteFriendsPopup::_init() {
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    m_avatars = std::make_unique<core::AvatarGraphics>(*render);
    for (core::Label* label : {title(), titleShadow()}) label->setFontSize(TITLE_FONT_SIZE);
    const double top = panelTop();
    const double rowWidth = m_popupWidth - 2 * ROW_GAP;
    const double rowHeight = ROW_LAYOUT_HEIGHT * rowWidth / ROW_LAYOUT_WIDTH;
    const double windowHeight = LIST_ROWS * rowHeight;

    m_info = base::makeOwned<core::Label>();
    m_info->init(0, 0, m_panelContainer.get(), "", render);
    m_info->setFontSize(INFO_FONT_SIZE);
    m_info->setColor(FontColor::TEXT);
    m_info->hAlignCenter();

    const double listTop = top + LIST_TOP;
    auto list = base::makeOwned<ScrollingList>(m_modules, rowWidth, windowHeight, rowHeight,
                                               base::truncate(m_height / 2) + listTop);
    list->setPosition(-rowWidth / 2, listTop);
    list->addToContainer(m_panelContainer.get());
    m_list = addElement(std::move(list));
    m_list->drag()->onDragging.add(this, &InviteFriendsPopup::onScroll);
    m_list->drag()->onUpdating.add(this, &InviteFriendsPopup::onScroll);
    for (int i = 0; i < ROWS; ++i) {
        auto row = base::makeOwned<FriendsRow>(m_modules, rowWidth, rowHeight);
        row->addToContainer(m_list->content());
        row->setVisible(false);
        row->signalOnSelect.add(this, &InviteFriendsPopup::onSelect);
        m_rows.push_back(addElement(std::move(row)));
    }

    m_counterY = listTop + windowHeight + ScrollingList::FRAME_MARGIN + COUNTER_BELOW;
    m_counter = base::makeOwned<core::Label>();
    m_counter->init(0, 0, m_panelContainer.get(), "", render);
    m_counter->setFontSize(COUNTER_FONT_SIZE);
    m_counter->setColor(FontColor::TEXT);

    const double scale = m_modules->screen() != nullptr ? m_modules->screen()->buttonsScale() : 0.5;
    m_send = addButton("send", BUTTON_FACE, m_panelContainer.get());
    m_send->setFaceScale(scale, scale);
    m_send->scaleEffect = true;
    m_send->setPosition(0, m_popupHeight / 2.0 - BUTTON_BOTTOM);
    m_send->setLabel();
    m_send->setFontSize(BUTTON_FONT_SIZE);
    m_send->signalOnMouseClick.add(this, &InviteFriendsPopup::onSendButton);

    // The button takes the bottom of the panel; the close button goes to the top corner.
    if (core::Button* close = closeButton()) close->setPosition(m_popupWidth / 2.0 - CLOSE_INSET, top + CLOSE_INSET);
    refreshCounter();
}

base::Owned<core::Friend> InviteFriendsPopup::createFriend(const nlohmann::ordered_json& p_entry,
                                                           core::iAvatarGraphics* p_avatars) const {
    auto made = base::makeOwned<core::Friend>(p_avatars);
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
    stopWaiting();
    clearFriends();
    if (m_list != nullptr) {
        m_list->showLoading(true);
        m_list->rewind();
    }
    refreshCounter();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->networkSystem() == nullptr) return;
    m_replySignal = &bag->networkSystem()->addAction(m_listAction);
    m_replySignal->add(this, &InviteFriendsPopup::onFriends);
}

void InviteFriendsPopup::hide(bool p_withFade) {
    Popup::hide(p_withFade);
    stopWaiting();
}

void InviteFriendsPopup::stopWaiting() {
    if (m_replySignal != nullptr) m_replySignal->remove(this, &InviteFriendsPopup::onFriends);
    m_replySignal = nullptr;
}

void InviteFriendsPopup::clearFriends() {
    // The rows let go of the pictures before their friends go.
    for (FriendsRow* row : m_rows) {
        row->clear();
        row->setVisible(false);
    }
    m_friends.clear();
    if (m_list != nullptr) m_list->setRowCount(0);
    m_firstRow = -1;
}

void InviteFriendsPopup::onFriends(const nlohmann::ordered_json& p_reply) {
    m_replySignal = nullptr;
    if (m_destroyed) return;
    clearFriends();
    if (const nlohmann::ordered_json* entries = base::json::find(p_reply, "friends");
        entries != nullptr && entries->is_array()) {
        for (const nlohmann::ordered_json& entry : *entries) {
            base::Owned<core::Friend> one = createFriend(entry, m_avatars.get());
            one->reloadPicture();
            m_friends.push_back(std::move(one));
        }
    }
    if (m_list != nullptr) {
        m_list->setRowCount(static_cast<std::size_t>(std::ceil(m_friends.size() / 2.0)));
        invalidate(false);
        m_list->showLoading(false);
    }
}

FriendsRow::Entry InviteFriendsPopup::entryFor(std::size_t p_index) const {
    FriendsRow::Entry entry;
    if (p_index >= m_friends.size()) return entry;
    const core::Friend& one = *m_friends[p_index];
    entry.index = static_cast<int>(p_index);
    entry.name = one.name.empty() ? GUEST : one.name;
    entry.surname = one.lastName;
    entry.selected = one.selected;
    if (auto* avatar = dynamic_cast<core::AvatarSprite*>(one.avatarSprite())) entry.avatar = avatar->sprite();
    entry.enabled = canSend(one);
    return entry;
}

void InviteFriendsPopup::invalidate(bool p_dragging) {
    if (m_list == nullptr) return;
    // Pulled down past the top, the first rows already stand where they belong.
    if (p_dragging && m_list->offset() > 0) return;
    const int first = m_list->firstRow();
    if (first == m_firstRow && p_dragging) return;
    m_firstRow = first;
    const std::size_t rowCount = (m_friends.size() + 1) / 2;
    for (FriendsRow* row : m_rows) row->clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        FriendsRow* row = m_rows[i];
        const std::size_t index = static_cast<std::size_t>(first) + i;
        row->setVisible(index < rowCount);
        if (index >= rowCount) continue;
        row->setData(entryFor(2 * index), entryFor(2 * index + 1));
        row->show(0, static_cast<double>(index) * m_list->rowHeight());
    }
}

int InviteFriendsPopup::selectedCount() const {
    int count = 0;
    for (const base::Owned<core::Friend>& one : m_friends) count += one->selected ? 1 : 0;
    return count;
}

void InviteFriendsPopup::onSelect(int p_index, bool p_selected, core::Button* p_button) {
    if (m_destroyed || p_index < 0 || static_cast<std::size_t>(p_index) >= m_friends.size()) return;
    core::Friend& one = *m_friends[static_cast<std::size_t>(p_index)];
    const bool accepted = !p_selected || (selectedCount() < MAX_SELECTED && canSend(one));
    if (!accepted) {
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
        if (!one->selected || !canSend(*one)) continue;
        socialIds.push_back(one->fbid);
        playerIds.push_back(std::to_string(one->pid));
    }
    if (!socialIds.empty()) signalOnSend.dispatch(socialIds, playerIds);
    if (!m_destroyed) onBtnClose(nullptr);
}

void InviteFriendsPopup::refreshCounter() {
    if (!m_counter) return;
    m_counter->setText(std::to_string(selectedCount()) + "/" + std::to_string(MAX_SELECTED) + " selected");
    m_counter->setPosition(-m_counter->width() / 2.0, m_counterY);
}

double InviteFriendsPopup::titleBottom() const {
    const core::Label* label = title();
    return label != nullptr ? label->y() + label->height() : panelTop();
}

void InviteFriendsPopup::setListTitle(const std::string& p_text) {
    setTitle(p_text, PanelSize::titleWrap(m_popupWidth));
}

void InviteFriendsPopup::setInfo(const std::string& p_text, double p_margin, double p_y) {
    if (!m_info) return;
    const int wrap = base::truncate(m_popupWidth - p_margin);
    core::Label::setText(p_text, wrap, *m_info);
    m_info->setPosition(-wrap / 2.0, p_y);
}

void InviteFriendsPopup::setButtonText(const std::string& p_text) {
    if (m_send != nullptr) m_send->setText(p_text);
}

void InviteFriendsPopup::localize() {
    using core::LocalizationSystem;
    setListTitle(LocalizationSystem::trans(TITLE));
    std::string count, rewardName;
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->definitionsSystem() != nullptr) {
        game::DefinitionsSystem& definitions = *bag->definitionsSystem();
        if (const game::ConfigDefinition* config = definitions.configDefinition()) {
            count = std::to_string(config->invite_reward_cnt);
            if (game::RewardDefinitions* rewards = definitions.rewardDefinitions()) {
                if (auto reward = rewards->get(config->invite_reward_id)) {
                    rewardName = LocalizationSystem::trans(reward->name);
                }
            }
        }
    }
    setInfo(LocalizationSystem::trans(INFO_TEXT, {count, rewardName}), INFO_MARGIN, panelTop() + INFO_TOP);
    setButtonText(LocalizationSystem::trans(BUTTON_TEXT));
    if (m_list != nullptr) m_list->setLoadingText(LocalizationSystem::trans(LOADING_TEXT));
    refreshCounter();
}

void InviteFriendsPopup::onMouseDown(double, double p_y) {
    if (m_active && m_list != nullptr) m_list->press(p_y);
}

void InviteFriendsPopup::onMouseMove(double p_x, double p_y) {
    if (m_active && m_list != nullptr) m_list->move(p_x, p_y);
}

void InviteFriendsPopup::onMouseUp(double, double) {
    if (m_active && m_list != nullptr) m_list->release();
}

void InviteFriendsPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    if (m_list != nullptr) m_list->update(p_milliseconds);
}

void InviteFriendsPopup::_destroy() {
    stopWaiting();
    signalOnSend.removeAll();
    for (FriendsRow* row : m_rows) row->clear();
    m_friends.clear();
    m_rows.clear();
    m_info = nullptr;
    m_counter = nullptr;
    destroyChildren();
    m_list = nullptr;
    m_send = nullptr;
    Popup::_destroy();
}

}  // namespace gui
