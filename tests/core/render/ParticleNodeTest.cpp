// The particle objects of the GPU backend: the shipped presets read and drawn,
// the colour and blending a caller sets, and the host of modular emitters.
#include <gtest/gtest.h>

#include "EmbeddedFiles.h"
#include "RenderFixture.h"
#include "core/ParticleSystem.h"
#include "core/render/ostrel/EnginePreset.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/GPhysicsComponent.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/ParticleNode.h"
#include "ostrel/Node.h"
#include "ostrel/particles/ParticlePreset.h"

namespace rendertest {
namespace {

// Problems are recorded with EXPECT and do not stop the caller: a missing file is parsed as empty
// text, and a failed parse yields a default preset. The caller's own comparisons then still run,
// and the messages name the preset at fault.
ostrel::ParticlePreset preset(const std::string& p_name) {
    const std::optional<std::string_view> text = embeddedFile("particles/" + p_name + ".xml");
    EXPECT_TRUE(text) << p_name;
    std::string error;
    std::optional<ostrel::ParticlePreset> parsed = ostrel::ParticlePreset::parse(text.value_or(""), &error);
    EXPECT_TRUE(parsed) << p_name << ": " << error;
    return parsed.value_or(ostrel::ParticlePreset{});
}

TEST(ParticlePresets, EveryShippedPresetReadsWithItsTexture) {
    const std::pair<const char*, const char*> presets[] = {
        {"open_box", "particle"},
        {"hit_clouds", "Gr_Enemy_die_pt_2"},
        {"hit_stars", "hviezda_zlta"},
        {"hit_white_stars", "hviezda_biela"},
        {"activator_big_explode", "Gr_Enemy_die_pt_2"},
        {"activator_small_explode", "Gr_Enemy_die_pt_2"},
        {"recolor", "particle"},
        {"bomb", "Gr_Enemy_die_pt_2"},
        {"trail", "particle"},
    };
    for (const auto& [name, texture] : presets) {
        const ostrel::ParticlePreset read = preset(name);
        EXPECT_EQ(read.texture, texture) << name;
        // The name is turned into a std::string because comparing a const char* with a literal
        // would compare addresses. Of the nine presets, trail alone is expected to use world
        // space.
        EXPECT_EQ(read.useWorldSpace, std::string(name) == "trail") << name;
    }
    const ostrel::ParticlePreset box = preset("open_box");
    EXPECT_TRUE(box.burst);
    EXPECT_FALSE(box.emit);
    EXPECT_EQ(box.emission, 20);
    EXPECT_EQ(box.emissionVariance, 2);
    // Negative numbers must survive parsing with their sign, as in the energy here and the end
    // alpha below.
    EXPECT_EQ(box.energy, -6);
    EXPECT_EQ(box.energyVariance, 16);
    EXPECT_EQ(box.endAlpha, -4);
    const ostrel::ParticlePreset big = preset("activator_big_explode");
    EXPECT_EQ(big.emission + big.emissionVariance, 1308);
    EXPECT_EQ(big.initialVelocity, 132);
    EXPECT_EQ(big.energy, -19);
    EXPECT_EQ(big.energyVariance, 21);
    // The file asks for normal blending. The next test relies on this to show that the particle
    // node puts additive blending in its place.
    EXPECT_EQ(preset("trail").blendMode, ostrel::BlendMode::Normal);
}

class ParticleNodeTest : public RenderFixture {};

TEST_F(ParticleNodeTest, ABurstOfAPresetIsDrawnAdditively) {
    // Both presets used here name the texture "particle", so it has to exist before they are
    // drawn. It is plain white so that the colours on screen come from the tint alone.
    ASSERT_TRUE(textures().makeFromBitmap("particle", solid(8, 8, {255, 255, 255, 255})));
    base::Owned<core::iParticle> trail = renderSystem->createParticle(core::EnginePreset(preset("trail")));
    ASSERT_TRUE(trail);
    auto& node = dynamic_cast<core::ParticleNode&>(*trail);
    EXPECT_EQ(node.emitter()->settings().blendMode, ostrel::BlendMode::Add);  // whatever the preset says

    base::Owned<core::iParticle> box = renderSystem->createParticle(core::EnginePreset(preset("open_box")));
    box->setPosition(160, 280);
    renderer->uiContainer()->add(box.get());
    box->initialColor(1, 221.0 / 255, 62.0 / 255);
    draw();
    int lit = 0;
    // Pixels take four bytes with red first, hence the step of 4, and the bound at + 3 keeps a
    // whole pixel inside the buffer. Finding no red at all also proves that the background is
    // black, so light found later must come from the burst.
    for (std::size_t at = 0; at + 3 < m_pixels.size(); at += 4) lit += m_pixels[at] > 0 ? 1 : 0;
    EXPECT_EQ(lit, 0);  // emission off: nothing until the burst
    box->burst();
    device->runFrames(20);
    draw();
    const auto* emitter = dynamic_cast<core::ParticleNode&>(*box).emitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_LE(emitter->numParticles(), 21u);
    // Without a living particle the colour checks below would have nothing to look at, so the test
    // stops here.
    ASSERT_GT(emitter->numParticles(), 0u) << "with the test's seed some of the box's particles live";
    for (std::size_t at = 0; at + 3 < m_pixels.size(); at += 4) {
        if (m_pixels[at] == 0) continue;
        ++lit;
        // The tint is 255, 221, 62, and a fainter particle keeps that order of channels. Equality
        // is allowed because additive overlaps can saturate: two full layers give 255 in both red
        // and green.
        EXPECT_GE(m_pixels[at], m_pixels[at + 1]);  // tinted yellow: red over green over blue
        EXPECT_GE(m_pixels[at + 1], m_pixels[at + 2]);
    }
    // The count was 0 before the burst, so this makes sure that the loop really compared some
    // pixels.
    EXPECT_GT(lit, 0);
}

TEST_F(ParticleNodeTest, InitialColourTruncatesEachChannelForStartAndEnd) {
    base::Owned<core::iParticle> stars = renderSystem->createParticle(core::EnginePreset(preset("hit_stars")));
    auto* emitter = dynamic_cast<core::ParticleNode&>(*stars).emitter();
    const struct {
        double red, green, blue;
        std::uint32_t colour;
    } cases[] = {{1, 221.0 / 255, 62.0 / 255, 0xFFDD3E}, {1, 0.8667, 0.2431, 0xFFDD3D}, {0, 0, 0, 0}};
    for (const auto& c : cases) {
        stars->initialColor(c.red, c.green, c.blue);
        EXPECT_EQ(emitter->settings().initialColor, c.colour);
        // Start and end get the same colour, so a particle does not drift towards the end colour
        // of its preset.
        EXPECT_EQ(emitter->settings().endColor, c.colour);
    }
    // Blend modes arrive here as plain integers, and 4 has to select Screen. The call after it
    // proves that a mode already set can be replaced by Add.
    stars->setBlendMode(4);
    EXPECT_EQ(emitter->settings().blendMode, ostrel::BlendMode::Screen);
    stars->setBlendModeAdd();
    EXPECT_EQ(emitter->settings().blendMode, ostrel::BlendMode::Add);
}

TEST_F(ParticleNodeTest, TheHostLaysItsGridAndLetsGoOfEmittersUntilDestroyed) {
    base::Owned<ostrel::Node> node = ostrel::Node::create();
    // The wrapper is built on the node by reference, so the node is declared first and outlives
    // it.
    core::NodeOstrel over(*node);
    auto* host = core::GParticlesComponent::attachTo(over);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->container(), nullptr);
    // The host works on the very node it was attached to and puts no extra one in between.
    EXPECT_EQ(core::nodeOf(host->container()), node.get());
    EXPECT_TRUE(host->system().neighbourInteraction());
    host->setScale(0.2, 64, 113.6);
    EXPECT_EQ(host->system().grid().columns(), 4);
    EXPECT_EQ(host->system().grid().rows(), 6);

