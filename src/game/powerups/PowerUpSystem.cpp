/*
 * Turns pointer events into one use of a power-up. addPowerUp() enters Waiting; from there a move
 * past the drag threshold leads to Dragged, while a release leads to Selected, and the next
 * release in either state tries the cell and ends the use. A drag also runs aim(), which moves the
 * marker and keeps at most one preview alive, and onTick(), which keeps the clip gliding after the
 * pointer. startPowerUp() plays the effect and lowers the stock, while the change on the board is
 * left to whoever calls applyPowerUp(), with signalEndPowerUp carrying the result.
 */
#include "game/powerups/PowerUpSystem.h"

#include <algorithm>
#include <cmath>

#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "core/server/stats/ReasonStat.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridServices.h"
#include "game/grid/obstacles/GridObstaclesChecker.h"
#include "game/iEnemyGroup.h"
#include "game/input/PlayerInput.h"
#include "game/powerups/PowerUpAttack.h"
#include "game/powerups/PowerUpColor.h"
#include "game/powerups/PowerUpCrack.h"
#include "game/powerups/iPowerUpParticles.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"

namespace game {

namespace {

constexpr const char* STATE_IDLE = "idle";
constexpr const char* STATE_DIE = "die";
constexpr const char* STATE_FLY = "fly";
constexpr const char* PRESET_RECOLOR = "recolor";
constexpr const char* PRESET_BOMB = "bomb";
constexpr const char* REASON_USE = "use_powerup";

}  // namespace

const char* PowerUpSystem::clipOf(int p_id) {
    switch (p_id) {
        case RECOLOR:
            return "An_Powerup_Recolor";
        case BOMB:
            return "An_Powerup_Bomb";
        case DAMAGE:
            return "An_Powerup_Damage";
        default:
            return "";
    }
}

// Of the service pointers, gameTurn is the one used without a null check, so it must be set. The
// others may be null, and their part of the effects is then left out.
PowerUpSystem::PowerUpSystem(const Services& p_services, PlayerInput& p_playerInput, EnemyGroupList& p_enemyGroups,
                             iEnemyFactory*)
    : m_services(p_services), m_playerInput(&p_playerInput), m_enemyGroups(&p_enemyGroups) {
    m_actuators = base::makeOwned<core::Actuators>();
    GameTurn& turn = *m_services.gameTurn;
    m_color = base::makeOwned<PowerUpColor>(turn, p_playerInput);
    m_crack = base::makeOwned<PowerUpCrack>(turn, p_playerInput);
    m_attack = base::makeOwned<PowerUpAttack>(turn, p_playerInput, p_enemyGroups);
    m_powerRadar = makeClip(RADAR_CLIP);
    if (m_powerRadar) {
        m_powerRadar->setState(RADAR_CLIP, true);
        m_powerRadar->playAnimation();
        m_powerRadar->setVisible(false);
    }
}

PowerUpSystem::~PowerUpSystem() = default;

PowerUp* PowerUpSystem::kind(int p_id) const {
    switch (p_id) {
        case RECOLOR:
            return m_color.get();
        case BOMB:
            return m_crack.get();
        case DAMAGE:
            return m_attack.get();
        default:
            return nullptr;
    }
}

// Gives null without a renderer, so users of the clip test it first. The scale is the grid's times
// that of the assets, 0.5 when there is no screen: a grid scale of 0.8 then gives 0.4.
base::Owned<core::iPuppet> PowerUpSystem::makeClip(const std::string& p_clip) {
    if (m_services.renderSystem == nullptr) return nullptr;
    base::Owned<core::iPuppet> clip = m_services.renderSystem->createPuppet();
    if (m_services.clips != nullptr) m_services.clips->loadClip(*clip, p_clip, CLIP_FOLDER);
    const double assets = m_services.screen != nullptr ? m_services.screen->assetsScale() : 0.5;
    clip->setScale(Grid::gridScale * assets, Grid::gridScale * assets);
    if (m_services.containers != nullptr && m_services.containers->containerParticles != nullptr) {
        clip->addToContainer(m_services.containers->containerParticles);
    }
    return clip;
}

std::optional<PowerUpSystem::Cell> PowerUpSystem::cellAt(double p_x, double p_y) {
    // Adding 0.5 before the floor makes a cell reach half a tile to either side of its grid
    // position. With an offset of 0 and tiles of 100, x = 149 gives column 1 and x = 150 gives 2.
    // floor() also sends x = -60 to -1, off the board, where a plain cast would round it up to
    // column 0.
    const int c = static_cast<int>(std::floor((p_x - Grid::gridOffsetX) / Grid::tileSize + 0.5));
    const int r = static_cast<int>(std::floor((p_y - Grid::gridOffsetY) / Grid::tileSize + 0.5));
    if (GridObstaclesChecker::outside(r, c)) return std::nullopt;
    return Cell{r, c};
}

bool PowerUpSystem::radarVisible() const { return m_radarShown; }

void PowerUpSystem::addPowerUp(int p_id) {
    // The power-up still held is reported as not applied before its id is overwritten. A listener
    // may destroy the system during the signal, hence the test after it.
    if (m_id_powerUp != 0) signalEndPowerUp.dispatch(false, m_id_powerUp, 0, 0);
    if (m_destroyed) return;
    m_id_powerUp = p_id;
    m_state = State::Waiting;
    m_mouseDownX = m_mouseMoveX;
    m_mouseDownY = m_mouseMoveY;
}

bool PowerUpSystem::canApplyAt(int p_r, int p_c) {
    // The pointer itself must be over the board as well, so both mouse handlers store their
    // position before asking.
    if (!cellAt(m_mouseMoveX, m_mouseMoveY)) return false;
    PowerUp* power = kind(m_id_powerUp);
    return power != nullptr && power->canApplyAt(p_r, p_c);
}

void PowerUpSystem::preparePowerUp(int p_id, int p_r, int p_c) {
    if (PowerUp* power = kind(p_id)) power->prepare(p_r, p_c);
}

void PowerUpSystem::applyPowerUp(int p_id, int p_r, int p_c) {
    if (PowerUp* power = kind(p_id)) power->apply(p_r, p_c);
}

void PowerUpSystem::glideTo(double p_x, double p_y, double p_seconds, const base::Easing& p_easing) {
    if (!m_powerUp) return;
    // Tweened through the display object the properties belong to.
    core::iDisplayObject* target = m_powerUp.get();
    m_powerUpTween = m_actuators->addActuator(p_seconds, target,
                                              {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, p_x),
                                               base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, p_y)});
    if (core::Actuator* glide = m_powerUpTween.live()) glide->ease(p_easing);
}

