/*
 * Runs the life of a cell's obstacle: a power count gives its level, the level gives its picture
 * or clip, and hits lower the power until it is destroyed. initialize() has to come first, since
 * it stores the record, services and container that the later calls read. hitTotal() changes the
 * power at once, while the visible part follows through timers that end in onDestructionEnd() and
 * onHitEffect(). Level changes reach the screen through setFrame(), which chooses between the
 * still picture and the clip. With graphics switched off there are no timers, and a destroyed
 * obstacle goes within the hit call itself.
 */
#include "game/grid/obstacles/GridObstacle.h"

#include <algorithm>

#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/RewardDefinition.h"
#include "game/grid/Grid.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridTile.h"

namespace game {

namespace {

constexpr const char* MUD = "mud";
constexpr const char* ENEMY_FOLDER = "ENEMY/";
constexpr const char* OBSTACLE_FOLDER = "OBSTACLE/";
constexpr const char* WET_DIE = "An_Enemy_Unit_Wet_1_die";
constexpr const char* DRY_DIE = "An_Enemy_Unit_Dry_1_die";
constexpr const char* BIG_HIT = "An_Obstacle_Big_Destructible_1_hit";
// The one animation of each hit clip.
constexpr const char* DIE_ANIMATION = "die";
constexpr const char* HIT_ANIMATION = "hit";
constexpr double REWARD_ICON_SCALE = 0.8;
// Colour factor at the peak of a hit flash, against 1 at rest.
constexpr double FLASH_COLOUR = 2;
// The chameleon clip is drawn ten times larger than the others.
constexpr double CHAMELEON_CLIP_SCALE = 10;
// Position in the kind's picture list at which setFrame() runs the clip, not a frame inside the
// clip. The same holds for the mud constant below.
constexpr int EGG_CLIP_FRAME = 2;
constexpr int MUD16_CLIP_FRAME = 3;

struct KindClip {
    const char* name;
    bool loop;
    double scale;
};

// Kinds without a clip give nullopt, so they get no puppet and live on their still picture alone.
// Only the egg's clip loops.
std::optional<KindClip> clipOf(const ObstacleDefinition& p_kind) {
    if (p_kind.type == "egg") return KindClip{"SS_An_Enemy_Regegg_1_idle", true, 1};
    if (p_kind.type == "massrecolor") return KindClip{"DM_An_Enemy_Chameleon_1_create", false, CHAMELEON_CLIP_SCALE};
    if (p_kind.type == "worm") return KindClip{"WW_An_Enemy_Obstacler_1_create", false, 1};
    if (p_kind.type == MUD) {
        if (p_kind.id_def() == ObstacleDefinition::ID_MUD_ORDER) return KindClip{"BB_An_Enemy_Mud_1_idle", false, 1};
        return KindClip{"BB_An_Enemy_Thickmud_1_idle", false, 1};
    }
    return std::nullopt;
}

// The comparison is by text, as p_type is a std::string. Mud is missing from the list because its
// effect also depends on its level, which onHitEffect() checks itself.
bool wetHit(const std::string& p_type) {
    static const char* const WET[] = {"jail", "egg", "food", "worm", "stop", "sneeze", "massrecolor", "masssneeze"};
    return std::any_of(std::begin(WET), std::end(WET), [&](const char* p_kind) { return p_type == p_kind; });
}

}  // namespace

// The tile is held weakly because it owns this obstacle; a strong pointer would keep both alive.
// Row and column are copied, so positions can still be computed once the tile is gone. A null tile
// leaves them at 0, 0.
GridObstacle::GridObstacle(const std::shared_ptr<GridTile>& p_parent) : m_parent(p_parent) {
    if (p_parent) {
        m_r = p_parent->r();
        m_c = p_parent->c();
    }
}

// The switch alone is not enough: without a render system there is no container and therefore no
// picture to animate.
bool GridObstacle::graphicsOn() const { return core::Switches::isGRAPHIC_ON && m_services.renderSystem != nullptr; }

void GridObstacle::initialize(const LevelObstacleDefinition& p_definition, const GridServices& p_services,
                              core::iDisplayObject* p_container, core::iDisplayObject* p_effectsContainer) {
    m_obstacleDefinition = p_definition;
    m_services = p_services;
    m_parentContainer = p_container;
    m_effectsContainer = p_effectsContainer;
    m_totalPower = 0;
    m_lastHitStep = 0;
    if (m_services.renderSystem != nullptr) {
        m_container = m_services.renderSystem->createContainer();
        if (m_parentContainer != nullptr) m_parentContainer->add(m_container.get());
    }
    // Must stay last: it reads the record's power and draws into the container made above.
    addTotal();
}

void GridObstacle::addTotal() {
    const int power = m_obstacleDefinition.boxPower();
    // Power -1 marks an indestructible obstacle and passes; 0 and other negative values build
    // nothing.
    if (power <= 0 && power != -1) return;
    m_totalPower = power;
    buildPictures();
}

// The definition is replaced before addTotal(), which takes both the new power and the new
// pictures from it.
void GridObstacle::makeBlock(std::shared_ptr<ObstacleDefinition> p_block) {
    m_obstacleDefinition.boxDefinition = std::move(p_block);
    m_obstacleDefinition.boxLevel = -1;
    // The first pictures go: the block draws its own.
    m_rewardIcon = nullptr;
    m_image = nullptr;
    m_puppet = nullptr;
    addTotal();
}

void GridObstacle::buildPictures() {
    // The container exists only if initialize() had a render system, which is what allows
    // m_services.renderSystem to be dereferenced below.
    if (!m_container) return;
    const ObstacleDefinition* kind = m_obstacleDefinition.boxDefinition.get();
    if (kind == nullptr) return;
    const double scale = Grid::gridScale * m_services.assetsScale();
    const double x = Grid::cellX(m_c);
    const double y = Grid::cellY(m_r);
    core::iRenderSystem& render = *m_services.renderSystem;
    // Only the first reward gets an icon, even if the record lists several.
    if (!m_obstacleDefinition.rewards.empty()) {
        const auto& reward = m_obstacleDefinition.rewards.front();
        const auto asset = reward.rewardDefinition ? reward.rewardDefinition->asset() : nullptr;
        if (asset) {
            m_rewardIcon = render.createSprite();
            m_rewardIcon->initialize(asset->file);
            const double iconScale = scale * REWARD_ICON_SCALE * asset->scale;
            m_rewardIcon->setScale(iconScale, iconScale);
            m_rewardIcon->setPosition(x, y);
            m_rewardIcon->addToContainer(m_container.get());
        }
    }
    m_image = render.createSprite();
    m_image->initialize(std::nullopt);
    m_image->setPosition(x, y);
    m_image->addToContainer(m_container.get());
    if (auto clip = clipOf(*kind)) {
        m_puppet = render.createPuppet();
        if (m_services.clips != nullptr) {
            m_services.clips->loadClip(*m_puppet, clip->name, ENEMY_FOLDER);
        }
        m_puppet->setState(clip->name, clip->loop);
        m_puppetScale = scale * clip->scale;
        m_puppet->setScale(m_puppetScale, m_puppetScale);
        m_puppet->setPosition(x, y);
        m_puppet->addToContainer(m_container.get());
        // The clip starts hidden and stopped. Mud shows it at once, and for egg and mud the
        // setFrame() call at the end decides again by level; chameleon and worm keep it hidden
        // until onGridAction().
        m_puppet->setVisible(false);
        m_puppet->stopAnimation();
        if (kind->type == MUD) {
            m_puppet->setVisible(true);
            m_image->setVisible(false);
            startMudIdle();
        }
    }
    // Pictures are built even with graphics off, then hidden. setFrame() returns before its
    // visibility changes in that case, so they stay hidden.
    if (!core::Switches::isGRAPHIC_ON) {
        m_image->setVisible(false);
        if (m_puppet) m_puppet->setVisible(false);
    }
    setFrame(level());
}

// Mud repeats a cycle: wait 3 to 9 seconds, play the clip once, wait again. The actuator has no
// properties to change and serves purely as a timer.
void GridObstacle::startMudIdle() {
    if (!core::Switches::isGRAPHIC_ON) return;
    const int wait = core::MathUtil::intervalRandomInt(MUD_IDLE_MIN_S, MUD_IDLE_MAX_S);
    core::QMActuator::create(this, wait, {}, false)->onComplete(this, &GridObstacle::onMudIdleWaitEnd);
}

void GridObstacle::onMudIdleWaitEnd() {
    // The clip may have been dropped during the wait, for example by makeBlock(); returning here
    // ends the cycle.
    if (!m_puppet) return;
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) { onMudIdleEnd(); });
    // Looping is off because the next wait begins from the clip's end callback.
    m_puppet->setState(m_puppet->state(), false);
    m_puppet->playAnimation();
}

