// The one GUI controller: it owns every screen and popup, builds the service
// bag they all receive, keeps the three interface layers (map and won screen
// at the bottom, everything else in the middle, the treasure kits on top),
// passes ticks, pointer and keys to the open elements, and runs the roads of
// the game, each through a flow of its own: loading to the first map, the map
// into a level, and a level's result back to the map. Screens never call each
// other; they signal, and this controller decides what comes next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AppServices.h"
#include "core/gui/iGuiSystem.h"
#include "core/tweens/Actuators.h"
#include "game/iGameGui.h"
#include "gui/GuiScreenClasses.h"
#include "gui/controller/LevelInPlay.h"
#include "gui/controller/iFlowHost.h"

namespace game {
class LevelDefinition;
}

namespace gui {

class GuiRequirements;
class GuiScreen;
class LevelEndFlow;
class LevelStartFlow;
class MetaScreensFlow;
class SaveNotice;
class SharedEffects;
class ShopFlow;
class SocialFlow;
class StartupFlow;
class WheelFlow;
class iGameScreen;
class iMenuScreen;
class iTutorial;
class iWheelPopup;
class InfoPopup;
class LoadingScreen;
class Popup;

// The flows reach the controller only through iFlowHost, which it implements
// for them alone.
class GUISystem : public core::iGuiSystem, public game::iGameGui, private iFlowHost {
public:
    static constexpr unsigned KEY_BACK_DEVICE = 16777238;
    static constexpr unsigned KEY_ESCAPE = 27;
    static constexpr unsigned KEY_BACKSPACE = 8;
    using iFlowHost::BEGINNER_LEVELS;
    using iFlowHost::STATE_BACK;
    using iFlowHost::STATE_FAIL;
    using iFlowHost::STATE_INITIALIZE;
    using iFlowHost::STATE_WIN;

    explicit GUISystem(GuiScreenClasses p_classes = {});
    ~GUISystem() override;

    // --- what the application calls ---
    void initialize(const core::AppServices& p_services) override;
    void onAssetsInitialized() override;
    void onStartLoading() override;
    void setTargetBar(double p_target) override;
    void setBar(double p_value);
    void onStartConnecting() override;
    void onGetFriends() override;
    void onConnectFBConfirmed(bool p_reward) override;
    void onPackageConsumed(const std::string& p_packageId) override;
    base::Signal<>& signalOnFBLogin() override { return m_signalOnFBLogin; }
    base::Signal<>& signalOnFBLogout() override { return m_signalOnFBLogout; }
    base::Signal<>& signalOnReset() override { return m_signalOnReset; }
    base::Signal<const std::vector<std::string>&>& signalOnInvite() override { return m_signalOnInvite; }
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&>& signalOnSendGifts() override {
        return m_signalOnSendGifts;
    }
    base::Signal<>& signalShowIntro() override { return m_signalShowIntro; }

    // --- what the game system calls ---
    void setGameSystem(game::GameSystem* p_system) override { m_gameSystem = p_system; }
    void setTutorial(game::iTutorial* p_tutorial) override;
    void setProgress(game::Progress* p_progress) override { m_progress = p_progress; }
    game::GraphicContainers& createContainers() override;
    void destroyContainers() override;
    void startGame(game::Game& p_game) override;
    void endGame(const std::string& p_result, game::GameLevel& p_level, int p_turn, int p_strong, int p_weak) override;
    bool consumePackage(int p_packageId, const std::string& p_packType) override;
    void setLevelInstance(game::GameLevel* p_level) override;
    void playLevel(int p_levelId) override;
    void closeAll() override;
    void hideMenuScreen() override;
    void onResetProgress() override;
    void onTick(int p_milliseconds) override;
    void onUpdate(int p_milliseconds) override;
    void onMouseUp(double p_x, double p_y) override;
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onKeyUp(unsigned p_code) override;
    void onResize() override {}
    void onAllLoaded() override;
    void onAppInitialized() override;
    void connectingFailed() override;
    void hideLoading() override;
    void onLoadProgress(bool p_initTutorial = false, bool p_reload = false) override;
    void onEndIntro() override;
    void refreshFBState(bool p_reward) override;

    // --- the controller's own roads ---
    void showMenuScreen(const std::string& p_state) override;
    void onBtnLevel(int p_disease, int p_level, bool p_lockCheck);
    void onBtnPlay(const std::vector<int>& p_boosts);
    void hideGameScreen(bool p_withFade);
    void showInfoPopup(const std::string& p_title, const std::string& p_text, double p_height = 0,
                       bool p_okButton = true, bool p_storeButton = false) override;
    void showNoInternetPopup() override;
    // The wheel of fortune, from the map or from the energy shop over a level.
    void showWheel();
    // The jobs of the controller that have a class of their own.
    ShopFlow& shops() const { return *m_shops; }
    MetaScreensFlow& metaScreens() const { return *m_metaScreens; }
    SocialFlow& social() const { return *m_social; }
    LevelStartFlow& levelStart() const { return *m_levelStart; }
    LevelEndFlow& levelEnd() const { return *m_levelEnd; }
    WheelFlow& wheel() const { return *m_wheel; }
    SaveNotice& saveNotice() const { return *m_saveNotice; }

