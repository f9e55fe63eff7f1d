// The GUI controller as the game system drives it: the level's layers and
// screen, the result screens, the shop popups that show a package's rewards,
// the map, and the ticks and input it passes on. The GUI implements it.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/Signal.h"

namespace game {

class Game;
class GameLevel;
class GameSystem;
class iTutorial;
class Progress;
struct GraphicContainers;

class iGameGui {
public:
    virtual ~iGameGui() = default;

    // The level (handed over to the game system), false and 0: its goals,
    // boosts and graphics are ready and the energy was checked.
    base::Signal<base::Owned<GameLevel>&, bool, int> signalOnPlay;
    // "exit" when the player gives up.
    base::Signal<const std::string&> signalOnEnd;
    base::Signal<> signalOnRestart;
    base::Signal<int> signalOnBuyPackage;
    base::Signal<> signalOnMenuScreenInitialized;

    // What the GUI keeps of the game side, handed over once at start.
    virtual void setGameSystem(GameSystem* p_system) = 0;
    virtual void setTutorial(iTutorial* p_tutorial) = 0;
    virtual void setProgress(Progress* p_progress) = 0;

    // A new layer tree for the next level, kept and updated by the GUI.
    virtual GraphicContainers& createContainers() = 0;
    // A level played without the game system (the solver's) is over: its
    // layers go, and its screen is hidden without a fade.
    virtual void destroyContainers() = 0;
    virtual void startGame(Game& p_game) = 0;
    virtual void endGame(const std::string& p_result, GameLevel& p_level, int p_turn, int p_strong, int p_weak) = 0;
    // Whether an open shop popup shows the package's rewards (and credits them itself).
    virtual bool consumePackage(int p_packageId, const std::string& p_packType) = 0;
    virtual void setLevelInstance(GameLevel* p_level) = 0;
    virtual void playLevel(int p_levelId) = 0;
    virtual void closeAll() = 0;
    virtual void hideMenuScreen() = 0;
    virtual void onResetProgress() = 0;

    virtual void onTick(int p_milliseconds) = 0;
    virtual void onUpdate(int p_milliseconds) = 0;
    virtual void onMouseUp(double p_x, double p_y) = 0;
    virtual void onMouseDown(double p_x, double p_y) = 0;
    virtual void onMouseMove(double p_x, double p_y) = 0;
    virtual void onKeyUp(unsigned p_code) = 0;
    virtual void onResize() = 0;

    virtual void onAllLoaded() = 0;
    virtual void onAppInitialized() = 0;
    virtual void connectingFailed() = 0;
    virtual void hideLoading() = 0;
    virtual void onLoadProgress(bool p_initTutorial = false, bool p_reload = false) = 0;
    virtual void onConnectFBConfirmed(bool p_reward) = 0;
    virtual void onEndIntro() = 0;
    virtual void refreshFBState(bool p_reward) = 0;
};

}  // namespace game
