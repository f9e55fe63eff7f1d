/*
 * Spends the level's remaining moves one by one, and signals the end once no move is left and no
 * gem is owed. With graphics, giveMoveReward() launches one flight and returns; onLanded()
 * collects the tile and calls it again, so the chain runs on the actuators that onTick() steps.
 * Without graphics the same loop uses up all the moves in one call. processReward() takes tiles
 * off the board and spreads their collection over time, with m_pending counting those still due.
 */
#include "game/states/StateMoveRewards.h"

#include "core/Debug.h"
#include "core/SoundsSystem.h"
#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "game/GameLevel.h"
#include "game/GraphicContainers.h"
#include "game/effects/SpriteWithTrack.h"
#include "game/grid/BoostInGrid.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItem.h"
#include "game/grid/GridOperations.h"
#include "game/iFlyingResources.h"
#include "game/iPlayerInput.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"

namespace game {

StateMoveRewards::StateMoveRewards(GameLevel& p_level, const core::iScreen* p_screen, Progress& p_progress,
                                   iPlayerInput& p_input, core::SoundsSystem* p_sounds,
                                   core::iRenderSystem* p_renderSystem, GraphicContainers* p_containers,
                                   iFlyingResources* p_flyingResources)
    : m_level(&p_level),
      m_screen(p_screen),
      m_progress(&p_progress),
      m_playerInput(&p_input),
      m_soundsSystem(p_sounds),
      m_renderSystem(p_renderSystem),
      m_containers(p_containers),
      m_flyingResources(p_flyingResources),
      m_actuators(base::makeOwned<core::Actuators>()) {}

// The move counter, where the icons start and a move without a tile ends.
double StateMoveRewards::counterX() const {
    // Without a screen, the counter is placed as if the width were 320 and the vertical offset 0.
    return (m_screen ? m_screen->appWidth() : 320) - SpriteWithTrack::COUNTER_FROM_RIGHT;
}

double StateMoveRewards::counterY() const {
    return (m_screen ? m_screen->gameOffsetY() : 0) + SpriteWithTrack::COUNTER_FROM_TOP;
}

void StateMoveRewards::onTick(int p_milliseconds) {
    if (m_actuators) m_actuators->onUpdate(p_milliseconds);
}

void StateMoveRewards::giveMoveReward(int p_count, GridTilePtr p_tile) {
    if (isDestroyed()) return;
    if (p_tile) processReward(p_tile, true);
    // With three moves left and graphics on, this method runs four times: the first three calls
    // each launch a flight, and the fourth finds no moves and goes on to the end. Without graphics
    // one call loops three times.
    while (m_level->current_moves() > 0) {
        if (!m_soundInstance && !m_loopFailed && m_soundsSystem != nullptr) {
            m_soundInstance = m_soundsSystem->startLoop(MUSIC);
            // Switched off, nothing plays and the next reward asks again; a loop
            // that would not start is noted once, and the rewards go on without it.
            if (!m_soundInstance && m_soundsSystem->active()) {
                core::Debug::warning("startLoop problem");
                m_loopFailed = true;
            }
        }
        GridTilePtr target = GridOperations(m_playerInput->grid()).getRandomTileForMoveReward();
        double x = counterX();
        double y = counterY();
        if (target) {
            x = target->icon_x();
            y = target->icon_y();
            if (m_soundsSystem != nullptr) m_soundsSystem->playFx(SOUND_SWOOSH);
        } else {
            // No tile left: the move still gives its gem, at the counter.
            if (m_soundsSystem != nullptr) m_soundsSystem->playFx(SOUND_TAKE);
            m_progress->resources().collectResource(GEMS, 1);
            if (m_flyingResources != nullptr && m_containers != nullptr) {
                m_flyingResources->flyTweenResource(GEMS, 1, m_containers->containerGameGUI, x, y);
            }
        }
        // The move is spent before its flight, so the call made on landing sees what is really
        // left.
        m_level->setCurrent_moves(m_level->current_moves() - 1);
        if (core::Switches::isGRAPHIC_ON && m_renderSystem != nullptr) {
            flyIcon(x, y, p_count + 1, target);
            // The loop resumes from onLanded(), which keeps the flights one after another.
            return;
        }
        if (target) processReward(target, true);
        ++p_count;
    }
    // Reached once the moves are used up, though delayed gems may still be due; the last of them
    // then finishes through onCollectionDue().
    m_movesDone = true;
    if (m_soundInstance && m_soundsSystem != nullptr) m_soundsSystem->stopLastLoop();
    m_soundInstance.reset();
    finishWhenCollected();
}

void StateMoveRewards::flyIcon(double p_x, double p_y, int p_count, const GridTilePtr& p_target) {
    // The moves icon with its star trail; the flight keeps its time without one.
    SpriteWithTrack* icon = nullptr;
    if (m_screen != nullptr) {
        core::iDisplayObject* layer = m_containers != nullptr ? m_containers->containerParticles : nullptr;
        m_icons.push_back(base::makeOwned<SpriteWithTrack>(layer, *m_renderSystem, *m_screen));
        icon = m_icons.back().get();
        m_actuators->addActuator(FLIGHT_S, icon, {base::prop(&SpriteWithTrack::x, &SpriteWithTrack::setX, p_x)})
            ->ease(base::ease::quadOut);
        m_actuators->addActuator(FLIGHT_S, icon,
                                 {base::prop(&SpriteWithTrack::getTime, &SpriteWithTrack::setTime, TRACK_TIME)});
    }
    // Only this actuator carries the landing callback, so a flight lands once although up to three
    // actuators move its icon. Without an icon it has no target and serves as a plain timer of 0.5
    // s.
    base::Ref<core::Actuator> landing =
        icon != nullptr
            ? m_actuators->addActuator(FLIGHT_S, icon, {base::prop(&SpriteWithTrack::y, &SpriteWithTrack::setY, p_y)})
            : m_actuators->addActuator(FLIGHT_S);
    if (core::Actuator* flight = landing.live()) {
        if (icon != nullptr) flight->onUpdate(icon, &SpriteWithTrack::onUpdate);
        flight->onComplete(this, &StateMoveRewards::onLanded, icon, p_count, p_target);
    }
}

void StateMoveRewards::onLanded(SpriteWithTrack* p_icon, int p_count, GridTilePtr p_tile) {
    // The list owns the icon, so this frees it; a null icon matches no entry.
    std::erase_if(m_icons, [p_icon](const base::Owned<SpriteWithTrack>& p_owned) { return p_owned.get() == p_icon; });
    if (p_tile) processReward(p_tile, true);
    // The tile has just been processed, so null is passed to keep it from being collected twice.
    giveMoveReward(p_count, nullptr);
}

void StateMoveRewards::processReward(const GridTilePtr& p_tile, bool p_withBoostTile) {
    std::vector<GridTilePtr> tiles;
    BoostInGrid* boost = p_tile->boost();
    if (boost != nullptr) {
        // Marked before its tiles are collected, so collectResource() does not set off the same
        // boost again.
        boost->wasMoveRewards = true;
        if (m_soundsSystem != nullptr) m_soundsSystem->playFx(SOUND_BOOST);
        tiles = boost->getTilesForMoveReward(*p_tile, m_playerInput->grid());
        if (p_withBoostTile) tiles.push_back(p_tile);
    } else {
        tiles.push_back(p_tile);
    }
    Grid& grid = m_playerInput->grid();
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        const GridTilePtr& tile = tiles[k];
        // A skipped entry keeps its place in the timing, as the delay is reckoned from k.
        if (!tile) continue;
        // Off the board at once, so no later move picks it again.
        if (grid.getObstacleTile(tile->r(), tile->c()) == tile) grid.remove(tile->r(), tile->c());
        // This reference keeps the tile alive off the board until _destroy() clears the list.
        m_taken.push_back(tile);
        if (k == 0) {
            collectResource(tile);
            continue;
        }
        // The gem is owed from now on; the level waits for it before it finishes.
        ++m_pending;
        // For a set of four tiles the first is collected at once and the others after 0.1, 0.2 and
        // 0.3 s, with m_pending raised by 3.
        m_actuators->addActuator(COLLECT_GAP_S * static_cast<double>(k))
            ->onComplete(this, &StateMoveRewards::onCollectionDue, tile);
    }
}

