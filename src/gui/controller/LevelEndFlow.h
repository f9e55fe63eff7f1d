// The GUI controller's road from a level's result back to the map: the won or
// the failed screen (with its retry), the level's graphics unloaded, and the
// map's loaded again with its room, coming up with what it offers after every
// return. A level started meanwhile cancels the return.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {
class iDisplayObject;
}

namespace game {
class GameLevel;
class LevelDefinition;
}  // namespace game

namespace gui {

class GuiScreen;
class ShopFlow;
class WinRewardScreen;
class iFailRewardScreen;
class iFlowHost;
struct GuiScreenClasses;
struct LevelInPlay;

class LevelEndFlow : public base::Object {
public:
    static constexpr int LOAD_MENU_DELAY_MS = 5;

    // The result screens' shop buttons lead to p_shops; the won screen lies on
    // the controller's bottom layer, p_bottomLayer.
    LevelEndFlow(iFlowHost& p_host, LevelInPlay& p_level, const GuiScreenClasses& p_classes, ShopFlow& p_shops,
                 core::iDisplayObject* p_bottomLayer)
        : m_host(p_host), m_level(p_level), m_classes(p_classes), m_shops(p_shops), m_bottomLayer(p_bottomLayer) {}

    // The way back to the map has begun: the level's graphics may go.
    base::Signal<> signalOnLevelLeft;
    // The failed screen's retry made the level anew; its boost choice is next.
    base::Signal<> signalOnRetry;

    void endGame(const std::string& p_result, game::GameLevel& p_level);
    void backToMenu(const std::string& p_state);
    // Stops a return to the map that has not come up yet.
    void cancelMenuReload();
    // Counts down the wait before the map's graphics load.
    void onTick(int p_milliseconds);

    bool menuScreenLoading() const { return m_menuScreenLoading; }

private:
    void onFailRetry(std::shared_ptr<game::LevelDefinition> p_definition, std::vector<int> p_boosts);
    void onFailClose();
    void onWinClose();
    void onResultEnd(GuiScreen* p_screen);
    void loadMenuScreen(const std::string& p_state);
    void onMenuGraphicsLoaded();
    void onMenuRoomLoaded();

    iFlowHost& m_host;
    LevelInPlay& m_level;
    const GuiScreenClasses& m_classes;
    ShopFlow& m_shops;
    core::iDisplayObject* m_bottomLayer;
    // Each result screen goes from inside its own end signal.
    base::Ref<WinRewardScreen> m_winRewardScreen;
    base::Ref<iFailRewardScreen> m_failRewardScreen;
    int m_load_menuScreen_next_tick = 0;
    std::string m_load_menuScreen_state;
    bool m_menuScreenLoading = false;
};

}  // namespace gui
