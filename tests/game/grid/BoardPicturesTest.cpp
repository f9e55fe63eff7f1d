// The board's looks with the baked art, drawn at the board's scale: a monster
// put to sleep under a jail shows its cage until it wakes, and the pill's laser
// is one beam of light from its tile to the germs. The pictures go to
// <build>/screenshots/caged_tile.png and pill_laser.png.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "clip/GClip.h"
#include "core/LoaderFixture.h"
#include "core/render/RenderFixture.h"
#include "core/render/iPuppet.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"
#include "game/grid/GridEffectClip.h"
#include "game/grid/GridItemGraphics.h"
#include "game/grid/GridServices.h"
#include "game/grid/GridTile.h"
#include "game/grid/effects/EffectLaser.h"

namespace gridtest {
namespace {

// The unit clips from the baked content: page, text atlas and clip file.
class BakedClips : public game::iGridClips {
public:
    explicit BakedClips(support::VirtualDevice& p_device) : m_device(p_device) {}
    bool loadClip(core::iPuppet& p_puppet, const std::string& p_clip, const std::string& p_folder,
                  const std::string&) override {
        const std::string base = "exports/ANIMATION/" + p_folder + p_clip + "/" + p_clip;
        auto page = m_device.bitmaps().decode(loadertest::bakedFile(base + ".png"));
        if (!page) return false;
        p_puppet.load(p_clip, loadertest::bakedFile(base + ".atlas"),
                      std::make_shared<const runtime::Bitmap>(std::move(*page)), loadertest::bakedFile(base + ".json"));
        return true;
    }

private:
    support::VirtualDevice& m_device;
};

class BoardPicturesTest : public rendertest::RenderFixture {
protected:
    static constexpr int CELL_X = 160;
    static constexpr int CELL_Y = 284;
    // The board's cells are 44 units; at 1.25 a cell of the tallest boards.
    static constexpr double BOARD_SCALE = 1.25;

    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        m_savedScale = game::Grid::gridScale;
        game::Grid::gridScale = BOARD_SCALE;
        clips = std::make_unique<BakedClips>(*device);
        services.renderSystem = renderSystem.get();
        services.screen = renderer->screen();
        services.clips = clips.get();
    }
    void TearDown() override {
        look = nullptr;
        game::Grid::gridScale = m_savedScale;
        clip::GClip::disposeAll();
        RenderFixture::TearDown();
    }

    // Pixels of the cage's pale steel within the cell: grey with a blue cast,
    // which neither the monsters, their ink nor their highlights have.
    int steelPixels() {
        draw();
        const int half = static_cast<int>(22 * BOARD_SCALE);
        int count = 0;
        for (int y = CELL_Y - half; y < CELL_Y + half; ++y) {
            for (int x = CELL_X - half; x < CELL_X + half; ++x) {
                const rendertest::Rgba c = pixel(x, y);
                const int blueCast = c[2] - c[0];
                if (c[0] > 120 && std::abs(c[0] - c[1]) < 16 && blueCast >= 12 && blueCast <= 40) ++count;
            }
        }
        return count;
    }
    void save(const std::string& p_name) {
        const std::string path = support::VirtualDevice::buildFolder() + "/screenshots/" + p_name + ".png";
        EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    }

    std::unique_ptr<BakedClips> clips;
    game::GridServices services;
    base::Owned<game::GridItemGraphics> look;

private:
    double m_savedScale = 1;
};

TEST_F(BoardPicturesTest, ASleepingMonsterShowsItsCageUntilItWakes) {
    for (int colour = 5; colour <= 9; ++colour) {
        look = base::makeOwned<game::GridItemGraphics>(services, renderer->gameContainer());
        look->setPuppet(colour);
        ASSERT_NE(look->puppet(), nullptr);
        look->setIconPosition(CELL_X, CELL_Y);
        EXPECT_LT(steelPixels(), 20) << "colour " << colour << " awake shows no cage";

        look->showSleepAnimation();
        const int caged = steelPixels();
        // The bars, dome and rail cover a good part of the cell, not all of it.
        EXPECT_GT(caged, 400) << "colour " << colour;
        if (colour == 5) save("caged_tile");

        look->showIdleAnimation(false);
        EXPECT_LT(steelPixels(), 20) << "colour " << colour << " woken leaves its cage";
        look = nullptr;
        base::Reaper::collect();
    }
}

// The laser of a pill on the bottom row: a continuous beam to the germs, not
// a ladder of bars, and a flash on its tile no bigger than about a cell.
TEST_F(BoardPicturesTest, ThePillsLaserIsOneBeamFromItsTileToTheGerms) {
    game::Grid::resetLayout();
    game::Grid::gridScale = BOARD_SCALE;
    game::GraphicContainers layers(*renderSystem, renderer->uiContainer(), nullptr);
    layers.initialize(*renderer->screen());
    const double offset = renderer->screen()->gameOffsetY();
    layers.container->setPosition(0, -offset);
    renderer->gameContainer()->add(layers.container);
    const double ax = 160, ay = offset + 90;
    // The board holds its one-shot clips until they end.
    auto holder = base::makeOwned<game::GridEffectClip>();
    services.effectClips = base::Ref<game::GridEffectClip>(holder.get());
    auto laser = base::makeOwned<game::EffectLaser>(layers, services, ax, ay);
    const double tx = game::Grid::cellX(3), ty = game::Grid::cellY(6);
    laser->show(6, 3, *game::GridTile::getColorByItem(5));
    // All pieces are out and none has gone yet.
    for (int frame = 0; frame < 12; ++frame) {
        base::TweenClock::shared().advance(1.0 / 60);
        laser->onUpdate(17);
        device->runFrames(1);
    }
    draw();
    save("pill_laser");
    const auto lit = [this, offset](double p_x, double p_y) {
        const rendertest::Rgba c = pixel(static_cast<int>(p_x), static_cast<int>(p_y - offset));
        return c[0] + c[1] + c[2] > 150;
    };
    // Along the middle of the way every sample is lit; a cell's width to either side nothing is.
    const double length = std::hypot(ax - tx, ay - ty);
    const double ux = (ax - tx) / length, uy = (ay - ty) / length;
    int along = 0, alongLit = 0, aside = 0;
    for (double d = length * 0.3; d < length * 0.85; d += 3) {
        const double x = tx + ux * d, y = ty + uy * d;
        ++along;
        alongLit += lit(x, y) ? 1 : 0;
        for (const double side : {-1.0, 1.0}) {
            aside += lit(x - uy * side * game::Grid::tileSize * 0.5, y + ux * side * game::Grid::tileSize * 0.5);
        }
    }
    EXPECT_EQ(alongLit, along) << "a gap in the beam";
    EXPECT_LT(aside, along / 10) << "the beam is wider than half a cell";
    // Around the tile, light within about a cell and a half and none beyond two.
    int near = 0, far = 0;
    for (int y = -120; y <= 120; y += 2) {
        for (int x = -120; x <= 120; x += 2) {
            const double r = std::hypot(x, y);
            const double offBeam = std::abs(x * uy - y * ux);
            if (!lit(tx + x, ty + y) || (offBeam < game::Grid::tileSize * 0.4 && x * ux + y * uy > 0)) continue;
            if (r < game::Grid::tileSize * 1.5) ++near;
            if (r > game::Grid::tileSize * 2) ++far;
        }
    }
    EXPECT_GT(near, 0) << "the tile flashes";
    EXPECT_EQ(far, 0) << "the flash spreads beyond two cells";
    laser = nullptr;
    holder = nullptr;
    base::Reaper::collect();
}

}  // namespace
}  // namespace gridtest