void StateMoveRewards::onCollectionDue(GridTilePtr p_tile) {
    --m_pending;
    collectResource(p_tile);
    // Tested after collecting, because a boost on this tile can add further tiles and raise
    // m_pending again.
    finishWhenCollected();
}

void StateMoveRewards::collectResource(GridTilePtr p_tile) {
    if (m_soundsSystem != nullptr) m_soundsSystem->playFx(SOUND_TAKE, 1, 0, 0, false);
    m_progress->resources().collectResource(GEMS, 1);
    if (m_flyingResources != nullptr && m_containers != nullptr) {
        m_flyingResources->flyTweenResource(GEMS, 1, m_containers->containerGameGUI, p_tile->icon_x(),
                                            p_tile->icon_y());
    }
    if (!core::Switches::isGRAPHIC_ON) return;
    BoostInGrid* boost = p_tile->boost();
    // A boost caught in another's set goes off too, once. False leaves its own tile out of the new
    // set, as that tile is being collected here.
    if (boost != nullptr && !boost->wasMoveRewards) processReward(p_tile, false);
    GridItem* item = p_tile->item();
    p_tile->showExplodeAnimation();
    if (item != nullptr) {
        // The tile has to outlive its animation, so it is destroyed when the item reports the end;
        // by then the item may have no parent.
        item->signalOnExplodeAnimationFinished.addOnce(this, [](GridItem* p_item) {
            if (p_item->parent() != nullptr) p_item->parent()->destroy();
        });
    } else {
        // Without an item no such signal comes, so the tile goes at once.
        p_tile->destroy();
    }
}

void StateMoveRewards::finishWhenCollected() {
    // Every gem of the last move's set is in the buffer before the level may end.
    if (!m_movesDone || m_pending > 0 || m_signalled) return;
    m_signalled = true;
    signalOnFinished.dispatch();
}

void StateMoveRewards::_destroy() {
    if (m_soundInstance && m_soundsSystem != nullptr) m_soundsSystem->stopLastLoop();
    m_soundInstance.reset();
    // The actuators go before the icons they move; with them gone, onTick() steps nothing and no
    // landing or collection follows.
    m_actuators = nullptr;
    m_icons.clear();
    m_taken.clear();
    core::AbstractClass::_destroy();
}

}  // namespace game
