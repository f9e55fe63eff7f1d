// Fireworks, a reward-star spray and the plasma drawn together in the shared
// particle layer of the effects layer with the baked art, and saved as a picture.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/render/RenderFixture.h"
#include "core/render/ostrel/GParticlesComponent.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "core/render/ostrel/TextureManager.h"
#include "game/effects/ExplosionEffect.h"
#include "game/effects/FireWorkEffect.h"
#include "game/effects/PlasmaEffect.h"
#include "game/grid/GridTile.h"
#include "game/grid/effects/EffectActivator.h"
#include "support/TestFiles.h"

namespace effectstest {
namespace {

using support::readFile;

// Puts the particle layer into the renderer's effects container, so the effects go through the
// real drawing path and can be judged by the pixels read back.
class EffectsPictureTest : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip or fatal failure in the base only returns from the base's own SetUp, so it has to
        // be checked here before the device and textures are used.
        if (IsSkipped() || HasFatalFailure()) return;
        const std::string atlases = support::VirtualDevice::buildFolder() + "/content/exports/ATLASES/";
        const auto png = readFile(atlases + "global.png");
        const auto xml = readFile(atlases + "global.xml");
        ASSERT_TRUE(png && xml) << "the baked global atlas is missing";
        auto bitmap = device->bitmaps().decode(*png);
        ASSERT_TRUE(bitmap);
        ASSERT_TRUE(textures().makeFromBitmap("global", std::move(*bitmap)));
        // Cuts the named pictures out of the bitmap registered just above under the same name, so
        // the two calls cannot change places.
        ASSERT_TRUE(textures().cutAtlas("global", *xml)) << textures().lastError();

        m_layerObject = base::makeOwned<core::NodeOstrel>();
        layer = core::GParticlesComponent::attachTo(*m_layerObject);
        renderer->effectsContainer()->add(m_layerObject.get());
        services.particles = layer;
    }
    void TearDown() override {
        // Releases the layer's node before the base fixture tears down. The layer pointer and the
        // one in services do not own anything and must not be used after this.
        m_layerObject = nullptr;
        RenderFixture::TearDown();
    }

    base::Owned<core::NodeOstrel> m_layerObject;
    core::GParticlesComponent* layer = nullptr;
    game::EffectServices services;
};

// The small ampoules an activator throws at the boosts it wakes, one per colour.
TEST_F(EffectsPictureTest, EveryColourOfTheActivatorsAmpouleIsInTheBakedArt) {
    // Both ends are included. A colour without a name stops the test, because the name is used in
    // the lookup that follows.
    for (int colour = game::GridItem::FIRST_COLOUR; colour <= game::GridItem::LAST_COLOUR; ++colour) {
        const char* name = game::EffectActivator::miniTexture(colour);
        ASSERT_NE(name, nullptr) << "colour " << colour;
        EXPECT_TRUE(core::TextureManager::getTexture(name)) << name;
    }
}