    // Ownership moves to the host with the call, so the test gets its pointer back through
    // getEmitter. Indices start at 0, and one past the last gives null.
    host->addEmitter(base::makeOwned<core::ParticleEmitter>());
    core::ParticleEmitter* emitter = host->getEmitter(0);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(host->getEmitter(1), nullptr);
    // The host's drawing is the single component on the node. The size is asserted because the
    // next line indexes the list.
    ASSERT_EQ(node->components().size(), 1u);
    EXPECT_FALSE(node->components()[0]->hitTest(0, 0));
    host->destroy();
    EXPECT_FALSE(host->removeEmitter(*emitter));
    // The drawing leaves the node with its host.
    EXPECT_TRUE(node->components().empty() || node->components()[0]->isDestroyed());
}

TEST(GPhysicsComponent, UnitsOfTheOtherSideNearbyAreItsNeighbours) {
    auto owned = base::makeOwned<core::GPhysicsComponent>();
    core::GPhysicsComponent* physics = owned.get();
    physics->setScale(0.4, 128, 227);
    EXPECT_EQ(physics->system().grid().columns(), 7);
    EXPECT_EQ(physics->system().grid().rows(), 12);
    auto emitter = base::makeOwned<core::ParticleEmitter>();
    // Neighbours are switched on for the emitter itself, besides the setting of the system that is
    // checked at the end.
    emitter->setNeighbourInteraction(true);
    // The raw pointer must be taken before the move below, which leaves the owner empty.
    core::ParticleEmitter* army = emitter.get();
    physics->addEmitter(std::move(emitter));
    core::Particle* unit = army->burst(1);
    core::Particle* friendNear = army->burst(1);
    core::Particle* germNear = army->burst(1);
    core::Particle* germFar = army->burst(1);
    // Each particle that must be left out fails for one reason. The friend stands on the very same
    // spot but shares type 1. The far germ has the other type but is 70 away on both axes. The
    // near germ is 5 away and of type 2, so it alone qualifies.
    unit->x = unit->y = friendNear->x = friendNear->y = 50;
    germNear->x = 55;
    germNear->y = 50;
    germFar->x = germFar->y = 120;
    germNear->type = germFar->type = 2;
    unit->type = friendNear->type = 1;
    // A step of zero length comes between placing the particles by hand and asking for neighbours,
    // so no time passes that could move them.
    physics->update(0);
    // The whole list is compared, which also shows that a unit is not its own neighbour.
    EXPECT_EQ(physics->getNeighbours(*unit), std::vector<core::Particle*>{germNear});
    EXPECT_EQ(physics->getEmitter(1), nullptr);
    // The emitter went with the old system, so army and the particle pointers must not be used
    // from here on. Neighbour interaction is on again without being asked for.
    physics->reinit();  // a fresh system: no emitters, no grid
    EXPECT_EQ(physics->getEmitter(0), nullptr);
    EXPECT_TRUE(physics->system().neighbourInteraction());
}

TEST_F(ParticleNodeTest, AnEmitterHolderPassesItsSettingsOn) {
    core::ParticleSystem holder;
    holder.setEmission(12);
    holder.setEndScale(0.5);
    holder.setUseWorldSpace(true);
    holder.setEmissionTime(2);
    // The holder brings its own emitter, and the setters above must have reached that emitter's
    // settings directly, with no separate step to apply them.
    ASSERT_NE(holder.emitter(), nullptr);
    EXPECT_EQ(holder.emitter()->settings().emission, 12);
    EXPECT_EQ(holder.emitter()->settings().endScale, 0.5);
    EXPECT_TRUE(holder.emitter()->settings().useWorldSpace);
    EXPECT_EQ(holder.emitter()->settings().emissionTime, 2);
    // After this the holder has no emitter, and the setter that follows has to cope with that.
    holder.dispose();
    EXPECT_EQ(holder.emitter(), nullptr);
    holder.setEmission(3);  // gone: nothing happens
}

}  // namespace
}  // namespace rendertest
