// The level map as the GUI controller sees it, answering each load at once and
// recording what the controller asks of it; its outward signals are the real
// map's, so a test sends them as the map's buttons would.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gui/GuiRequirements.h"
#include "gui/screens/iMenuScreen.h"
#include "gui/tutorial/iTutorial.h"

namespace guitest {

class FakeMap : public gui::iMenuScreen {
public:
    explicit FakeMap(core::iGuiModules* p_modules) : iMenuScreen(p_modules) {}
    void loadDisease(int p_disease, bool p_reload) override {
        loads.push_back({p_disease, p_reload});
        disease = p_disease;
        signalOnDiseaseLoaded.dispatch();
        signalOnRoomLoaded.dispatch();
    }
    void clearMap() override { ++cleared; }
    void unloadRoomAtlas() override {}
    void disposeBtnWheel() override {}
    void onUnlockLevel(int p_level) override { unlocked = p_level; }
    void onLoadProgress(bool) override {}
    void scrollToLevel(bool) override {}
    void showLoading(bool p_white) override { overlay = p_white ? "white" : "black"; }
    void hideLoading(bool) override { overlay.clear(); }
    int currentDisease() const override { return disease; }
    void setIsMapActive(bool p_active) override { mapActive = p_active; }
    // The map lets the guide drop its map dialog whenever it hides.
    void hide(bool p_withFade = false) override {
        iMenuScreen::hide(p_withFade);
        if (modules() != nullptr && modules()->tutorial() != nullptr) modules()->tutorial()->onHideMenuScreen();
    }
    void setShowState(const std::string& p_state) override { state = p_state; }
    const std::string& showState() const override { return state; }
    void setShow_tutorial(bool p_show) override { showTutorial = p_show; }
    bool playing_intro() const override { return false; }
    void onEndIntro() override {}
    void initTutorial() override {}
    void onUpgradeDoctor() override { ++doctorMarks; }
    void onPackageConsumed(int p_packageId) override { consumed.push_back(p_packageId); }
    void refreshFBID() override { ++socialRefreshes; }

    std::vector<std::pair<int, bool>> loads;
    // The disease shown, the last one loaded.
    int disease = 1;
    int cleared = 0;
    int unlocked = 0;
    std::string overlay;
    std::string state;
    bool mapActive = false;
    bool showTutorial = false;
    int doctorMarks = 0;
    int socialRefreshes = 0;
    std::vector<int> consumed;
};

}  // namespace guitest
