/*
 * Shows a volley from one cell to its targets and owns the moving pieces until they end. show()
 * fires a shot and a burst at the source, then builds one sprite per target and leaves the flight
 * to tweens in m_actuators. Those advance through onUpdate(), so it must be called on the tick.
 * The callbacks hold raw pointers to sprites and emitters owned by m_minis and m_bursts, and
 * timers take them out of there again.
 */
#include "game/grid/effects/EffectActivator.h"

#include <algorithm>
#include <cmath>

#include "base/Maths.h"
#include "base/Tween.h"
#include "core/Switches.h"
#include "core/render/iParticle.h"
#include "core/render/iRenderSystem.h"
#include "core/render/iSprite.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/effects/EffectClip.h"

namespace game {

namespace {

// In the order of the colour ids, since miniTexture() indexes it by id minus FIRST_COLOUR: with
// ids 5 to 9, id 7 gives index 2, the red picture.
constexpr const char* MINIS[] = {"Gr_Boost_Enemy_Activator_Mini_Green_1.png",
                                 "Gr_Boost_Enemy_Activator_Mini_Blue_1.png", "Gr_Boost_Enemy_Activator_Mini_Red_1.png",
                                 "Gr_Boost_Enemy_Activator_Mini_Violet_1.png",
                                 "Gr_Boost_Enemy_Activator_Mini_Yellow_1.png"};

}  // namespace

const char* EffectActivator::miniTexture(int p_colourId) {
    if (p_colourId < GridItem::FIRST_COLOUR || p_colourId > GridItem::LAST_COLOUR) return nullptr;
    return MINIS[p_colourId - GridItem::FIRST_COLOUR];
}

EffectActivator::EffectActivator(const GraphicContainers& p_containers, const GridServices& p_services)
    : m_particles(p_containers.containerParticles),
      m_gameGui(p_containers.containerGameGUI),
      m_services(p_services),
      m_actuators(base::makeOwned<core::Actuators>()) {}

void EffectActivator::_destroy() {
    // The actuators go first, because their pending callbacks point to the sprites and emitters
    // dropped below.
    m_actuators = nullptr;
    m_minis.clear();
    m_bursts.clear();
    AbstractClass::_destroy();
}

void EffectActivator::show(int p_row, int p_column, const std::vector<Target>& p_targets, const GridColor& p_colour,
                           int p_colourId) {
    if (m_destroyed) return;
    const double sx = Grid::cellX(p_column);
    const double sy = Grid::cellY(p_row);
    EffectClip::playOnce(m_services, SHOT, "shot", Grid::gridScale * SHOT_SCALE, m_particles, sx, sy, 0, p_colour);
    burst(BIG_EXPLODE_XML, m_particles, sx, sy, 1);
    const char* texture = miniTexture(p_colourId);
    // Without a picture for the colour only the shot and the burst at the source are shown.
    if (m_services.renderSystem == nullptr || !core::Switches::isGRAPHIC_ON || texture == nullptr) return;
    const double assets = m_services.assetsScale();
    for (const Target& target : p_targets) {
        // Distance in cells times 0.25: a target three cells off takes 0.75 s, 0.375 s up and
        // 0.375 s down.
        const double seconds = SECONDS_PER_CELL * base::maths::hypot(target.x - sx, target.y - sy) / Grid::tileSize;
        auto mini = m_services.renderSystem->createSprite();
        mini->initialize(std::string(texture));
        mini->setPosition(sx, sy);
        // The heading is the straight line to the target, set once and kept along the arc.
        mini->setRotation(EffectClip::direction(sx, sy, target.x, target.y));
        mini->setScale(assets * MINI_START_SCALE, assets * MINI_START_SCALE);
        if (m_particles != nullptr) mini->addToContainer(m_particles);
        // The tweens reach x, y and scale through the class that declares them.
        core::iDisplayObject* flying = mini.get();
        // Across at an even pace; up to a cell above the target, slowing, then down onto it.
        m_actuators->addActuator(seconds, flying,
                                 {base::prop(&core::iDisplayObject::x, &core::iDisplayObject::setX, target.x)});
        m_actuators
            ->addActuator(seconds / 2, flying,
                          {base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, target.y - Grid::tileSize),
                           base::prop(&core::iDisplayObject::scaleX, &core::iDisplayObject::setScaleX, assets),
                           base::prop(&core::iDisplayObject::scaleY, &core::iDisplayObject::setScaleY, assets)})
            ->ease(base::ease::quadOut)
            .onComplete(this, [this, flying, target, seconds] {
                // Started from the end of the rise, so that one tween at a time drives the
                // sprite's y.
                m_actuators
                    ->addActuator(seconds / 2, flying,
                                  {base::prop(&core::iDisplayObject::y, &core::iDisplayObject::setY, target.y)})
                    ->ease(base::ease::quadIn)
                    .onComplete(this, [this, target] {
                        burst(SMALL_EXPLODE_XML, m_gameGui, target.x, target.y, SMALL_BURST_SCALE);
                    });
            });
        // Counts the whole flight, then frees the sprite by erasing its owner. The search goes by
        // address, since positions in the list shift as other projectiles land.
        m_actuators->addActuator(seconds)->onComplete(this, [this, flying] {
            std::erase_if(m_minis,
                          [flying](const base::Owned<core::iSprite>& p_mini) { return p_mini.get() == flying; });
        });
        m_minis.push_back(std::move(mini));
    }
}

void EffectActivator::burst(const std::string& p_preset, core::iDisplayObject* p_layer, double p_x, double p_y,
                            double p_scale) {
    base::Owned<core::iParticle> emitter = EffectClip::particles(m_services, p_preset, p_layer, p_x, p_y, true);
    if (!emitter) return;
    emitter->setScaleX(p_scale);
    emitter->setScaleY(p_scale);
    emitter->burst();
    core::iParticle* placed = emitter.get();
    // The emitter is kept here because the layer gets only a raw pointer; placed serves just to
    // find it again when its time is up.
    m_bursts.push_back(std::move(emitter));
    m_actuators->addActuator(BURST_LIFE_S)->onComplete(this, [this, placed] {
        std::erase_if(m_bursts,
                      [placed](const base::Owned<core::iParticle>& p_burst) { return p_burst.get() == placed; });
    });
}

}  // namespace game
