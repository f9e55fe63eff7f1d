// The screens around a level that the GUI controller drives through an
// interface, so that its tests can stand in for them: the level screen and the
// failed screen. The wheel of fortune, which the energy shop opens from the map
// or a level, has its own in popups/wheel_popup/iWheelPopup.h.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "gui/GuiScreen.h"
#include "gui/popups/Popup.h"
#include "gui/popups/wheel_popup/iWheelPopup.h"
#include "gui/screens/ResultScreen.h"

namespace core {
class Button;
}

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
    virtual void onClosePowerUpsBtn(Popup* p_popup = nullptr) = 0;
    virtual bool isPausePopupActive() const = 0;
    virtual void onClosePauseBtn(Popup* p_popup = nullptr) = 0;
    virtual void onBtnPause(core::Button* p_button = nullptr) = 0;

    base::Signal<game::GameLevel*> signalOnRestart;
    base::Signal<> signalOnGiveUp;
    base::Signal<> signalOnNoConnection;
};

// The screen after a level that ended without a win.
class iFailRewardScreen : public ResultScreen {
public:
    using ResultScreen::ResultScreen;

    virtual void prepareShow(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int> p_boosts,
                             const std::string& p_nameText, int p_energy, const std::string& p_result) = 0;
    virtual void onRestartConfirmed() = 0;

    // The same level again, with the boosts it was played with.
    base::Signal<std::shared_ptr<game::LevelDefinition>, std::vector<int>> signalOnRestart;
};

}  // namespace gui
