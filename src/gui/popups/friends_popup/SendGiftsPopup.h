// Lets the player send a free gift to up to 20 friends who play the game, each
// at most once a day. The picks go out through signalOnSend; the controller
// opens the network's gift dialog and tells the game server.
#pragma once

#include "gui/popups/friends_popup/InviteFriendsPopup.h"

namespace gui {

class SendGiftsPopup : public InviteFriendsPopup {
public:
    static constexpr const char* NAME = "send_gifts_popup";
    static constexpr const char* ACTION_GET_FRIENDS = "game:act_get_friends";
    static constexpr const char* TITLE = "main137";
    static constexpr const char* INFO_TEXT = "main138";
    static constexpr const char* BUTTON_TEXT = "main139";
    static constexpr std::int64_t GIFT_PAUSE_S = 86400;
    static constexpr double INFO_MARGIN = 60;
    static constexpr double INFO_BELOW_TITLE = 4;

    explicit SendGiftsPopup(core::iGuiModules* p_modules) : InviteFriendsPopup(p_modules, NAME, ACTION_GET_FRIENDS) {}

    void localize() override;
    base::Owned<core::Friend> createFriend(const nlohmann::ordered_json& p_entry,
                                           core::iAvatarGraphics* p_avatars) const override;
    // Never sent a gift, or the last one more than a day ago on the server's clock.
    bool canSend(const core::Friend& p_friend) const override;
};

}  // namespace gui
