// The goals table of a running level: the list of the level's goals shown
// over the board at the first turn and whenever the player taps the goals
// panel, which pauses the level until it has faded. It is a part of its
// `GameScreen`.
#pragma once

#include "base/Object.h"
#include "gui/screens/game_screen/iLevelHud.h"

namespace core {
class Button;
}

namespace gui {

class iLevelHost;

class LevelGoalsTable : public base::Object {
public:
    static constexpr double WAIT_S = 2;
    static constexpr double FADE_S = 0.5;
    // Power-up presses stay ignored this long after the table.
    static constexpr int UNLOCK_MS = 2;

    explicit LevelGoalsTable(iLevelHost& p_host) : m_host(p_host) {}

    // The player's tap on the goals panel, or the tutorial's request.
    void request(core::Button* p_button = nullptr);
    // The first turn's table.
    void showFirst();
    void hide();
    bool shown() const { return static_cast<bool>(m_goalsTable); }
    // The first turn's table came while the level was paused; it opens when the pause ends.
    bool pending() const { return m_goalsTablePending; }
    bool openPending();
    void dropPending() { m_goalsTablePending = false; }
    // Whether power-up presses are still ignored after the table.
    bool guarding() const { return m_ticksToUnlock > 0; }
    void onUpdate(int p_milliseconds);
    void endLevel();

protected:
    void _destroy() override { endLevel(); }

private:
    void open(bool p_withDialog);

    iLevelHost& m_host;
    HudPart<iGoalsTable> m_goalsTable;
    int m_ticksToUnlock = 0;
    // Whether closing the table may open the level's tutorial dialog.
    bool m_withDialog = false;
    // The one-time goals-popup statistics event has been sent.
    bool m_stats = false;
    bool m_goalsTablePending = false;
};

}  // namespace gui