void GridObstacle::onMudIdleEnd() { startMudIdle(); }

bool GridObstacle::isType(const std::string& p_type) const { return type() == p_type; }

std::string GridObstacle::type() const {
    return m_obstacleDefinition.boxDefinition ? m_obstacleDefinition.boxDefinition->type : std::string();
}

bool GridObstacle::canMove() const {
    return m_obstacleDefinition.boxDefinition && m_obstacleDefinition.boxDefinition->movable;
}

// The level is not stored but worked out from the current power, so it can change with every hit.
int GridObstacle::level() const { return m_obstacleDefinition.getBoxLevelByPower(m_totalPower); }

// A level above the record's maximum is ignored. Otherwise the power is set to match, so that
// level() and later hits start from the new level.
void GridObstacle::setLevel(int p_level) {
    if (p_level > m_obstacleDefinition.getMaxLevel()) return;
    m_totalPower = m_obstacleDefinition.getBoxPowerByLevel(p_level);
    setFrame(p_level);
    if (m_image && graphicsOn()) fadeIn();
}

bool GridObstacle::isActive() const { return m_obstacleDefinition.getActiveByLevel(level()); }

// A step number counts once unless p_full is set. With power 2, a hit in step 5 leaves 1, another
// in step 5 returns false, and one in step 6 leaves 0 and starts the destruction. The last step
// starts at 0, so ordinary hits need step numbers from 1 up.
bool GridObstacle::hitTotal(int p_step, bool p_full) {
    if (p_step <= m_lastHitStep && !p_full) return false;
    // This also stops indestructible obstacles (-1), even for a full hit, and further hits on one
    // already at 0.
    if (m_totalPower <= 0) return false;
    m_lastHitStep = p_step;
    // Read before the power drops, because the hit effect depends on the level that was struck.
    const int levelBefore = level();
    m_totalPower = p_full ? 0 : m_totalPower - 1;
    const bool withGraphics = core::Switches::isGRAPHIC_ON;
    if (m_totalPower == 0) {
        // The level takes the obstacle off its cell here; its tile keeps it.
        m_dying = true;
        m_tileHold = parent();
        // The dying flag and the tile hold are set before this signal, so a listener that takes
        // the obstacle or its tile off the board finds both in place.
        if (auto tile = parent()) signalOnObstacleDestroyedStart.dispatch(tile);
        if (!withGraphics) {
            onDestructionEnd();
            // Nothing more is drawn: the obstacle goes now.
            destroy();
            return true;
        }
        // Runs with the same delay as the hit effect timer below; the first reports the end of the
        // destruction, the second destroys the obstacle.
        core::QMActuator::create(this, effectDelay, {}, false)->onComplete(this, &GridObstacle::onDestructionEnd);
    }
    if (withGraphics) {
        core::QMActuator::create(this, effectDelay, {}, false)->onComplete(this, [this, levelBefore] {
            onHitEffect(levelBefore);
        });
    }
    return true;
}

