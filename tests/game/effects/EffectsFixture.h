// The shared particle layer on a node of its own and the services the effects
// draw with, stepped tick by tick as the application does: the effects'
// updates first, then the layer.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "base/Object.h"
#include "base/Random.h"
#include "core/render/RenderSystem.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "game/effects/EffectServices.h"
#include "ostrel/Node.h"

namespace effectstest {

class EffectsFixture : public ::testing::Test {
protected:
    static constexpr int TICK_MS = 16;

    void SetUp() override {
        base::Random::shared().seed(11);
        m_layerNode = ostrel::Node::create();
        layer = core::GParticlesComponent::attachTo(*m_layerNode);
        renderSystem = base::makeOwned<core::RenderSystem>();
        renderSystem->init();
        services.renderSystem = renderSystem.get();
        services.particles = layer;
    }
    void TearDown() override {
        m_layerNode = nullptr;
        renderSystem = nullptr;
        base::Reaper::collect();
    }

    // Runs ticks for p_milliseconds: p_update (the effect's own update) then the layer.
    template <class F>
    void run(int p_milliseconds, F p_update) {
        for (int elapsed = 0; elapsed < p_milliseconds; elapsed += TICK_MS) {
            p_update(TICK_MS);
            if (layer != nullptr && !layer->isDestroyed()) layer->update(TICK_MS);
        }
    }
    std::size_t layerEmitters() const { return layer->system().numEmitters(); }

    base::Owned<ostrel::Node> m_layerNode;
    core::GParticlesComponent* layer = nullptr;
    base::Owned<core::RenderSystem> renderSystem;
    game::EffectServices services;
};

}  // namespace effectstest