void PowerUpSystem::onTick(int p_milliseconds) {
    if (m_destroyed) return;
    m_actuators->onUpdate(p_milliseconds);
    // Zero means that no clip is being followed. During a drag the counter is set to 100 ms again
    // for each new glide, so the clip chases the pointer in glides of 0.1 s instead of jumping on
    // each mouse move.
    if (m_timeToPowerUpTween <= 0) return;
    m_timeToPowerUpTween -= p_milliseconds;
    if (m_timeToPowerUpTween > 0) return;
    m_timeToPowerUpTween = 0;
    if (!m_powerUp) return;
    if (core::Actuator* glide = m_powerUpTween.live()) glide->stop();
    m_timeToPowerUpTween = FOLLOW_EVERY_MS;
    glideTo(m_mouseMoveX, m_mouseMoveY, FOLLOW_S, base::ease::quadIn);
}

void PowerUpSystem::onMouseMove(double p_x, double p_y) {
    m_mouseMoveX = p_x;
    m_mouseMoveY = p_y;
    if (m_state == State::Waiting) {
        // The threshold grows with the screen density: 5 points are 5 pixels at 72 dpi and 10 at
        // 144. Each axis is tested by itself, and a move of exactly the threshold still waits.
        const double threshold = DRAG_POINTS * m_services.dpi / POINTS_PER_INCH;
        if (std::abs(p_x - m_mouseDownX) <= threshold && std::abs(p_y - m_mouseDownY) <= threshold) return;
        m_state = State::Dragged;
        m_powerUp = makeClip(clipOf(m_id_powerUp));
        if (m_powerUp) {
            m_powerUp->setState(STATE_IDLE, true);
            m_powerUp->playAnimation();
            m_powerUp->setPosition(p_x, p_y);
        }
        glideTo(p_x, p_y, FOLLOW_S, base::ease::quadInOut);
        // With one millisecond left, the next tick starts the following.
        m_timeToPowerUpTween = 1;
    }
    // Tested again rather than in an else, so the move that starts the drag also aims.
    if (m_state == State::Dragged) aim(p_x, p_y);
}

void PowerUpSystem::aim(double p_x, double p_y) {
    const std::optional<Cell> cell = cellAt(p_x, p_y);
    if (cell && canApplyAt(cell->r, cell->c)) {
        m_radarShown = true;
        if (m_powerRadar) {
            m_powerRadar->setVisible(true);
            m_powerRadar->setPosition(Grid::cellX(cell->c), Grid::cellY(cell->r));
        }
        if (m_id_powerUp == RECOLOR || m_id_powerUp == DAMAGE) showPreview(*cell);
        return;
    }
    m_radarShown = false;
    if (m_powerRadar) m_powerRadar->setVisible(false);
    withdrawPreview();
}

