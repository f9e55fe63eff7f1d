// The scenery of a running level: the board art of its disease, the disease's
// animated background that flinches when the enemy is hit, and the zoom of
// the actors' layer when the level moves on to the next room. It is a part of
// its `GameScreen`.
#pragma once

#include "base/Object.h"
#include "core/render/iPuppet.h"
#include "gui/screens/game_screen/iLevelHud.h"

namespace gui {

class iLevelHost;

class LevelScenery : public base::Object {
public:
    // The board art, in art pixels, and the board columns its width covers.
    static constexpr double ART_WIDTH = 1144;
    static constexpr double ART_HEIGHT = 616;
    static constexpr double ART_COLUMNS = 13;
    static constexpr double BACKGROUND_SCALE = 0.9;
    static constexpr double BACKGROUND_ART_HEIGHT = 658;
    static constexpr double MOVE_ZOOM_S = 1.28;

    explicit LevelScenery(iLevelHost& p_host) : m_host(p_host) {}

    // Per level, for the disease's art id (1 to 4).
    void buildBoardArt(int p_diseaseId);
    void buildBackground(int p_diseaseId, int p_levelId);

    void onEnemyHit();
    void playMoveAnimation();
    void onUpdate(int p_milliseconds);
    void endLevel();
    core::iPuppet* background() const { return m_backgroundAnim.get(); }

protected:
    void _destroy() override { endLevel(); }

private:
    // The board art's scale in interface units.
    static double artScale();
    void onBackgroundHitEnd(core::iPuppet* p_clip);

    iLevelHost& m_host;
    HudPart<iBoardArt> m_gridElement;
    base::Owned<core::iPuppet> m_backgroundAnim;
};

}  // namespace gui
