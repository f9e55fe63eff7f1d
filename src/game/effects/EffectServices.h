// What the particle effects of the menus and the level draw with: the render
// system and screen metrics, and the shared particle layer of the renderer's
// effects layer, whose units are logical screen units. Without graphics the
// layer is missing and every effect shows nothing.
#pragma once

#include "base/Object.h"
#include "core/render/ostrel/GParticlesComponent.h"

namespace core {
class iRenderSystem;
class iScreen;
}  // namespace core

namespace game {

struct EffectServices {
    core::iRenderSystem* renderSystem = nullptr;
    const core::iScreen* screen = nullptr;
    base::Ref<core::GParticlesComponent> particles;
};

}  // namespace game