void GridObstacle::onDestructionEnd() {
    // A timer may fire after the obstacle was destroyed in some other way, and then nothing is
    // reported.
    if (m_destroyed) return;
    if (auto tile = parent()) signalOnObstacleDestroyed.dispatch(tile);
    m_rewardIcon = nullptr;
}

void GridObstacle::onHitEffect(int p_levelBefore) {
    const std::string kind = type();
    if (m_effectsContainer != nullptr && m_services.renderSystem != nullptr) {
        const char* clipName = BIG_HIT;
        const char* folder = OBSTACLE_FOLDER;
        const char* animation = HIT_ANIMATION;
        // Mud struck at level 1 or lower bursts wet, and thicker mud bursts dry. Kinds that are
        // neither mud nor in the wet list use the box hit.
        if (wetHit(kind) || (kind == MUD && p_levelBefore <= 1)) {
            clipName = WET_DIE;
            folder = ENEMY_FOLDER;
            animation = DIE_ANIMATION;
        } else if (kind == MUD) {
            clipName = DRY_DIE;
            folder = ENEMY_FOLDER;
            animation = DIE_ANIMATION;
        }
        base::Owned<core::iPuppet> effect = m_services.renderSystem->createPuppet();
        // The plain pointer is taken before ownership moves to GridEffectClip, since the state and
        // playback calls below still need it.
        core::iPuppet* clip = effect.get();
        if (m_services.clips != nullptr) {
            m_services.clips->loadClip(*clip, clipName, folder);
        }
        const double scale = Grid::gridScale * m_services.assetsScale();
        clip->setScale(scale, scale);
        clip->setPosition(Grid::cellX(m_c), Grid::cellY(m_r));
        m_effectsContainer->add(clip);
        GridEffectClip::releaseAtEnd(m_services, std::move(effect));
        clip->setState(animation, false);
        clip->playAnimation();
    }
    if (kind != ObstacleDefinition::TYPE_JAIL && m_services.sounds != nullptr) {
        m_services.sounds->playFx(HIT_SOUND, 1, false);
    }
    // Checks the power as it is now, not as it was at the hit. The item underneath resumes its
    // idle animation, and nothing may touch the members after destroy().
    if (m_totalPower == 0) {
        if (auto tile = parent(); tile && tile->item() != nullptr) tile->item()->showIdleAnimation();
        destroy();
        return;
    }
    core::iDisplayObject* visible = nullptr;
    // The clip has precedence, because an egg's still picture stays visible behind its running
    // clip.
    if (m_puppet && m_puppet->visible()) {
        visible = m_puppet.get();
    } else if (m_image && m_image->visible()) {
        visible = m_image.get();
    }
    if (visible != nullptr) flash(*visible);
    // Only here does the picture change to the lower level, 0.4 s after the power itself dropped.
    setFrame(level());
}

