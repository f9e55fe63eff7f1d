// One step of a fluid-like particle field: the neighbour pass over the grid and
// a module that moves every particle by its neighbours' push, as the battle and
// the debris field do. Aim: 2,000 particles in under 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "base/Random.h"
#include "core/render/particles/ModularParticleSystem.h"

namespace {

struct Drift : core::iParticleModule {
    double width, height;
    Drift(double p_width, double p_height) : width(p_width), height(p_height) {}
    bool spawns() const override { return false; }
    void update(core::ParticleEmitter&, core::Particle& p, double p_ms) override {
        if (p.density > 0 && !p.fixed) {
            p.velocityX = std::clamp(p.velocityX + p.fluidX / (p.density * 0.9 + 0.1), -2.0, 2.0);
            p.velocityY = std::clamp(p.velocityY + p.fluidY / (p.density * 0.9 + 0.1), -2.0, 2.0);
        }
        p.x = std::clamp(p.x + p.velocityX * p_ms / 30, 0.0, width);
        p.y = std::clamp(p.y + p.velocityY * p_ms / 30, 0.0, height);
    }
};

void fluidStep(benchmark::State& p_state, double p_width, double p_height) {
    const int count = static_cast<int>(p_state.range(0));
    core::ModularParticleSystem system;
    system.setNeighbourInteraction(true);
    system.layGrid(0, 0, p_width, p_height, 20);
    auto pool = std::make_shared<core::ParticlePoolOf<core::Particle>>(count);
    core::ParticleEmitter* emitter = system.addEmitter(base::makeOwned<core::ParticleEmitter>(pool));
    emitter->setNeighbourInteraction(true);
    emitter->addModule(std::make_shared<Drift>(p_width, p_height));
    emitter->burst(count);
    base::Random random(11);
    for (core::Particle* p : emitter->particles()) {
        p->x = random.between(0, p_width);
        p->y = random.between(0, p_height);
    }
    for (int i = 0; i < 30; ++i) system.step(16);  // settle and warm every buffer
    for (auto _ : p_state) {
        system.step(16);
        benchmark::DoNotOptimize(emitter->particles().front()->x);
    }
    p_state.counters["particles"] = static_cast<double>(emitter->particles().size());
    double density = 0;
    for (const core::Particle* p : emitter->particles()) density += p->density;
    p_state.counters["density"] = density / count;
}

// The effects layer: the whole screen of 320 x 566 units.
void BM_FluidStepScreen(benchmark::State& p_state) { fluidStep(p_state, 320, 566); }
BENCHMARK(BM_FluidStepScreen)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The battle: the screen in simulation units (0.4 of it), so far more crowded.
void BM_FluidStepBattle(benchmark::State& p_state) { fluidStep(p_state, 128, 226.4); }
BENCHMARK(BM_FluidStepBattle)->Arg(300)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
