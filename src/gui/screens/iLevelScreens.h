// The screens around a level as the GUI controller drives them: the level
// screen, the boost choice before a level, the won and failed screens, and the
// wheel of fortune that the energy shop opens from the map or a level.
// Each is made by its own class; the controller knows them only through these.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "gui/GuiScreen.h"
#include "gui/popups/Popup.h"

namespace game {
class Game;
class GameLevel;
class LevelDefinition;
struct GraphicContainers;
}  // namespace game

namespace gui {

// The screen around a running level: goals, moves, boosts, pause.
class iGameScreen : public GuiScreen {
public:
    using GuiScreen::GuiScreen;

    virtual void onStartGame(game::Game& p_game, game::GameLevel& p_level, game::GraphicContainers* p_containers) = 0;
    virtual void setMoves(int p_moves) = 0;
    virtual void endGame() = 0;
    virtual bool isPowerUpsPopupActive() const = 0;
    virtual void onClosePowerUpsBtn() = 0;
    virtual bool isPausePopupActive() const = 0;
    virtual void onClosePauseBtn() = 0;
    virtual void onBtnPause() = 0;

    base::Signal<game::GameLevel*> signalOnRestart;
    base::Signal<> signalOnGiveUp;
    base::Signal<> signalOnNoConnection;
};

// The doctors' boost choice before a level.
class iSelectBoostsPopup : public Popup {
public:
    using Popup::Popup;

    virtual void setLevel(game::GameLevel& p_level) = 0;
    virtual void onBtnBack() = 0;

    // One boost id per slot; also kept in the progress.
    base::Signal<const std::vector<int>&> signalOnPlay;
    base::Signal<> signalOnBack;
};

class iWinRewardScreen : public GuiScreen {
public:
    using GuiScreen::GuiScreen;

    virtual void setLevel(int p_levelId, const std::string& p_nameText) = 0;

    base::Signal<> signalOnClose;
};

class iFailRewardScreen : public GuiScreen {
public:
    using GuiScreen::GuiScreen;

    virtual void prepareShow(std::shared_ptr<game::LevelDefinition> p_definition, const std::vector<int>& p_boosts,
                             const std::string& p_nameText, int p_energy, const std::string& p_result) = 0;
    virtual void onRestartConfirmed() = 0;

    // The same level again, with the boosts it was played with.
    base::Signal<std::shared_ptr<game::LevelDefinition>, const std::vector<int>&> signalOnRestart;
    base::Signal<> signalOnClose;
};

// The wheel of fortune, spun on the game system's wheel.
class iWheelPopup : public Popup {
public:
    using Popup::Popup;

    base::Signal<> signalOnVideoError;
    base::Signal<> signalOnNoConnection;
};

}  // namespace gui
