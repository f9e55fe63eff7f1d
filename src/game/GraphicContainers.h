// The fixed tree of display layers in which a played level is drawn: the
// board's background, walls, tiles and locks, the dark overlay that falls over
// the board during a battle, the two units layers, particles, the enemy health
// bar and the in-level reward flights, plus a background layer behind it all.
// The GUI makes one per attempt and destroys it after the level screen; the
// level sets it up and everything of the level draws into it. Made without a
// render system it has no layers at all (tests, headless planning), and
// drawing into a missing layer is skipped.
#pragma once

#include <vector>

#include "base/Object.h"
#include "core/AbstractClass.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iSprite.h"
#include "core/tweens/Actuators.h"

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

struct GraphicContainers : public core::AbstractClass {
    static constexpr const char* OVERLAY_TEXTURE = "Gr_Ui_Gradient.png";
    // The overlay's picture is drawn as if 60 x 60.
    static constexpr double OVERLAY_UNIT = 60;
    static constexpr double OVERLAY_FADE_S = 0.25;
    // A new wave's units layer starts this small near the spawn point.
    static constexpr double ARRIVAL_SCALE = 0.1;
    static constexpr double ARRIVAL_SHIFT_X = 20;

    GraphicContainers() = default;
    GraphicContainers(core::iRenderSystem& p_renderSystem, core::iDisplayObject* p_guiContainer,
                      core::iDisplayObject* p_effectsContainer);

    // Places the board's shake pivot and readies the overlay.
    void initialize(const core::iScreen& p_screen);
    void showBlack();
    void hideBlack();
    // The other units layer becomes current, small near the spawn point.
    void toggleContainers(double p_spawnX, double p_spawnY);
    void onUpdate(int p_milliseconds);

    core::iSprite* overlay() const { return m_overlay.get(); }
    bool isUnitsLayer1Current() const { return containerActors == m_units1.get(); }
    core::iDisplayObject* unitsLayer2() const { return m_units2.get(); }

    // The layers, read live: containerActors changes at each wave switch.
    core::iDisplayObject* backgroundContainer = nullptr;
    core::iDisplayObject* container = nullptr;
    core::iDisplayObject* containerGrid = nullptr;
    core::iDisplayObject* bellowGridContainer = nullptr;
    core::iDisplayObject* containerGridBackground = nullptr;
    // Wall segments, portal ends, connect lines and the chain's stream.
    core::iDisplayObject* containerBelowTiles = nullptr;
    core::iDisplayObject* containerTiles = nullptr;
    // Stop locks.
    core::iDisplayObject* containerAfterTiles = nullptr;
    // The current units layer: units, enemies, released items, boost effects.
    core::iDisplayObject* containerActors = nullptr;
    core::iDisplayObject* containerParticles = nullptr;
    core::iDisplayObject* containerHP = nullptr;
    // Flying rewards over the game.
    core::iDisplayObject* containerGameGUI = nullptr;
    // Handed in, not owned: the GUI's middle layer and the scene's effects.
    core::iDisplayObject* containerGUI = nullptr;
    core::iDisplayObject* containerEffects = nullptr;

    core::iDisplayObject* currentContainerActors() const { return containerActors; }

protected:
    void _destroy() override;

private:
    core::iDisplayObject* make(base::Owned<core::iDisplayObject>& p_slot, core::iDisplayObject* p_parent);
    void onFadedOut();
    core::iDisplayObject* overlayObject() const;

    core::iRenderSystem* m_renderSystem = nullptr;
    const core::iScreen* m_screen = nullptr;
    base::Owned<core::Actuators> m_actuators;
    base::Owned<core::iSprite> m_overlay;
    bool m_fadingOut = false;
    base::Owned<core::iDisplayObject> m_background, m_main, m_grid, m_shake, m_belowGrid, m_gridBackground,
        m_belowTiles, m_tiles, m_afterTiles, m_black, m_units1, m_units2, m_particles, m_hp, m_gameGui;
};

}  // namespace game
