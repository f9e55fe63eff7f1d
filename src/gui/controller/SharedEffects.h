// The celebrations every screen shares through the service bag: bought and won
// rewards flying to the counters, the fireworks, the explosions and the
// long-chain plasma. Each is put into the bag as it is made and taken out again
// before it goes, so a screen that goes later never finds it there.
#pragma once

#include "base/Object.h"

namespace gui {

class ExplosionEffect;
class FireWorkEffect;
class FlyingResources;
class GuiRequirements;
class PlasmaEffect;

class SharedEffects : public base::Object {
public:
    static constexpr const char* PLASMA_TEXTURE = "particle.png";

    // With nothing to draw on (p_canDraw false), rewards are credited at once instead of flying.
    SharedEffects(GuiRequirements& p_modules, bool p_canDraw);
    ~SharedEffects() override;

    // The plasma fills the whole application area; its picture is in the
    // global atlas, which is in only once the loading has ended. Made once.
    void makePlasma(int p_width, int p_height);
    void onUpdate(int p_milliseconds);

protected:
    void _destroy() override;

private:
    GuiRequirements& m_modules;
    base::Owned<FlyingResources> m_flyingResources;
    base::Owned<FireWorkEffect> m_fireWork;
    base::Owned<ExplosionEffect> m_explosion;
    base::Owned<PlasmaEffect> m_plasmaEffect;
};

}  // namespace gui
