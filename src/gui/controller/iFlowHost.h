// What the GUI controller's flows use of the controller itself: the service
// bag, the middle layer and the element list that owns every screen and popup,
// the map with what comes and goes around every screen over it (its taps, the
// guide's layer), the information notices and the interface event. The
// controller is the one implementation; a flow sees nothing else of it.
#pragma once

#include <string>
#include <utility>

#include "base/Object.h"
#include "gui/GuiScreen.h"

namespace core {
class iDisplayObject;
}

namespace game {
class Progress;
class iWheelSystem;
}  // namespace game

namespace gui {

class GuiRequirements;
class LoadingScreen;
class iMenuScreen;

class iFlowHost {
public:
    // Most interface events are reported only for beginners.
    static constexpr int BEGINNER_LEVELS = 20;
    // How the map comes up: at the start, back from a screen over it, after a level.
    static constexpr const char* STATE_INITIALIZE = "initialize";
    static constexpr const char* STATE_BACK = "back";
    static constexpr const char* STATE_WIN = "win";
    static constexpr const char* STATE_FAIL = "fail";

    virtual ~iFlowHost() = default;

    // Each none until the start-up has made it.
    virtual GuiRequirements* modules() const = 0;
    virtual game::Progress* progress() const = 0;
    virtual iMenuScreen* menuScreen() const = 0;
    virtual LoadingScreen* loadingScreen() const = 0;
    virtual game::iWheelSystem* wheelSystem() const = 0;
    // The middle layer, where every screen and popup of a flow is shown.
    virtual core::iDisplayObject* container() const = 0;

    // The element list owns p_element from here on.
    virtual GuiScreen* adopt(base::Owned<GuiScreen> p_element) = 0;
    // Takes the element out of the list and destroys it; its memory lives to the frame's end.
    virtual void removeElement(GuiScreen* p_element) = 0;
    // The first element of the list with that name, or none.
    virtual GuiScreen* getElementByName(const std::string& p_name) const = 0;

    template <class T>
    T* append(base::Owned<T> p_element) {
        T* element = p_element.get();
        adopt(base::Owned<GuiScreen>(std::move(p_element)));
        return element;
    }
    // Makes a screen or popup over the service bag, initialised and in the list.
    template <class T, class... A>
    T* makeElement(A&&... p_args) {
        auto element = base::makeOwned<T>(modules(), std::forward<A>(p_args)...);
        element->init();
        return append(std::move(element));
    }

    virtual int completedLevel() const = 0;
    // A level is on its way in after Play, or running: the map stays away under it.
    virtual bool levelUnderway() const = 0;
    // Whether the map takes the player's taps; it keeps them away while
    // something the controller knows of still covers it.
    virtual void setMapActive(bool p_active) = 0;
    virtual void showMenuScreen(const std::string& p_state) = 0;
    virtual void hideMenuScreen() = 0;
    // What follows every arrival on the map: the daily screen and the automatic offer.
    virtual void offerAutomaticScreens() = 0;
    // The guide's layer, hidden under a popup and shown again after it.
    virtual void hideTutorial() = 0;
    virtual void showTutorial() = 0;
    // Stops the guide's current step, or only the step given.
    virtual void stopTutorialStep(int p_step = 0) = 0;

    virtual void showInfoPopup(const std::string& p_title, const std::string& p_text, double p_height, bool p_okButton,
                               bool p_storeButton) = 0;
    virtual void showNoInternetPopup() = 0;
    // The interface event of a control on the map; most are reported only for beginners.
    virtual void sendGuiEvent(const std::string& p_type, bool p_beginnersOnly = true) = 0;
};

}  // namespace gui
