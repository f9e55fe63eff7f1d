/*
 * Draws particles from two sources, presets on ostrel nodes and a modular system inside a
 * component, and reads single pixels back. The second half moves the nodes and draws again to tell
 * particles that follow their emitter from those that stay in world space.
 */
#include <gtest/gtest.h>

#include "core/render/ostrel/ParticleSystemComponent.h"
#include "ostrel/EngineFixture.h"
#include "ostrel/particles/SimpleEmitter.h"

namespace ostrel::testing {
namespace {

constexpr Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, BLACK{0, 0, 0, 255};

// One still particle of a colour, living long.
ParticlePreset still(const char* p_colour, bool p_worldSpace) {
    auto preset = ParticlePreset::parse(std::string(R"(<SimpleEmitter texture="@dot" blendMode="ADD" burst="true"
        emission="1" energy="100" initialColor=")") +
                                        p_colour + R"(" endColor=")" + p_colour + R"(" useWorldSpace=")" +
                                        (p_worldSpace ? "true" : "false") + R"("/>)");
    EXPECT_TRUE(preset);
    return *preset;
}

TEST_F(EngineTest, ParticlesOfPresetsAndOfModularSystemsDraw) {
    // White, so that a particle's own colour alone decides what the pixel shows. It is made first
    // because the emitters below refer to it by name.
    ASSERT_TRUE(m_engine->textures().makeFromBitmap("dot", solidBitmap(4, 4, {255, 255, 255, 255})));
    Node& scene = add(m_engine->root(), 0, 0);
    Node& following = add(scene, 20, 20);
    following.addComponent<SimpleEmitter>(still("0xFF0000", false));
    Node& staying = add(scene, 44, 20);
    staying.addComponent<SimpleEmitter>(still("0x00FF00", true));

    // The host sits at 0, 0, so the coordinates of the modular particle are those of the scene.
    Node& host = add(scene, 0, 0);
    auto* particles = host.addComponent<core::ParticleSystemComponent>();
    core::ParticleEmitter* emitter = particles->system().addEmitter(base::makeOwned<core::ParticleEmitter>());
    emitter->setTexture(m_engine->textures().get("dot"));
    core::Particle& blue = *emitter->burst(1);
    blue.x = 10;
    blue.y = 54;
    // The 4 pixel dot becomes 8 wide around x = 10. That is why 7 and 13 are blue and 15 is
    // already black.
    blue.scaleX = blue.scaleY = 2;  // 6..14
    blue.red = blue.green = 0;

    // Comes before the nodes move, so that the world-space particle is born with its emitter still
    // at y = 20.
    draw();
    EXPECT_TRUE(near(pixel(20, 20), RED));
    EXPECT_TRUE(near(pixel(44, 20), GREEN));
    EXPECT_TRUE(near(pixel(7, 54), BLUE));
    EXPECT_TRUE(near(pixel(13, 54), BLUE));
    EXPECT_TRUE(near(pixel(15, 54), BLACK));
    EXPECT_TRUE(near(pixel(23, 20), BLACK));

    // The emitters move: a particle that follows its emitter goes along, one
    // that keeps to world space stays where it was born.
    following.setY(44);
    staying.setY(44);
    draw();
    // A picture to look at by eye; no expectation reads it.
    m_gl->savePng("/tmp/ostrel-particles.png");
    EXPECT_TRUE(near(pixel(20, 44), RED));
    EXPECT_TRUE(near(pixel(20, 20), BLACK));
    EXPECT_TRUE(near(pixel(44, 20), GREEN));
    EXPECT_TRUE(near(pixel(44, 44), BLACK));
}

}  // namespace
}  // namespace ostrel::testing