    // The first element of the list with that name, or none.
    GuiScreen* getElementByName(const std::string& p_name) const override;
    const std::vector<base::Owned<GuiScreen>>& elements() const { return m_elements; }
    GuiRequirements* modules() const override { return m_modules.get(); }
    core::iDisplayObject* container() const override { return m_middleContainer.get(); }
    core::iDisplayObject* topContainer() const { return m_topContainer.get(); }
    LoadingScreen* loadingScreen() const override { return m_loadingScreen.get(); }
    iMenuScreen* menuScreen() const override { return m_menuScreen.get(); }
    iGameScreen* gameScreen() const { return m_play.screen.live(); }
    iWheelPopup* wheelPopup() const;
    InfoPopup* infoPopup() const { return m_infoPopup; }
    game::GameLevel* level() const { return m_play.made.get(); }
    bool initialized() const { return m_initialized; }
    bool lockedForLoad() const;
    // A level is on its way in after Play, or running: the map stays away under it.
    bool levelUnderway() const override;
    bool menuScreenLoading() const;
    // The boost choice or the locked level's notice stands over the map.
    bool levelChoiceOverMap() const;
    bool waitsForPlayer() const override;

    // One of the controller's outward signals to the game system; no screen
    // of this game asks for a new game this way.
    base::Signal<std::shared_ptr<game::LevelDefinition>, const std::vector<int>&> signalOnBtnStartNewGame;

protected:
    void _destroy() override;

private:
    // --- what the flows use (iFlowHost) ---
    game::Progress* progress() const override { return m_progress; }
    game::iWheelSystem* wheelSystem() const override;
    GuiScreen* adopt(base::Owned<GuiScreen> p_element) override;
    void removeElement(GuiScreen* p_element) override;
    int completedLevel() const override;
    void setMapActive(bool p_active) override;
    void offerAutomaticScreens() override;
    void hideTutorial() override;
    void showTutorial() override;
    void stopTutorialStep(int p_step) override;
    void sendGuiEvent(const std::string& p_type, bool p_beginnersOnly) override;

    // Makes the flows, each over what it uses of the controller and of the others.
    void makeFlows();
    void connectMenuScreen();
    void onMenuReset();
    // Calls p_call with every element of the list that is still there.
    template <class F>
    void forEachElement(F&& p_call) const;

    void onInfoPopupClose();

    GuiScreenClasses m_classes;
    core::AppServices m_services;
    game::GameSystem* m_gameSystem = nullptr;
    game::iTutorial* m_tutorial = nullptr;
    iTutorial* m_guiTutorial = nullptr;
    game::Progress* m_progress = nullptr;
    base::Owned<GuiRequirements> m_modules;

    base::Owned<core::iDisplayObject> m_bottomContainer;
    base::Owned<core::iDisplayObject> m_middleContainer;
    base::Owned<core::iDisplayObject> m_topContainer;

    // Every screen and popup but the map and the loading screen, in the order made.
    std::vector<base::Owned<GuiScreen>> m_elements;
    base::Owned<LoadingScreen> m_loadingScreen;
    base::Owned<iMenuScreen> m_menuScreen;
    InfoPopup* m_infoPopup = nullptr;
    base::Owned<core::Actuators> m_actuators;
    base::Owned<SharedEffects> m_effects;
    base::Owned<ShopFlow> m_shops;
    base::Owned<MetaScreensFlow> m_metaScreens;
    base::Owned<SocialFlow> m_social;
    base::Owned<StartupFlow> m_startup;
    base::Owned<LevelStartFlow> m_levelStart;
    base::Owned<LevelEndFlow> m_levelEnd;
    base::Owned<WheelFlow> m_wheel;
    base::Owned<SaveNotice> m_saveNotice;

    // The level on its way in, the running one, its layers and its screen.
    LevelInPlay m_play;

    bool m_initialized = false;

    base::Signal<> m_signalOnFBLogin;
    base::Signal<> m_signalOnFBLogout;
    base::Signal<> m_signalOnReset;
    base::Signal<const std::vector<std::string>&> m_signalOnInvite;
    base::Signal<const std::vector<std::string>&, const std::vector<std::string>&> m_signalOnSendGifts;
    base::Signal<> m_signalShowIntro;
    base::Signal<> signalOnLoaded;
};

}  // namespace gui