void GridObstacle::flash(core::iDisplayObject& p_target) {
    // Brightens the picture twice, then puts its colour back.
    m_flashTarget = &p_target;
    // The tween drives flashLevel on this obstacle rather than the picture, so each step passes
    // through setFlashLevel(). Two runs of 0.2 s make 0.4 s, after which the second timer removes
    // the tween if it is still live.
    auto tween = core::QMActuator::create(
        this, FLASH_SECONDS, {base::prop(&GridObstacle::flashLevel, &GridObstacle::setFlashLevel, FLASH_COLOUR)},
        false);
    if (!tween) return;
    tween->resetAfterStop();
    tween->repeat(1);
    core::QMActuator::create(this, 2 * FLASH_SECONDS, {}, false)->onComplete(this, [handle = tween] {
        if (core::QMActuator* running = handle.live()) running->remove(false);
    });
}

void GridObstacle::setFlashLevel(double p_level) {
    m_flashLevel = p_level;
    if (m_flashTarget == nullptr) return;
    // The target is only compared, never dereferenced, because resetGraphics() or makeBlock() may
    // have given the picture away or dropped it during the flash.
    if (m_flashTarget == m_puppet.get() && m_puppet) {
        m_puppet->setColor(p_level, p_level, p_level);
    } else if (m_flashTarget == m_image.get() && m_image) {
        m_image->setColor(p_level, p_level, p_level);
    }
}

void GridObstacle::setEnemyOrder(std::shared_ptr<const iEnemyOrderDefinition> p_definition) {
    // The first order stays; a later one is ignored.
    if (m_enemyOrder) return;
    m_enemyOrder = base::makeOwned<GridEnemyObstacle>(std::move(p_definition), this);
}

void GridObstacle::setMovesToEnemyOrder(int p_moves) {
    if (m_enemyOrder) m_enemyOrder->setMoves(p_moves);
}

// Has no effect without an order, and nothing in this class clears the flag again.
void GridObstacle::setOrderUnActive() {
    if (m_enemyOrder) m_orderUnActive = true;
}

void GridObstacle::setOrderFrame(int p_frame) {
    if (m_enemyOrder) m_enemyOrder->setFrame(p_frame);
}

// Pictures are listed from full to nearly gone, so a higher value gives a lower index. With 3
// pictures, value 3 gives 0 and value 1 gives 2; value 0 gives 3, which is clamped to 2, and value
// 5 gives -2, clamped to 0.
void GridObstacle::setFrame(int p_value) {
    const ObstacleDefinition* kind = m_obstacleDefinition.boxDefinition.get();
    if (kind == nullptr) return;
    std::vector<std::string> assets = kind->assets();
    double assetScale = kind->asset_scale();
    // A kind without pictures of its own takes them from the order's colour; colour 0 counts as
    // none set.
    if (assets.empty() && m_orderParams && m_orderParams->id_color != 0) {
        assets = kind->getSpecialAssets(m_orderParams->id_color);
    }
    if (assets.empty()) return;
    const int n = static_cast<int>(assets.size());
    const int index = std::clamp(n - p_value, 0, n - 1);
    m_frameIndex = index;
    if (!m_image) return;
    // Every kind keeps a still picture: thin mud shows its clip only at its top
    // level, and below it would otherwise leave its cell empty.
    m_image->setTexture(assets[static_cast<std::size_t>(index)]);
    const double scale = Grid::gridScale * m_services.assetsScale() * assetScale;
    m_image->setScale(scale, scale);
    if (!core::Switches::isGRAPHIC_ON) return;
    if (kind->type == "egg" && m_puppet) {
        m_puppet->setVisible(index == EGG_CLIP_FRAME);
        if (index == EGG_CLIP_FRAME) {
            m_puppet->playAnimation();
        } else {
            m_puppet->stopAnimation();
        }
    } else if (kind->type == MUD && m_puppet) {
        // Clip and still picture replace each other for mud: exactly one is visible, depending on
        // whether the index is the clip's.
        const int clipFrame = kind->id_def() == ObstacleDefinition::ID_MUD ? MUD16_CLIP_FRAME : 0;
        const bool clip = index == clipFrame;
        m_puppet->setVisible(clip);
        m_image->setVisible(!clip);
        if (clip) {
            m_puppet->playAnimation();
        } else {
            m_puppet->stopAnimation();
        }
    }
}

