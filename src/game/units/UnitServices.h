// What a unit of the battle borrows to be drawn, heard and moved: the render
// system and the level's actors layer, the art scale, the sounds, the movement
// simulation, and where clips and particle presets come from. The level owns
// all of them; any may be null (tests, headless play), and that part is then
// left out.
#pragma once

#include "game/grid/GridEffectClip.h"

namespace core {
class iDisplayObject;
class iRenderSystem;
class SoundsSystem;
}  // namespace core

namespace game {

class iGridClips;
class iParticlePresets;
class SimulationSystem;

struct UnitServices {
    core::iRenderSystem* renderSystem = nullptr;
    core::iDisplayObject* container = nullptr;
    double assetsScale = 0.5;
    core::SoundsSystem* sounds = nullptr;
    SimulationSystem* simulation = nullptr;
    iGridClips* clips = nullptr;
    iParticlePresets* presets = nullptr;
    // Holds the die and explosion clips that outlive their unit, for the level.
    base::Ref<GridEffectClip> effectClips;
};

}  // namespace game