void PowerUpSystem::showPreview(const Cell& p_cell) {
    // Moves within one cell keep the preview as it is. Rebuilding it would undo and repeat the
    // chain on every mouse event.
    if (m_reach_position && *m_reach_position == p_cell) return;
    withdrawPreview();
    Grid& grid = m_playerInput->grid();
    const GridTilePtr target = grid.getTileOnPosition(p_cell.r, p_cell.c);
    if (m_id_powerUp == RECOLOR && target) {
        const int colour = target->connectID();
        for (const auto& offset : PowerUpColor::AROUND) {
            const int r = p_cell.r + offset[0];
            const int c = p_cell.c + offset[1];
            if (GridObstaclesChecker::outside(r, c) || !m_color->canApplyAt(r, c)) continue;
            const GridTilePtr tile = grid.getTileOnPosition(r, c);
            tile->changeColor(colour);
            m_affectedTiles.push_back(tile);
        }
    }
    // Set after withdrawPreview(), which clears it, and also for a cell without a tile, so that
    // such a cell is not tried again on each move.
    m_reach_position = p_cell;
    if (m_id_powerUp == DAMAGE && target) {
        m_playerInput->addToSnake(target, true);
        target->powerUpMultiplier = PowerUpAttack::MULTIPLIER;
        m_playerInput->onAddArmy();
    }
}

void PowerUpSystem::withdrawPreview() {
    // Mirrors showPreview(): the chain is rolled back only if there is a tile on the previewed
    // cell, as without one none was added. m_id_powerUp must still be that of the previewed
    // power-up here.
    if (m_reach_position && m_id_powerUp == DAMAGE) {
        if (const GridTilePtr tile =
                m_playerInput->grid().getTileOnPosition(m_reach_position->r, m_reach_position->c)) {
            m_playerInput->rollBack();
            tile->powerUpMultiplier = 1;
        }
    }
    for (const GridTilePtr& tile : m_affectedTiles) tile->revertColor();
    m_affectedTiles.clear();
    m_reach_position.reset();
}

void PowerUpSystem::onMouseUp(double p_x, double p_y) {
    m_mouseMoveX = p_x;
    m_mouseMoveY = p_y;
    const std::optional<Cell> cell = cellAt(p_x, p_y);
    const int r = cell ? cell->r : 0;
    const int c = cell ? cell->c : 0;
    const int id = m_id_powerUp;
    bool applied = false;
    switch (m_state) {
        case State::Selected: {
            if (cell && canApplyAt(r, c)) {
                startPowerUp(makeClip(clipOf(id)), id, r, c);
                applied = true;
            }
            m_powerUp = nullptr;
            m_state = State::None;
            m_radarShown = false;
            if (m_powerRadar) m_powerRadar->setVisible(false);
            signalEndPowerUp.dispatch(applied, id, r, c);
            if (!m_destroyed) m_id_powerUp = 0;
            return;
        }
        case State::Dragged: {
            // The glide has to stop before the clip is handed on, or it would keep pulling it to
            // the pointer while startPowerUp() places it on the cell.
            if (core::Actuator* glide = m_powerUpTween.live()) glide->stop();
            m_powerUpTween = nullptr;
            m_timeToPowerUpTween = 0;
            // The apply makes its own chain again on the release cell.
            withdrawPreview();
            if (cell && canApplyAt(r, c)) {
                startPowerUp(std::move(m_powerUp), id, r, c);
                applied = true;
            }
            m_powerUp = nullptr;
            // The id is cleared only after the signal, so selectedPowerUp() still gives it to
            // listeners. One of them may destroy the system, and then no member is touched again.
            signalEndPowerUp.dispatch(applied, id, r, c);
            if (m_destroyed) return;
            m_id_powerUp = 0;
            m_state = State::None;
            m_radarShown = false;
            if (m_powerRadar) m_powerRadar->setVisible(false);
            return;
        }
        case State::Waiting:
            // The release that ends a tap on the button only arms the power-up; the next release
            // picks the cell.
            m_state = State::Selected;
            return;
        case State::None:
            return;
    }
}

