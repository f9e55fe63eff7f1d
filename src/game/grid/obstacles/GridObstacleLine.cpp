/*
 * Keeps the right and bottom wall of a cell as two independent states that share one set of code,
 * chosen by side. initialize() stores services, containers and cell before adding the walls,
 * because add() needs them to place the pictures. A hit lowers the power at once, so a wall stops
 * standing immediately, while its picture follows 0.4 s later in showHitEffect(). That call either
 * drops the picture or flashes it and shows the next one.
 */
#include "game/grid/obstacles/GridObstacleLine.h"

#include <algorithm>

#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/tweens/QMActuator.h"
#include "game/grid/Grid.h"
#include "game/grid/GridEffectClip.h"

namespace game {

namespace {
constexpr const char* OBSTACLE_FOLDER = "OBSTACLE/";
constexpr double FLASH_COLOUR = 2;
}  // namespace

void GridObstacleLine::initialize(std::shared_ptr<ObstacleDefinition> p_right,
                                  std::shared_ptr<ObstacleDefinition> p_bottom, int p_rightPower, int p_bottomPower,
                                  int p_r, int p_c, const GridServices& p_services, core::iDisplayObject* p_container,
                                  core::iDisplayObject* p_effectsContainer) {
    m_services = p_services;
    m_container = p_container;
    m_effectsContainer = p_effectsContainer;
    m_r = p_r;
    m_c = p_c;
    addRight(std::move(p_right), p_rightPower);
    addBottom(std::move(p_bottom), p_bottomPower);
}

// Kind and given power are recorded even for a side that gets no wall. Only a positive power or
// -1, the indestructible mark, goes on to set the standing power and build a picture.
void GridObstacleLine::add(Side p_side, std::shared_ptr<ObstacleDefinition> p_kind, int p_power) {
    SideState& side = m_sides[index(p_side)];
    side.kind = std::move(p_kind);
    side.givenPower = p_power;
    if (p_power <= 0 && p_power != -1) return;
    side.power = p_power;
    if (m_services.renderSystem == nullptr || !side.kind) return;
    side.picture = m_services.renderSystem->createSprite();
    side.picture->initialize(side.kind->asset_file());
    const double scale = Grid::gridScale * m_services.assetsScale() * side.kind->asset_scale();
    side.picture->setScale(scale, scale);
    // Half a tile from the cell's centre puts the picture on the shared edge.
    const double half = Grid::tileSize / 2.0;
    if (p_side == Side::Right) {
        side.picture->setPosition(Grid::cellX(m_c) + half, Grid::cellY(m_r));
        side.picture->setRotation(RIGHT_ROTATION);
    } else {
        side.picture->setPosition(Grid::cellX(m_c), Grid::cellY(m_r) + half);
    }
    if (m_container != nullptr) side.picture->addToContainer(m_container);
    showFrame(side);
    if (!core::Switches::isGRAPHIC_ON) side.picture->setVisible(false);
}

// With 3 pictures, power 3 gives frame 0 and power 1 gives frame 2; power 5 gives -2, raised to 0.
// Power -1 gives 4, past the end, so the picture set in add() stays.
void GridObstacleLine::showFrame(SideState& p_side) {
    if (!p_side.picture || !p_side.kind) return;
    const std::vector<std::string> assets = p_side.kind->assets();
    const int n = static_cast<int>(assets.size());
    const int frame = std::max(0, n - p_side.power);
    // An indestructible side lies beyond the list and keeps the first picture.
    if (frame >= n) {
        if (p_side.frame < 0) p_side.frame = 0;
        return;
    }
    p_side.frame = frame;
    p_side.picture->setTexture(assets[static_cast<std::size_t>(frame)]);
}

void GridObstacleLine::hit(Side p_side, int p_step, bool p_full) {
    SideState& side = m_sides[index(p_side)];
    // Each side remembers its own last step, so one step can hit both walls but neither twice,
    // unless p_full is set.
    if (p_step <= side.lastHitStep && !p_full) return;
    // Covers missing walls and indestructible ones (-1), which even a full hit leaves standing.
    if (side.power <= 0) return;
    side.lastHitStep = p_step;
    side.power = p_full ? 0 : side.power - 1;
    if (!core::Switches::isGRAPHIC_ON) return;
    if (p_side == Side::Right) {
        core::QMActuator::create(this, effectDelay, {}, false)
            ->onComplete(this, &GridObstacleLine::showHitEffectVertical);
    } else {
        core::QMActuator::create(this, effectDelay, {}, false)
            ->onComplete(this, &GridObstacleLine::showHitEffectHorizontal);
    }
}

void GridObstacleLine::showHitEffect(Side p_side) {
    SideState& side = m_sides[index(p_side)];
    // Two hits may fall within one delay. From power 2, the first effect then already sees 0 and
    // drops the picture, and the second ends here.
    if (!side.picture) return;
    if (m_effectsContainer != nullptr && m_services.renderSystem != nullptr) {
        base::Owned<core::iPuppet> effect = m_services.renderSystem->createPuppet();
        core::iPuppet* clip = effect.get();
        if (m_services.clips != nullptr) {
            m_services.clips->loadClip(*clip, HIT_CLIP, OBSTACLE_FOLDER);
        }
        const double scale = Grid::gridScale * m_services.assetsScale();
        clip->setScale(scale, scale);
        // The effect takes its place from the wall's picture, which therefore has to exist until
        // this point.
        clip->setPosition(side.picture->x(), side.picture->y());
        m_effectsContainer->add(clip);
        GridEffectClip::releaseAtEnd(m_services, std::move(effect));
        clip->setState(HIT_ANIMATION, false);
        clip->playAnimation();
    }
    if (m_services.sounds != nullptr) m_services.sounds->playFx(HIT_SOUND);
    if (side.power == 0) {
        side.picture = nullptr;
        side.frame = -1;
        return;
    }
    // The tween acts on the sprite's colour channels directly. It runs twice, and the timer below
    // removes it after 0.4 s if its handle is still live.
    auto tween = core::QMActuator::create(side.picture.get(), FLASH_SECONDS,
                                          {base::prop(&core::iSprite::red, &core::iSprite::setRed, FLASH_COLOUR),
                                           base::prop(&core::iSprite::green, &core::iSprite::setGreen, FLASH_COLOUR),
                                           base::prop(&core::iSprite::blue, &core::iSprite::setBlue, FLASH_COLOUR)},
                                          false);
    if (tween) {
        tween->resetAfterStop();
        tween->repeat(1);
        core::QMActuator::create(this, 2 * FLASH_SECONDS, {}, false)->onComplete(this, [handle = tween] {
            if (core::QMActuator* running = handle.live()) running->remove(false);
        });
    }
    showFrame(side);
}

void GridObstacleLine::_destroy() {
    // Only the pictures are released; the containers are plain pointers that this class does not
    // own.
    for (SideState& side : m_sides) side.picture = nullptr;
    AbstractClass::_destroy();
}

}  // namespace game