TEST_F(EffectsPictureTest, FireworksStarsAndPlasmaShowTogether) {
    ASSERT_NE(core::TextureManager::getTexture("particle_firework4.png"), nullptr);
    auto fireworks = base::makeOwned<game::FireWorkEffect>(services);
    auto explosion = base::makeOwned<game::ExplosionEffect>(services);
    auto plasma = base::makeOwned<game::PlasmaEffect>(services, WIDTH, HEIGHT, WIDTH / 2.0, HEIGHT / 2.0,
                                                      core::TextureManager::getTexture("particle.png"));
    fireworks->burst(160, 180);
    const game::GridColor violet = *game::GridTile::getColorPlasmaByItem(8);
    plasma->start(10, violet.r, violet.g, violet.b);
    for (int tick = 0; tick < 30; ++tick) {
        // The spray is short, so it starts late: it has run 10 ticks, 160 ms, when the picture is
        // drawn, against 480 ms for the fireworks and plasma.
        if (tick == 20) explosion->burst(160, 450);
        fireworks->onUpdate(16);
        explosion->update(16);
        plasma->onUpdate(16);
        // The layer moves after the effects, so that whatever they changed in this tick is already
        // part of its step.
        layer->update(16);
    }
    draw();
    const std::string path = support::VirtualDevice::buildFolder() + "/screenshots/effects.png";
    EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));

    int burstLit = 0, edgeViolet = 0, starsLit = 0;
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const rendertest::Rgba c = pixel(x, y);
            // The three channels together reach 765 at most, so this leaves out only the dark
            // background and very faint glow.
            const bool lit = c[0] + c[1] + c[2] > 120;
            if (lit && std::abs(x - 160) < 80 && std::abs(y - 180) < 80) ++burstLit;
            // Centred 20 pixels above the burst point at y 450, because y grows downwards and the
            // stars rise.
            if (lit && std::abs(y - 430) < 60 && std::abs(x - 160) < 60) ++starsLit;
            // Looks at the outer 8 columns on each side. Blue has to exceed green by more than 40,
            // so white or grey light does not count as violet.
            if ((x < 8 || x >= WIDTH - 8) && c[2] > 100 && c[2] > c[1] + 40) ++edgeViolet;
        }
    }
    EXPECT_GT(burstLit, 200) << "the first burst glows around its point";
    EXPECT_GT(starsLit, 50) << "the spray rises above its point";
    EXPECT_GT(edgeViolet, 200) << "the plasma creeps in at the edges";
}

// The plasma of a long chain is light at the screen's edges: bright at the
// edge, fading within a few fingers' width, never a flood of colour.
TEST_F(EffectsPictureTest, ThePlasmaGlowsAlongTheEdgesAndFadesInwards) {
    auto plasma = base::makeOwned<game::PlasmaEffect>(services, WIDTH, HEIGHT, WIDTH / 2.0, HEIGHT / 2.0,
                                                      core::TextureManager::getTexture("particle.png"));
    const game::GridColor green = *game::GridTile::getColorPlasmaByItem(5);
    plasma->start(10, green.r, green.g, green.b);
    // Sixty ticks of 16 ms, nearly a second, let the glow build up before it is measured.
    for (int tick = 0; tick < 60; ++tick) {
        plasma->onUpdate(16);
        layer->update(16);
    }
    draw();
    const std::string path = support::VirtualDevice::buildFolder() + "/screenshots/plasma.png";
    EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    // Mean green, and the share of full green, in a band of the left and right
    // edges from p_from to p_to pixels inside, away from the corners.
    const auto band = [this](int p_from, int p_to) {
        double sum = 0;
        int count = 0, full = 0;
        // Leaves out 80 rows at the top and bottom, where the glow of the horizontal edges would
        // mix in.
        for (int y = 80; y < HEIGHT - 80; ++y) {
            for (int d = p_from; d < p_to; ++d) {
                // Measures both sides at the same depth: d = 0 reads the first and the last
                // column.
                for (const int x : {d, WIDTH - 1 - d}) {
                    const int g = pixel(x, y)[1];
                    sum += g;
                    full += g >= 250 ? 1 : 0;
                    ++count;
                }
            }
        }
        // Gives the mean green from 0 to 255 and the share of pixels at 250 or more, from 0 to 1.
        return std::pair{sum / count, static_cast<double>(full) / count};
    };
    const auto [edge, edgeFull] = band(0, 8);
    const double inner = band(24, 32).first;
    const double deep = band(60, 70).first;
    EXPECT_GT(edge, 60) << "the edges glow";
    // The mean alone could not tell a soft glow from a solid strip, so fewer than a fifth of the
    // edge pixels may be at full green.
    EXPECT_LT(edgeFull, 0.2) << "the glow is no flat wash of colour";
    // The limit is relative to the edge: with an edge mean of 100, the band 24 to 31 pixels inside
    // has to stay below 80.
    EXPECT_LT(inner, edge * 0.8) << "the glow fades inwards";
    EXPECT_LT(deep, 20) << "the middle of the screen stays clear";
}

}  // namespace
}  // namespace effectstest
