/*
 * Adapts the invitation popup to gifts: it reads the extra gift fields of each server entry,
 * decides by the time of the last gift who may be picked, and puts its own texts in place.
 */
#include "gui/popups/friends_popup/SendGiftsPopup.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/LocalizationSystem.h"
#include "core/server/NetworkSystem.h"

namespace gui {

base::Owned<core::Friend> SendGiftsPopup::createFriend(const nlohmann::ordered_json& p_entry,
                                                       core::iAvatarGraphics* p_avatars) const {
    auto made = base::makeOwned<core::Friend>(p_avatars, AVATAR_PLACEHOLDER);
    made->name = base::json::text(p_entry, "name");
    const std::string lastName = base::json::text(p_entry, "lastname");
    if (!lastName.empty()) made->lastName = " " + lastName;
    made->fbid = base::json::text(p_entry, "fbid");
    made->pid = base::json::integer(p_entry, "id_friend");
    made->pictureURL = base::json::text(p_entry, "pictureurl");
    made->reward = base::json::integer(p_entry, "reward");
    made->gift_time = base::json::integer(p_entry, "gift_time");
    return made;
}

bool SendGiftsPopup::canSend(const core::Friend& p_friend) const {
    // The pause must be exceeded, not just reached: 86400 seconds after the last gift the friend
    // is still refused, at 86401 accepted.
    return p_friend.gift_time == 0 || core::NetworkSystem::server_time_fake() - p_friend.gift_time > GIFT_PAUSE_S;
}

void SendGiftsPopup::localize() {
    using core::LocalizationSystem;
    // Runs first, so the gift texts set below win over whatever the base sets.
    InviteFriendsPopup::localize();
    setListTitle(LocalizationSystem::trans(TITLE));
    // Needs the title set already, as the line hangs 4 below its lower edge.
    setInfo(LocalizationSystem::trans(INFO_TEXT), INFO_MARGIN, titleBottom() + INFO_BELOW_TITLE);
    setButtonText(LocalizationSystem::trans(BUTTON_TEXT));
}

}  // namespace gui
