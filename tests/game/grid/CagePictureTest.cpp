// A board monster with the baked art, drawn at the board's scale: put to sleep
// under a jail it shows its cage, which goes when it wakes. The picture goes to
// <build>/screenshots/caged_tile.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "clip/GClip.h"
#include "core/LoaderFixture.h"
#include "core/render/RenderFixture.h"
#include "core/render/iPuppet.h"
#include "game/grid/Grid.h"
#include "game/grid/GridItemGraphics.h"
#include "game/grid/GridServices.h"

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

class CagePictureTest : public rendertest::RenderFixture {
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
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(device->virtualStage().gl()->savePng(path.c_str()));
    }

    std::unique_ptr<BakedClips> clips;
    game::GridServices services;
    base::Owned<game::GridItemGraphics> look;

private:
    double m_savedScale = 1;
};

TEST_F(CagePictureTest, ASleepingMonsterShowsItsCageUntilItWakes) {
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

}  // namespace
}  // namespace gridtest
