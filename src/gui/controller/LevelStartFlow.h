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

namespace game {
class Game;
class GameLevel;
class LevelDefinition;
}  // namespace game

namespace gui {

class GUISystem;
class SelectBoostsPopup;

class LevelStartFlow : public base::Object {
public:
    static constexpr int LOAD_LEVEL_DELAY_MS = 5;
    static constexpr int PLAY_LEVEL_DELAY_TICKS = 1;
    // Levels below this start without the boost choice, with the first boost of every doctor.
    static constexpr int FIRST_BOOST_LEVEL = 4;
    static constexpr int FIRST_LEVELS_BOOST = 1;
    static constexpr int DOCTORS = 5;

    explicit LevelStartFlow(GUISystem& p_gui) : m_gui(p_gui) {}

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

protected:
    void _destroy() override;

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

    GUISystem& m_gui;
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
