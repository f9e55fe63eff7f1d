// The celebrations the controller shares through the service bag: the
// long-chain plasma is ready with its glow once loading has ended, and every
// effect leaves the shared particle layer when the controller goes.
#include <gtest/gtest.h>

#include "gui/controller/ControllerFixture.h"
#include "gui/effects/ExplosionEffect.h"
#include "gui/effects/FireWorkEffect.h"
#include "gui/effects/PlasmaEffect.h"

namespace guitest {
namespace {

class SharedEffectsTest : public ControllerFixture {};

TEST_F(SharedEffectsTest, ThePlasmaGlowsInTheSharedLayerAndEveryEffectLeavesItWithTheController) {
    gui::GuiRequirements* bag = gui->modules();
    ASSERT_NE(bag->plasmaEffect(), nullptr);
    ASSERT_NE(bag->fireWork(), nullptr);
    ASSERT_NE(bag->explosionEffect(), nullptr);

    bag->plasmaEffect()->start(10, 0.2, 0.8, 0.2);
    ASSERT_EQ(particleEmitters(), 1);
    EXPECT_NE(particles->getEmitter(0)->texture(), nullptr) << "the glow has its picture";
    bag->fireWork()->burst(160, 183);
    bag->explosionEffect()->burst(160, 283);
    run(0.1);
    EXPECT_GT(particleEmitters(), 1);

    gui = nullptr;
    base::Reaper::collect();
    EXPECT_EQ(particleEmitters(), 0) << "nothing is left burning in the layer";
}

}  // namespace
}  // namespace guitest