// Takes over the clip, which m_playing then owns until onClipEnd(). The clip may be null: the
// particles and the stock change do not depend on it.
void PowerUpSystem::startPowerUp(base::Owned<core::iPuppet> p_clip, int p_id, int p_r, int p_c) {
    const double x = Grid::cellX(p_c);
    const double y = Grid::cellY(p_r);
    if (p_clip) {
        core::iPuppet& clip = *p_clip;
        clip.setPosition(x, y);
        clip.addOnEndCallback(this, [this](core::iPuppet& p_ended) { onClipEnd(p_ended); });
        clip.setState(STATE_DIE, p_id == DAMAGE);
        clip.playAnimation();
        m_playing.push_back(std::move(p_clip));
    }
    if (p_id == DAMAGE) {
        iEnemyGroup* target = m_attack->getAttackGroup();
        const auto position = target != nullptr ? target->firstEnemyPosition() : std::nullopt;
        core::iPuppet* clip = m_playing.empty() ? nullptr : m_playing.back().get();
        // With a clip and a known enemy position the hits wait for the 0.2 s flight; with a target
        // but lacking either, they start at once. Without a target there are none.
        if (target != nullptr && position && clip != nullptr) {
            m_actuators
                ->addActuator(FLY_S, static_cast<core::iDisplayObject*>(clip),
                              {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, position->x),
                               base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, position->y)})
                ->onComplete(this, &PowerUpSystem::onDamageArrived, clip, target);
        } else if (target != nullptr) {
            onDamageArrived(nullptr, target);
        }
    } else if (p_id == RECOLOR) {
        if (!m_particleRecolor && m_services.particles != nullptr) {
            m_particleRecolor = m_services.particles->createParticle(PRESET_RECOLOR);
            if (m_particleRecolor) m_particleRecolor->setBlendModeAdd();
        }
        const GridTilePtr target = m_playerInput->grid().getTileOnPosition(p_r, p_c);
        if (m_particleRecolor && target) {
            const GridColor plasma = GridTile::getColorPlasmaByItem(target->connectID()).value_or(GridColor{1, 1, 1});
            m_particleRecolor->initialColor(plasma.r, plasma.g, plasma.b);
            m_particleRecolor->setPosition(x, y);
            m_particleRecolor->burst();
        }
    } else if (p_id == BOMB) {
        if (!m_particleBomb && m_services.particles != nullptr) {
            m_particleBomb = m_services.particles->createParticle(PRESET_BOMB);
            if (m_particleBomb) {
                m_particleBomb->setBlendModeAdd();
                // Emission stays off until onBombBurst() runs a second later, so that placing the
                // particle starts nothing yet.
                m_particleBomb->setEmit(false);
            }
        }
        if (m_particleBomb) m_particleBomb->setPosition(x, y);
        m_actuators->addActuator(BOMB_DELAY_S)->onComplete(this, &PowerUpSystem::onBombBurst);
    }
    if (m_services.progress != nullptr) {
        m_services.progress->powerUps().addPowerUp(p_id, -1, false, core::ReasonStat(REASON_USE));
    }
}

void PowerUpSystem::onBombBurst() {
    if (!m_particleBomb) return;
    m_particleBomb->setEmit(true);
    m_particleBomb->burst();
}

void PowerUpSystem::onDamageArrived(core::iPuppet* p_clip, iEnemyGroup* p_target) {
    if (m_destroyed) return;
    // p_clip may have ended and been freed during the flight, so it is only compared by address
    // and the owned clip is the one used. A null matches none, as m_playing takes in no null
    // clips.
    for (auto& playing : m_playing) {
        if (playing.get() == p_clip) playing->setState(STATE_FLY, false);
    }
    // The first hit falls at once and the rest are timed from now: with 4 hits and a gap of 0.5 s
    // they come at 0, 0.5, 1 and 1.5 s.
    hitTarget(p_target);
    for (int k = 1; k < HITS; ++k) {
        m_actuators->addActuator(HIT_GAP_S * k)->onComplete(this, &PowerUpSystem::hitTarget, p_target);
    }
}

void PowerUpSystem::hitTarget(iEnemyGroup* p_target) {
    if (m_destroyed || m_enemyGroups == nullptr) return;
    // The wave may have gone meanwhile.
    const bool present = std::any_of(m_enemyGroups->begin(), m_enemyGroups->end(),
                                     [p_target](const auto& p_group) { return p_group.get() == p_target; });
    // The presence has to be tested first: a group no longer in the list may be freed, and
    // comparing addresses finds that out without following the pointer.
    if (!present || p_target->destroyed()) return;
    p_target->hit(1);
    signalHitEnemy.dispatch();
}

void PowerUpSystem::onClipEnd(core::iPuppet& p_clip) {
    const auto found = std::find_if(m_playing.begin(), m_playing.end(),
                                    [&p_clip](const auto& p_playing) { return p_playing.get() == &p_clip; });
    if (found == m_playing.end()) return;
    // Released inside its own callback: freed at the frame's end.
    base::Owned<core::iPuppet> ended = std::move(*found);
    m_playing.erase(found);
}

void PowerUpSystem::_destroy() {
    // The actuators go first, as pending ones hold plain pointers to the clips and callbacks into
    // this object.
    m_actuators = nullptr;
    m_powerUp = nullptr;
    m_powerRadar = nullptr;
    m_playing.clear();
    m_color = nullptr;
    m_crack = nullptr;
    m_attack = nullptr;
    m_affectedTiles.clear();
    m_particleRecolor = nullptr;
    m_particleBomb = nullptr;
    iPowerUpSystem::_destroy();
}

}  // namespace game
