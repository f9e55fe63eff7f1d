// The game side as the application sees it: made last, it creates the progress
// and everything of a level, connects itself to the GUI, takes the ticks and
// input, and hears about the connection to the game server.
#pragma once

#include <map>
#include <string>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {

class iGuiSystem;
class iProgressSystem;
struct AppServices;

class iGameSystem : public base::Object {
public:
    // The application drops every pointer and key event while this is true.
    virtual bool lockedInput() const = 0;
    // The progress object; valid right after initSystem (its parts may be empty).
    virtual iProgressSystem* progress() = 0;
    virtual base::Signal<>& signalOnReset() = 0;
    virtual base::Signal<>& signalOnVideo() = 0;
    virtual base::Signal<const std::string&>& signalOnPackageConsumed() = 0;

    // Once, after the GUI system was initialised; no GUI (null) when the
    // program plays without a window, as the solver does. The parameters
    // carry HERO_ID and HERO_LEVEL for the solver.
    virtual void initSystem(const std::map<std::string, std::string>& p_parameters, iGuiSystem* p_gui,
                            const AppServices& p_services) = 0;
    virtual void pause() = 0;
    virtual void unPause() = 0;
    virtual void reset() = 0;
    virtual void initProgress() = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    // Every tick from the first one, before the start-up is finished too.
    virtual void onTick(int p_milliseconds) = 0;
    virtual void onResize() = 0;
    virtual void onDeactivate() = 0;
    virtual void onConnect() = 0;
    virtual void onAllLoaded() = 0;
    // The start-up is finished; the GUI builds the map.
    virtual void onAppInitialized() = 0;
    virtual void onMouseUp(double p_x, double p_y) = 0;
    virtual void onMouseDown(double p_x, double p_y) = 0;
    virtual void onMouseMove(double p_x, double p_y) = 0;
    virtual void onKeyUp(unsigned p_code) = 0;
    virtual void onSolveStartClick() = 0;
    virtual void onConnectionLost() = 0;
    virtual void onFBCanceled() = 0;
    virtual void onConnectFBConfirmed(bool p_reward) = 0;
    virtual void onEndIntro() = 0;
    virtual void refreshFBState() = 0;
    virtual void onLoadProgress() = 0;
};

}  // namespace core