void GridObstacle::onGridAction(std::shared_ptr<base::Life> p_receiver, std::function<void()> p_callback) {
    const std::string kind = type();
    // For other kinds the callback is neither stored nor called, so a caller must not wait for it.
    if (kind != "massrecolor" && kind != "worm") return;
    m_actionReceiver = std::move(p_receiver);
    m_actionCallback = std::move(p_callback);
    if (m_image) m_image->setVisible(false);
    // With no clip to play, the callback runs before this method returns.
    if (!m_puppet || !core::Switches::isGRAPHIC_ON) {
        onGridActionEnd();
        return;
    }
    m_puppet->setVisible(true);
    m_puppet->addOnEndCallback(this, [this](core::iPuppet&) {
        if (m_puppet && m_image) {
            m_image->setVisible(true);
            m_puppet->removeEndCallback();
            m_puppet->setVisible(false);
            m_puppet->stopAnimation();
        }
        onGridActionEnd();
    });
    m_puppet->setState(m_puppet->state(), false);
    m_puppet->playAnimation();
}

void GridObstacle::onGridActionEnd() {
    // Both are moved out before the call, so the callback may start a new action without having it
    // overwritten. A receiver that has been destroyed or freed is not called; a null receiver does
    // not block the call.
    auto callback = std::move(m_actionCallback);
    auto receiver = std::move(m_actionReceiver);
    m_actionCallback = nullptr;
    if (callback && !(receiver && (receiver->destroyed || receiver->freed))) callback();
}

// Afterwards m_image is null, so the other methods skip it and scale() returns 1.
base::Owned<core::iSprite> GridObstacle::resetGraphics() {
    if (m_puppet) m_puppet->setVisible(false);
    return std::move(m_image);
}

void GridObstacle::setIconPosition(double p_x, double p_y) {
    if (m_image) m_image->setPosition(p_x, p_y);
    if (m_puppet) m_puppet->setPosition(p_x, p_y);
}

double GridObstacle::scale() const { return m_image ? m_image->scaleX() : 1; }

void GridObstacle::setScale(double p_scale) {
    if (m_image) m_image->setScale(p_scale, p_scale);
}

void GridObstacle::setAlpha(double p_alpha) {
    if (m_puppet) m_puppet->setAlpha(p_alpha);
    if (m_image) m_image->setAlpha(p_alpha);
}

void GridObstacle::fadeIn() {
    if (!m_image) return;
    m_image->setAlpha(FADE_IN_START_ALPHA);
    // The tween reaches the picture through the class that declares alpha.
    core::iDisplayObject* picture = m_image.get();
    core::QMActuator::create(picture, FADE_IN_SECONDS,
                             {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 1.0)});
}

void GridObstacle::_destroy() {
    // The held tile may be the last holder of the tile, which owns this
    // obstacle: it goes after the last line (the memory stays to the frame's end).
    const std::shared_ptr<GridTile> heldTile = std::move(m_tileHold);
    // The order holds a plain pointer back to this obstacle, so it goes first.
    m_enemyOrder = nullptr;
    // An obstacle's end empties both its signals, so a board that still holds
    // it hears nothing more of it.
    signalOnObstacleDestroyed.removeAll();
    signalOnObstacleDestroyedStart.removeAll();
    m_rewardIcon = nullptr;
    m_image = nullptr;
    m_puppet = nullptr;
    m_container = nullptr;
    m_actionCallback = nullptr;
    m_actionReceiver = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
