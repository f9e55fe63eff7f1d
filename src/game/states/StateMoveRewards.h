// Turns the moves left after a won level into gems: one after another a move
// icon flies from the move counter to a random tile of the board (boost tiles
// first), and that tile is collected as a gem; a boost tile also collects the
// tiles its boost names. Every gem is in the level's collected buffer before
// it signals that the level may finish.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/AbstractClass.h"
#include "core/tweens/Actuators.h"
#include "game/grid/GridTile.h"

namespace core {
class iRenderSystem;
class iScreen;
class SoundsSystem;
}  // namespace core

namespace game {

class GameLevel;
struct GraphicContainers;
class iFlyingResources;
class iPlayerInput;
class Progress;
class SpriteWithTrack;

class StateMoveRewards : public core::AbstractClass {
public:
    static constexpr const char* MUSIC = "mus_level_win_use_moves_01";
    static constexpr const char* SOUND_SWOOSH = "sfx_ui_level_win_move_swoosh_01";
    static constexpr const char* SOUND_TAKE = "sfx_object_bonus_take_01";
    static constexpr const char* SOUND_BOOST = "sfx_boost_boom_long_01";
    static constexpr double FLIGHT_S = 0.5;
    // What the icon's clock reaches as it lands; nothing reads it.
    static constexpr double TRACK_TIME = 100;
    // The tiles of a boost's set are collected this far apart.
    static constexpr double COLLECT_GAP_S = 0.1;
    static constexpr int GEMS = 2;

    StateMoveRewards(GameLevel& p_level, const core::iScreen* p_screen, Progress& p_progress, iPlayerInput& p_input,
                     core::SoundsSystem* p_sounds, core::iRenderSystem* p_renderSystem, GraphicContainers* p_containers,
                     iFlyingResources* p_flyingResources);

    // One step: the landed tile is collected and the next move flies. The
    // level starts it with no tile.
    void giveMoveReward(int p_count, GridTilePtr p_tile);

    base::Signal<> signalOnFinished;

protected:
    void _destroy() override;

private:
    void processReward(const GridTilePtr& p_tile, bool p_withBoostTile);
    void collectResource(GridTilePtr p_tile);
    void onCollectionDue(GridTilePtr p_tile);
    void flyIcon(double p_x, double p_y, int p_count, const GridTilePtr& p_target);
    void onLanded(SpriteWithTrack* p_icon, int p_count, GridTilePtr p_tile);
    void finishWhenCollected();
    double counterX() const;
    double counterY() const;

    GameLevel* m_level;
    const core::iScreen* m_screen;
    Progress* m_progress;
    iPlayerInput* m_playerInput;
    core::SoundsSystem* m_soundsSystem;
    core::iRenderSystem* m_renderSystem;
    GraphicContainers* m_containers;
    iFlyingResources* m_flyingResources;
    std::optional<int> m_soundInstance;
    bool m_loopFailed = false;
    // Own clock for the flights and collection gaps, stepped with the level.
    base::Owned<core::Actuators> m_actuators;
    std::vector<base::Owned<SpriteWithTrack>> m_icons;
    // Tiles taken off the board and not collected yet; they stay alive here.
    std::vector<GridTilePtr> m_taken;
    int m_pending = 0;
    bool m_movesDone = false;
    bool m_signalled = false;

public:
    void onTick(int p_milliseconds);
};

}  // namespace game
