// What the application's connect handshake and its social actions use of the
// application: the device, the systems as far as they are made (each none
// before its start-up step and after the teardown), and the start-up's own
// state and next steps. The application is the one implementation.
#pragma once

#include "base/Object.h"

namespace runtime {
class iDevice;
}

namespace core {

class FacebookSystem;
class Friends;
class LocalizationSystem;
class NetworkSystem;
class Platform;
class iAvatarGraphics;
class iGameSystem;
class iGuiSystem;
class iProgressSystem;
class iStatsSystem;

class iStartupHost {
public:
    virtual ~iStartupHost() = default;

    virtual runtime::iDevice& device() const = 0;
    virtual iStatsSystem* stats() const = 0;
    virtual iProgressSystem* progress() const = 0;
    virtual NetworkSystem* network() const = 0;
    virtual iGameSystem* gameSystem() const = 0;
    virtual iGuiSystem* guiSystem() const = 0;
    virtual Friends* friends() const = 0;
    virtual iAvatarGraphics* avatarGraphics() const = 0;
    virtual LocalizationSystem* localization() const = 0;
    virtual Platform* platform() const = 0;
    // The phones' social login, which the social actions make at their step.
    virtual FacebookSystem* fbManager() const = 0;
    virtual FacebookSystem& keepFbManager(base::Owned<FacebookSystem> p_manager) = 0;
    // The push registration, made on the first answered connect and kept after.
    virtual void startPushSystem() = 0;

    // The connect step has begun.
    virtual bool started() const = 0;
    virtual void markStarted() = 0;
    // The social login is ready (or there is none): the connect step follows.
    virtual void onLoginInitialized() = 0;
    // The connect has answered, or will not: the start-up ends.
    virtual void finishInitializing() = 0;
    // The application has begun its teardown; nothing more may start.
    virtual bool tornDown() const = 0;
};

}  // namespace core
