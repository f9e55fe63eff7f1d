// Lets the player pick up to 20 social-network friends to invite to the game,
// from the list the game server sends. The picks go out through signalOnSend;
// the controller opens the network's invite dialog. The gift popup shares it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Signal.h"
#include "core/friends/AvatarGraphics.h"
#include "core/friends/Friend.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/popups/friends_popup/FriendsRow.h"
#include "gui/popups/scrolling_list/ListPopup.h"
#include "gui/screens/PlayerAvatar.h"

namespace gui {

class InviteFriendsPopup : public ListPopup {
public:
    static constexpr const char* NAME = "invite_friends_popup";
    static constexpr const char* ACTION_GET_INVITABLE = "game:act_get_invitable";
    static constexpr const char* TITLE = "main126";
    static constexpr const char* INFO_TEXT = "main127";
    static constexpr const char* BUTTON_TEXT = "main123";
    static constexpr const char* LOADING_TEXT = "main125";
    static constexpr const char* GUEST = "Guest";
    // A friend whose picture has not come, or never will, shows the face the
    // player's own avatar has without one, not a black square.
    static constexpr const char* AVATAR_PLACEHOLDER = PlayerAvatar::FACE;
    static constexpr int MAX_SELECTED = 20;
    static constexpr int ROWS = 7;
    static constexpr double LIST_ROWS = 5.5;
    static constexpr double LIST_TOP = 130;
    static constexpr double ROW_LAYOUT_WIDTH = 510;
    static constexpr double ROW_LAYOUT_HEIGHT = 97;
    static constexpr double TITLE_FONT_SIZE = 1.2;
    static constexpr double INFO_FONT_SIZE = 0.6;
    static constexpr double INFO_MARGIN = 80;
    static constexpr double INFO_TOP = 62;
    static constexpr const char* BUTTON_FACE = "btn_green_mid.png";
    static constexpr double BUTTON_FONT_SIZE = 1.1;
    static constexpr double BUTTON_BOTTOM = 50;

    explicit InviteFriendsPopup(core::iGuiModules* p_modules)
        : InviteFriendsPopup(p_modules, NAME, ACTION_GET_INVITABLE) {}

    // Asks the server for the list afresh; every showing starts unselected.
    void show(core::iDisplayObject* p_parent) override;
    void localize() override;
    void invalidate(bool p_dragging = true) override;

    // One friend from an entry of the server's list, with its avatar drawn by p_avatars.
    virtual base::Owned<core::Friend> createFriend(const nlohmann::ordered_json& p_entry,
                                                   core::iAvatarGraphics* p_avatars) const;
    // Whether the friend may be picked.
    virtual bool canSend(const core::Friend& p_friend) const;

    std::size_t friendCount() const { return m_friends.size(); }
    core::Friend* friendAt(std::size_t p_index) const { return m_friends.at(p_index).get(); }
    int selectedCount() const;
    core::Label* info() const { return m_info.get(); }
    core::Button* sendButton() const { return m_send; }
    FriendsRow* row(int p_i) const { return m_rows.at(static_cast<std::size_t>(p_i)); }

    // The social ids and the player ids of the picked friends, in list order.
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&> signalOnSend;

protected:
    InviteFriendsPopup(core::iGuiModules* p_modules, const std::string& p_name, const std::string& p_listAction)
        : ListPopup(p_modules, p_name), m_listAction(p_listAction) {}

    void _init() override;
    void _destroy() override;
    // The info line wrapped to the panel less p_margin, at p_y.
    void setInfo(const std::string& p_text, double p_margin, double p_y);
    void setButtonText(const std::string& p_text);
    void setListTitle(const std::string& p_text);
    // The title's lower edge.
    double titleBottom() const;
    double panelTop() const { return -m_popupHeight / 2.0; }

private:
    void onListReply(const nlohmann::ordered_json& p_reply) override;
    void onSelect(int p_index, bool p_selected, core::Button* p_button);
    void onSendButton(core::Button* p_button);
    void clearFriends();
    void refreshCounter();
    FriendsRow::Entry entryFor(std::size_t p_index) const;

    std::string m_listAction;
    std::vector<base::Owned<core::Friend>> m_friends;
    std::unique_ptr<core::AvatarGraphics> m_avatars;
    std::vector<FriendsRow*> m_rows;
    base::Owned<core::Label> m_info;
    core::Button* m_send = nullptr;
};

}  // namespace gui
