/*
 * Builds the layer tree of a played level, fades the dark overlay in and out, and swaps the two
 * units layers. The constructor creates the layers, and initialize() has to follow to give the
 * overlay its texture and parent and to set the board's pivot. The overlay's visible flag doubles
 * as its state: it stays true until a fade-out has finished. Fades advance only through
 * onUpdate().
 */
#include "game/GraphicContainers.h"

#include <cmath>

#include "core/render/iRenderSystem.h"
#include "core/render/iScreen.h"
#include "game/grid/Grid.h"

namespace game {

GraphicContainers::GraphicContainers(core::iRenderSystem& p_renderSystem, core::iDisplayObject* p_guiContainer,
                                     core::iDisplayObject* p_effectsContainer)
    : containerGUI(p_guiContainer), containerEffects(p_effectsContainer), m_renderSystem(&p_renderSystem) {
    m_actuators = base::makeOwned<core::Actuators>();
    m_overlay = p_renderSystem.createSprite();
    backgroundContainer = make(m_background, nullptr);
    container = make(m_main, nullptr);
    containerGrid = make(m_grid, container);
    // The five board layers hang below this one, so moving it moves them together, while the
    // overlay and the units stay still.
    core::iDisplayObject* shake = make(m_shake, containerGrid);
    bellowGridContainer = make(m_belowGrid, shake);
    containerGridBackground = make(m_gridBackground, shake);
    containerBelowTiles = make(m_belowTiles, shake);
    containerTiles = make(m_tiles, shake);
    containerAfterTiles = make(m_afterTiles, shake);
    make(m_black, container);
    containerActors = make(m_units1, container);
    make(m_units2, container);
    containerParticles = make(m_particles, container);
    containerHP = make(m_hp, container);
    containerGameGUI = make(m_gameGui, container);
}

// The slot owns the new layer and the returned pointer only borrows it. A null parent leaves the
// layer a root, as with the background and main layers.
core::iDisplayObject* GraphicContainers::make(base::Owned<core::iDisplayObject>& p_slot,
                                              core::iDisplayObject* p_parent) {
    p_slot = m_renderSystem->createContainer();
    if (p_parent != nullptr) p_parent->add(p_slot.get());
    return p_slot.get();
}

void GraphicContainers::initialize(const core::iScreen& p_screen) {
    m_screen = &p_screen;
    if (!m_overlay) return;
    m_overlay->initialize(std::string(OVERLAY_TEXTURE));
    m_overlay->setAlpha(1);
    m_overlay->setVisible(false);
    m_overlay->addToContainer(m_black.get());
    // The two offsets cancel out: on a 320 x 566 screen, +160, +283 and -160, -283. Tiles keep
    // their coordinates, while scaling or turning containerGrid works around the screen's centre.
    containerGrid->setPosition(p_screen.appWidth() / 2.0, p_screen.appHeight() / 2.0);
    m_shake->setPosition(-p_screen.appWidth() / 2.0, -p_screen.appHeight() / 2.0);
}

// The tween reaches the properties through the class that declares them, so it
// must be handed the overlay as that class, not as the sprite deriving from it.
core::iDisplayObject* GraphicContainers::overlayObject() const { return m_overlay.get(); }

void GraphicContainers::showBlack() {
    // A show during a fade-out leaves the fade-out alone.
    if (!m_overlay || m_overlay->visible()) return;
    const double size = Grid::tileSize;
    const int gameWidth = m_screen != nullptr ? m_screen->gameWidth() : 320;
    const int gameHeight = m_screen != nullptr ? m_screen->gameHeight() : 566;
    // Covers 13 tiles across and 7 tiles plus 25 down. For a tile size of 45 the scales would be
    // 585 / 60 = 9.75 and 340 / 60, about 5.67.
    m_overlay->setScale(size * (7 + 6) / OVERLAY_UNIT, (size * 7 + 25) / OVERLAY_UNIT);
    m_overlay->setPosition(gameWidth / 2.0, std::trunc(gameHeight - size * 7 / 2));
    m_overlay->setAlpha(0);
    m_overlay->setVisible(true);
    m_actuators->addActuator(OVERLAY_FADE_S, overlayObject(),
                             {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 1)});
}

void GraphicContainers::hideBlack() {
    // m_fadingOut keeps repeated calls from starting a second fade-out while the overlay is still
    // visible.
    if (!m_overlay || !m_overlay->visible() || m_fadingOut) return;
    m_fadingOut = true;
    m_actuators
        ->addActuator(OVERLAY_FADE_S, overlayObject(),
                      {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0)})
        ->onComplete(this, &GraphicContainers::onFadedOut);
}

void GraphicContainers::onFadedOut() {
    m_fadingOut = false;
    if (m_overlay) m_overlay->setVisible(false);
}

void GraphicContainers::toggleContainers(double p_spawnX, double p_spawnY) {
    (void)p_spawnX;
    if (!m_units1) return;
    containerActors = isUnitsLayer1Current() ? m_units2.get() : m_units1.get();
    const double width = m_screen != nullptr ? m_screen->appWidth() : 320;
    containerActors->setScaleX(ARRIVAL_SCALE);
    containerActors->setScaleY(ARRIVAL_SCALE);
    // Keeps the spawn height fixed under the shrink: for p_spawnY 200 the layer sits at y 180, and
    // 180 + 200 * 0.1 = 200. With a width of 320, x is 144 + 20 = 164, which puts the layer's
    // middle at 180, 20 right of centre.
    containerActors->setPosition(-(width * ARRIVAL_SCALE - width) / 2 + ARRIVAL_SHIFT_X,
                                 -(p_spawnY * ARRIVAL_SCALE - p_spawnY));
}

void GraphicContainers::onUpdate(int p_milliseconds) {
    if (m_actuators) m_actuators->onUpdate(p_milliseconds);
}

void GraphicContainers::_destroy() {
    // The tweens go first because they hold the overlay as their target.
    m_actuators = nullptr;
    m_overlay = nullptr;
    for (auto* layer : {&m_black, &m_background, &m_main, &m_units1, &m_units2, &m_afterTiles, &m_tiles, &m_belowTiles,
                        &m_belowGrid, &m_shake, &m_grid, &m_gridBackground, &m_hp, &m_gameGui, &m_particles}) {
        *layer = nullptr;
    }
    core::AbstractClass::_destroy();
}

}  // namespace game
