// The level map as the GUI controller drives it: it loads and builds the room
// of a disease, unlocks the current level, shows its loading overlay, scrolls
// to the current level and tells the controller what the player asks for.
// The map itself implements it.
#pragma once

#include <string>

#include "base/Signal.h"
#include "gui/GuiScreen.h"

namespace game {
struct DiseaseInfoButtonDefinition;
}

namespace gui {

class iMenuScreen : public GuiScreen {
public:
    using GuiScreen::GuiScreen;

    // The room of that disease; signalOnDiseaseLoaded, then signalOnRoomLoaded, once it is built.
    virtual void loadDisease(int p_disease, bool p_reload = false) = 0;
    virtual void clearMap() = 0;
    virtual void unloadRoomAtlas() = 0;
    virtual void disposeBtnWheel() = 0;
    virtual void onUnlockLevel(int p_level) = 0;
    // Reloads the disease of the completed level after the progress was replaced.
    virtual void onLoadProgress(bool p_reload = false) = 0;
    virtual void scrollToLevel(bool p_withTween) = 0;
    // The loading overlay (white on the first levels) and the lock it holds.
    virtual void showLoading(bool p_white = false) = 0;
    virtual void hideLoading(bool p_withFade = true) = 0;
    virtual int currentDisease() const = 0;
    // Nothing covers the map.
    virtual void setIsMapActive(bool p_active) = 0;
    virtual void setShowState(const std::string& p_state) = 0;
    virtual const std::string& showState() const = 0;
    // The next show plays the new-level guidance.
    virtual void setShow_tutorial(bool p_show) = 0;
    virtual bool playing_intro() const = 0;
    // The first-run intro has ended: the map starts level 1.
    virtual void onEndIntro() = 0;
    // Restarts the map's guidance for its current state.
    virtual void initTutorial() = 0;
    // The gifts button follows the social link; the friends' faces follow the list.
    virtual void refreshFBID() {}
    virtual void refreshAvatars() {}
    // A doctor was trained: the doctors mark is redrawn.
    virtual void onUpgradeDoctor() {}
    // The level-locked popup closed: level 12's button is pointed at while it is next.
    virtual void showClickLevel12() {}
    // The pointer at the doctors button.
    virtual void showTutorialDoctors() {}
    // A bought package: the offer button goes.
    virtual void onPackageConsumed(int /*p_packageId*/) {}

    base::Signal<> signalShowIntro;
    base::Signal<> signalShowInfo;
    // Disease, level, whether the lock is checked.
    base::Signal<int, int, bool> signalOnSelectLevel;
    base::Signal<> signalOnDiseaseLoaded;
    base::Signal<> signalOnRoomLoaded;
    // What the menu bar and the room ask for.
    base::Signal<> signalOnWheel;
    base::Signal<> signalOnFacebook;
    base::Signal<> signalOnGiftBox;
    base::Signal<> signalOnGoogle;
    base::Signal<> signalOnDoctors;
    base::Signal<> signalOnReset;
    base::Signal<> signalOnBoxes;
    base::Signal<> signalOnSettings;
    base::Signal<> signalOnOffer;
    base::Signal<> signalOnCards;
    base::Signal<> signalShowRatePopup;
    base::Signal<const game::DiseaseInfoButtonDefinition*> signalShowNpcPopup;
};

}  // namespace gui
