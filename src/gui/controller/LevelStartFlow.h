// The GUI controller's road from the map into a level: the level's file, the
// lock and the boost choice, the energy it costs, the level's graphics loaded
// in place of the map's, and the level handed over to the game system, which
// then asks for the level screen. A restart or a give-up from that screen
// comes back here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"

namespace core {
class SoundsSystem;
class iDisplayObject;
class iStatsSystem;
}  // namespace core

namespace game {
class Game;
class GameLevel;
class LevelDefinition;
class LevelDefinitions;
}  // namespace game

namespace gui {

class LevelEndFlow;
class MetaScreensFlow;
class SelectBoostsPopup;
class ShopFlow;
class iFlowHost;
struct GuiScreenClasses;
struct LevelInPlay;

class LevelStartFlow : public base::Object {
public:
    static constexpr int LOAD_LEVEL_DELAY_MS = 5;
    static constexpr int PLAY_LEVEL_DELAY_TICKS = 1;
    // Levels below this start without the boost choice, with the first boost of every doctor.
    static constexpr int FIRST_BOOST_LEVEL = 4;
    static constexpr int FIRST_LEVELS_BOOST = 1;
    static constexpr int DOCTORS = 5;

    // The controller's outward signals of a level's start, restart and give-up.
    struct Signals {
        base::Signal<base::Owned<game::GameLevel>&, bool, int>& play;
        base::Signal<>& restart;
        base::Signal<const std::string&>& end;
    };
    // What the road into a level uses besides the controller's frame.
    struct Parts {
        LevelInPlay& level;
        const GuiScreenClasses& classes;
        // The energy shop when the energy is short, the level screen's shop buttons.
        ShopFlow& shops;
        // The locked level's notice.
        MetaScreensFlow& metaScreens;
        // A return to the map still pending gives way to the level.
        LevelEndFlow& levelEnd;
        // The renderer's gui layer, handed to the level screen.
        core::iDisplayObject* guiLayer = nullptr;
        core::SoundsSystem* sounds = nullptr;
        core::iStatsSystem* stats = nullptr;
    };

    LevelStartFlow(iFlowHost& p_host, Parts p_parts, Signals p_signals)
        : m_host(p_host), m_parts(p_parts), m_signals(p_signals) {}

    void onBtnLevel(int p_disease, int p_level, bool p_lockCheck);
    void onBtnPlay(const std::vector<int>& p_boosts);
    // The level of the level made last: the boost choice, or the start at once.
    void showSelectBoostsScreen();
    // A level asked for by number, with its disease's map loaded first.
    void playLevel(int p_levelId);
    void startGame(game::Game& p_game);
    // Counts down the wait before the level's graphics load.
    void onUpdate(int p_milliseconds);
    // Counts down the ticks before the level is handed over.
    void onTick();
    // Gives the level's graphics back: those of the disease they were loaded
    // for, which the map may have left meanwhile (progress reloaded from the
    // server during the level).
    void unloadLevelGraphics();

    SelectBoostsPopup* selectBoostsPopup() const { return m_selectBoostsPopup; }
    const std::vector<int>& selectedBoosts() const { return m_selectedBoosts; }
    bool lockedForLoad() const { return m_lock_for_load; }
    // Play was pressed and the level is not yet handed over.
    bool starting() const { return m_lock_for_load || m_play_level_next_tick > 0; }

private:
    void onLevelDefinitionLoaded(std::shared_ptr<game::LevelDefinition> p_definition);
    void onLevelDefinitionFailed(int p_levelId, std::string p_fault);
    void stopWaitingForDefinition();
    void onSelectBoostsBack();
    void unloadInMenu();
    void loadLevelGraphics();
    void onLevelGraphicsLoaded();
    void handOverLevel();
    void onRestartRequest(game::GameLevel* p_level);
    void onGiveUp();
    void onPlayLevelDiseaseLoaded();
    void onNoConnection();
    // The disease of the map; the first where there is no map.
    int currentDisease() const;
    game::LevelDefinitions* levelDefinitions() const;

    iFlowHost& m_host;
    Parts m_parts;
    Signals m_signals;
    SelectBoostsPopup* m_selectBoostsPopup = nullptr;
    std::vector<int> m_selectedBoosts;
    bool m_lock_for_load = false;
    bool m_waitingForDefinition = false;
    int m_load_next_tick = 0;
    int m_play_level_next_tick = 0;
    int m_play_level = 0;
    int m_play_disease = 0;
    // The disease whose level graphics are held; none while none are.
    std::optional<int> m_graphicsDisease;
};

}  // namespace gui
