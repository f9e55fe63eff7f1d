// The game side of the application: it owns the player's progress, the result
// booking, the tutorial, the developer panel and, while a level runs, the
// played level with its running level. It starts a level when the GUI asks
// (charging energy, reporting the start, syncing), ends it when the level
// reports itself finished or the player gives up, restarts it, lets a tester
// jump to a level, pays gem packages with gold, credits consumed packages and
// routes the ticks and input to the level and the GUI.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AppServices.h"
#include "core/iGameSystem.h"

namespace game {

class DefinitionsSystem;
class FinishLevel;
class Game;
class GameLevel;
class iDevelopScreen;
class iGameGui;
class iGameSystemParts;
class iProgressServices;
class iSolver;
class iTutorial;
class iWheelSystem;
class LevelDefinition;
class PackageStore;
class Progress;
class ProgressLevel;
class StatsSystem;

class GameSystem : public core::iGameSystem {
public:
    static constexpr const char* VERSION_TEXT = "13.9.5.5029";
    // A booked level stays on screen, closed to input, this long.
    static constexpr int END_DELAY_MS = 1000;
    static constexpr const char* RESULT_EXIT = "exit";
    static constexpr const char* RESULT_RESTART = "restart";
    // The exit status of a solver run that was given no level it can play.
    static constexpr int SOLVER_NO_LEVEL_STATUS = 2;

    // A package handed over for crediting: its definition id and, when the
    // server is to confirm it, the purchase's own id.
    struct PackageRecord {
        int id_item = 0;
        std::optional<std::string> id;
    };

    GameSystem(iGameSystemParts& p_parts, iProgressServices& p_progressServices);
    ~GameSystem() override;

    bool lockedInput() const override;
    core::iProgressSystem* progress() override;
    base::Signal<>& signalOnReset() override;
    base::Signal<>& signalOnVideo() override;
    base::Signal<const std::string&>& signalOnPackageConsumed() override { return m_signalOnPackageConsumed; }
    void initSystem(const std::map<std::string, std::string>& p_parameters, core::iGuiSystem* p_gui,
                    const core::AppServices& p_services) override;
    void pause() override;
    void unPause() override;
    void reset() override;
    void initProgress() override;
    void onUpdate(int p_milliseconds) override;
    void onTick(int p_milliseconds) override;
    void onResize() override;
    void onDeactivate() override;
    void onConnect() override;
    void onAllLoaded() override;
    void onAppInitialized() override;
    void onMouseUp(double p_x, double p_y) override;
    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onKeyUp(unsigned p_code) override;
    void onSolveStartClick() override;
    void onConnectionLost() override;
    void onFBCanceled() override;
    void onConnectFBConfirmed(bool p_reward) override;
    void onEndIntro() override;
    void refreshFBState() override;
    void onLoadProgress() override;

    // Books the running level's result and starts its teardown.
    void onBtnEndGame(const std::string& p_result);
    // The GUI hands the level over; the game system ends it.
    void onBtnPlay(base::Owned<GameLevel> p_level, bool p_restart, int p_moves);
    void onBtnRestartLevel();
    // The running level (or the solver's) goes now, without a result: the
    // program is closing and the level's layers go next.
    void putAwayLevel();
    void onBuyPackage(int p_packageId);
    void consumePackage(const PackageRecord& p_record, bool p_confirm = true);
    void onTesterPlayLevel(int p_levelId);
    void skipLevel(const LevelDefinition& p_definition, ProgressLevel& p_record, const std::string& p_result);
    void setCurrentLevel(base::Owned<GameLevel> p_level);
    // The energy a start costs: none with unlimited energy or for a restart
    // whose moves left are still the level's own for the player's counts. The
    // level screen shows this price, so the price shown is the price charged.
    static int startPrice(const GameLevel& p_level, const Progress& p_progress, bool p_restart, int p_movesLeft);

    Game* game() const { return m_game.get(); }
    GameLevel* currentLevel() const { return m_currentLevel.get(); }
    Progress* gameProgress() const { return m_progress.get(); }
    iWheelSystem* wheelSystem() const { return m_wheelSystem.get(); }
    iTutorial* tutorial() const { return m_tutorial.get(); }
    // The device's store for money packages; none without a device.
    PackageStore* packageStore() const { return m_packageStore.get(); }
    const std::string& lastResult() const { return m_result; }

protected:
    void _destroy() override;

private:
    void readyToEnd();
    void restartGame(std::shared_ptr<LevelDefinition> p_definition, std::vector<int> p_boosts, int p_moves);
    void onLevelDefinitionsLoaded();
    // p_fault: why the level catalogue refused the handed-in level, if it did.
    void refuseSolverLevel(const std::string& p_fault);
    void onMenuScreenInitialized();
    void onBtnReset();
    void onBtnVideo();
    void onDevelopToggle(bool p_shown);
    // The open developer panel covers the stage.
    bool developScreenShown() const;
    void onGuiEnd(const std::string& p_result) { onBtnEndGame(p_result); }
    void onGuiPlay(base::Owned<GameLevel>& p_level, bool p_restart, int p_moves);
    void onPackagePaid(int p_packageId, const std::string& p_receipt);
    void onChangeCooldown(int p_value);
    void onChangeGems(int p_value);
    void onChangeMoves(int p_value);
    nlohmann::ordered_json startEvent(GameLevel& p_level) const;

    iGameSystemParts* m_parts;
    iProgressServices* m_progressServices;
    core::AppServices m_services;
    StatsSystem* m_statsSystem = nullptr;
    iGameGui* m_guiSystem = nullptr;
    std::unique_ptr<iWheelSystem> m_wheelSystem;
    base::Owned<Progress> m_progress;
    std::unique_ptr<FinishLevel> m_finishLevel;
    // The level being played or about to be; the GUI makes it, the game system ends it.
    base::Owned<GameLevel> m_currentLevel;
    bool m_endingLevel = false;
    base::Owned<Game> m_game;
    std::string m_result;
    int m_tester_play_level = 0;
    bool m_listeningToLevels = false;
    int m_timeToEnd = 0;
    std::unique_ptr<iDevelopScreen> m_developScreen;
    std::unique_ptr<iSolver> m_solver;
    std::map<std::string, std::string> m_params;
    std::optional<base::Signal<>> m_signalOnReset;
    std::optional<base::Signal<>> m_signalOnVideo;
    base::Signal<const std::string&> m_signalOnPackageConsumed;
    std::unique_ptr<iTutorial> m_tutorial;
    base::Owned<PackageStore> m_packageStore;
};

}  // namespace game
