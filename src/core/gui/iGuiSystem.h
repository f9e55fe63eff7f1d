// The GUI controller as the application sees it: it shows the loading screen
// while the game starts, builds the map once the start-up is finished, and
// tells the application what the player asks of the social network.
#pragma once

#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {

struct AppServices;

class iGuiSystem : public base::Object {
public:
    // The loading bar's target, 0 to 1; nothing before the loading screen exists.
    virtual void setTargetBar(double p_target) = 0;
    // The preloader's pictures are in: makes the loading screen.
    virtual void onAssetsInitialized() = 0;
    virtual void onStartLoading() = 0;
    virtual void onStartConnecting() = 0;
    virtual void onGetFriends() = 0;
    virtual void onConnectFBConfirmed(bool p_reward) = 0;
    virtual void onPackageConsumed(const std::string& p_packageId) = 0;
    // Once; the signals below exist afterwards.
    virtual void initialize(const AppServices& p_services) = 0;

    virtual base::Signal<>& signalOnFBLogin() = 0;
    virtual base::Signal<>& signalOnFBLogout() = 0;
    virtual base::Signal<>& signalOnReset() = 0;
    // The social-network ids of the chosen friends.
    virtual base::Signal<const std::vector<std::string>&>& signalOnInvite() = 0;
    // Their social-network ids and their player ids, in the same order.
    virtual base::Signal<const std::vector<std::string>&, const std::vector<std::string>&>& signalOnSendGifts() = 0;
    virtual base::Signal<>& signalShowIntro() = 0;

    // The map or a running level stands open with nothing over it and waits for
    // the player: nothing on screen moves but its idle loops.
    virtual bool waitsForPlayer() const { return false; }
};

}  // namespace core
