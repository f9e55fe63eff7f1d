/*
 * Answers a request for invitable friends within the call itself, from the game's own friend list,
 * or with an empty list once that is gone.
 */
#include "core/platform/PlatformDevice.h"

namespace core {

void PlatformDevice::toJsInvitableFriends() {
    FriendList list;
    if (m_friends && !m_friends->destroyed()) list.assign(m_friends->friends().begin(), m_friends->friends().end());
    m_signalOnInvitableFriends.dispatch(list);
}

void PlatformDevice::_destroy() {
    m_signalOnInvitableFriends.removeAll();
    m_friends = nullptr;
    iPlatform::_destroy();
}

}  // namespace core
