// Atlases registered from a loaded page and the compiled-in region list: both
// names of a region, a name taken twice, the solver's missing pages, and
// single pictures made into textures.
#include <gtest/gtest.h>

#include "EmbeddedFiles.h"
#include "RenderFixture.h"
#include "core/GfxLoader.h"
#include "core/LoaderFixture.h"
#include "core/render/ostrel/TextureManager.h"

namespace rendertest {
namespace {

// Two regions of 4 by 4 side by side, which exactly cover the 8 by 4 page made in SetUp().
constexpr const char* ATLAS_A = R"(<TextureAtlas imagePath="a.png">
  <SubTexture name="dev" x="0" y="0" width="4" height="4"/>
  <SubTexture name="img_black" x="4" y="0" width="4" height="4"/>
</TextureAtlas>)";
// Repeats the region name "dev" from the other atlas on purpose, so loading both must clash.
constexpr const char* ATLAS_B = R"(<TextureAtlas imagePath="b.png">
  <SubTexture name="particle" x="0" y="0" width="4" height="4"/>
  <SubTexture name="dev" x="4" y="0" width="4" height="4"/>
</TextureAtlas>)";

// Prepares the static GfxLoader for each test and clears it afterwards, so no queued or loaded
// picture passes from one test to the next.
class AtlasRegistrationTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp() only returns from that function, so this one has to stop by
        // itself before it uses the device.
        if (IsSkipped()) return;
        core::Session::setPlatform("localhost");
        // The loader gets its network, decoder and files from this test's device, before init()
        // and any load.
        core::GfxLoader::setDevice(device->http(), device->bitmaps(), &device->files());
        core::GfxLoader::init("");
        page = std::make_shared<const runtime::Bitmap>(solid(8, 4, {255, 255, 255, 255}));
    }
    void TearDown() override {
        // The loader was handed parts of the device, so it lets go of them before the base fixture
        // is torn down.
        core::GfxLoader::reset();
        RenderFixture::TearDown();
    }
    // Counts critical log entries with this message; a failed atlas is reported as "loadAtlas" and
    // its page name.
    int criticals(const std::string& p_message) const { return log.count("[CRITICAL] " + p_message); }

    std::shared_ptr<const runtime::Bitmap> page;
};

TEST_F(AtlasRegistrationTest, RegionsAnswerToTheirOwnNameAndToThePagesPrefix) {
    core::TextureManager::loadAtlas("a.png", page, ATLAS_A);
    EXPECT_TRUE(textures().has("dev"));
    EXPECT_TRUE(textures().has("a.png_dev"));
    // A single lookup that fails with the ".png" ending is retried without it, so "img_black.png"
    // finds the region "img_black".
    EXPECT_EQ(core::TextureManager::getTexture("img_black.png"), textures().get("img_black"));
    EXPECT_EQ(core::TextureManager::getTextures({"img_black.png", "dev"})[0], nullptr);  // no ".png" retry
    EXPECT_EQ(criticals("loadAtlas a.png"), 0);

    // Unloading has to remove both names of each region; one left behind would clash when the
    // atlas is loaded again.
    core::TextureManager::unloadAtlas("a.png");
    EXPECT_FALSE(textures().has("dev"));
    EXPECT_FALSE(textures().has("a.png_dev"));
    core::TextureManager::unloadAtlas("a.png");  // gone already: only a trace
    EXPECT_EQ(log.count("texture nenajdena: a.png"), 1);
}

TEST_F(AtlasRegistrationTest, ARegionNameTakenTwiceOrAMissingPageEndsOnTheErrorScreen) {
    core::TextureManager::loadAtlas("a.png", page, ATLAS_A);
    // Fails on "dev", which the first atlas still holds.
    core::TextureManager::loadAtlas("b.png", page, ATLAS_B);
    EXPECT_EQ(criticals("loadAtlas b.png"), 1);
    // An atlas that was not unloaded clashes with its own names; this is the first critical entry
    // for "a.png".
    core::TextureManager::loadAtlas("a.png", page, ATLAS_A);  // the same atlas again
    EXPECT_EQ(criticals("loadAtlas a.png"), 1);
    core::TextureManager::loadAtlas("c.png", nullptr, ATLAS_A);
    EXPECT_EQ(criticals("loadAtlas c.png"), 1);
    // Here the picture is present but the region list is not, which is reported in the same way as
    // a missing page.
    core::TextureManager::loadAtlas("d.png", page, std::nullopt);
    EXPECT_EQ(criticals("loadAtlas d.png"), 1);
}

TEST_F(AtlasRegistrationTest, WithoutGraphicsAMissingPageIsNoError) {
    core::Switches::isSOLVER = true;
    core::Switches::isGRAPHIC_ON = false;
    // Nothing was loaded beforehand, so the disease atlas has no picture at all, and neither has
    // the null page below.
    core::GfxLoader::parseIngameAtlas(2);
    core::TextureManager::loadAtlas("ui.png", nullptr, ATLAS_A);
    for (const auto& line : log.lines) EXPECT_FALSE(line.starts_with("[CRITICAL]")) << line;
}

TEST_F(AtlasRegistrationTest, TheSetsRegisterTheirAtlasesFromTheCompiledInLists) {
    // Knows two region lists and answers nothing for any other path, which is how an atlas that
    // was not compiled in looks to the loader.
    core::GfxLoader::setEmbeddedFiles([](std::string_view p_path) -> std::optional<std::string_view> {
        if (p_path == "exports/ATLASES/cards.xml") return std::string_view(ATLAS_A);
        if (p_path == "exports/ATLASES/ingame.xml") return std::string_view(ATLAS_B);
        return std::nullopt;
    });
    // Any decodable picture will do for both atlases, since only the registered names are checked.
    const std::string png = loadertest::bakedFile("default/LoadingBar1.png");
    for (const char* path : {"exports/ATLASES/cards.png", "exports/ATLASES/ingame.png"}) {
        device->memoryFiles().install(path, png);
    }
    // load() queues the pictures and start() fetches them; both come before the parse calls, which
    // need the finished pages.
    core::GfxLoader::load("exports/ATLASES/cards");
    core::GfxLoader::load("exports/ATLASES/ingame");
    core::GfxLoader::start();
    core::GfxLoader::parseCardsAtlas();
    core::GfxLoader::parseCardsAtlas();  // once only
    EXPECT_TRUE(textures().has("cards.png_img_black"));
    // A second registration would have found its own names taken and logged a critical entry, so
    // zero proves that the repeated parse did nothing.
    EXPECT_EQ(criticals("loadAtlas cards.png"), 0);
    core::GfxLoader::disposeCardsAtlas();
    EXPECT_FALSE(textures().has("img_black"));

    core::GfxLoader::parseIngameAtlas(7);  // no disease 7: only the shared atlas
    EXPECT_TRUE(textures().has("ingame.png_particle"));
    EXPECT_EQ(criticals("loadAtlas ingame07.png"), 0);
    // Unloading a disease takes the shared "ingame" atlas with it, so "particle" is gone as well.
    core::GfxLoader::unloadInGame(7);
    EXPECT_FALSE(textures().has("particle"));
}

// The game's own atlases, as this build baked and compiled them in, loaded
// together as the menus and each disease's levels load them: no region name
// may stand in two of them, and the pictures the code names are there.
TEST_F(AtlasRegistrationTest, TheBakedAtlasesLoadTogetherWithoutATakenName) {
    // From here the loader reads the region lists really built into the program.
    core::GfxLoader::setEmbeddedFiles(embeddedFile);
    const char* atlases[] = {"ui",     "ui_popups", "global",   "room",     "cards",
                             "ingame", "ingame01",  "ingame02", "ingame03", "ingame04"};
    for (const char* atlas : atlases) {
        const std::string page = std::string("exports/ATLASES/") + atlas;
        device->memoryFiles().install(page + ".png", loadertest::bakedFile(page + ".png"));
        core::GfxLoader::load(page);
    }
    core::GfxLoader::start();
    // Loading may take several ticks. The limit of ten keeps a loader that never finishes from
    // hanging the test.
    for (int frame = 0; frame < 10 && core::GfxLoader::running(); ++frame) core::GfxLoader::onTick();
    for (const char* atlas : {"ui", "ui_popups", "global", "room"}) {
        const std::string page = std::string("exports/ATLASES/") + atlas;
        // These four are registered directly from the fetched picture and its list; the cards and
        // ingame atlases go through the loader's own parse functions below.
        core::TextureManager::loadAtlas(std::string(atlas) + ".png", core::GfxLoader::getGfx(page),
                                        embeddedFile(page + ".xml"));
    }
    core::GfxLoader::parseCardsAtlas();
    for (int disease = 1; disease <= 4; ++disease) {
        SCOPED_TRACE(disease);
        // The first disease uses the pictures fetched above. Each later one first unloads its
        // predecessor, whose regions would otherwise clash, and then fetches the shared "ingame"
        // picture again before parsing.
        if (disease > 1) {
            core::GfxLoader::unloadInGame(disease - 1);
            core::GfxLoader::load("exports/ATLASES/ingame");
            core::GfxLoader::start();
            for (int frame = 0; frame < 3 && core::GfxLoader::running(); ++frame) core::GfxLoader::onTick();
        }
        core::GfxLoader::parseIngameAtlas(disease);
        // These names must be found with every disease loaded, not just with the first.
        for (const char* name :
             {"dev", "img_black", "particle", "Gr_Enemy_die_pt_2", "hviezda_zlta", "hviezda_biela"}) {
            EXPECT_TRUE(textures().has(name)) << name;
        }
    }
    // Ordinary errors count here too, not only critical ones; a region name taken twice would show
    // up as a critical line.
    for (const auto& line : log.lines)
        EXPECT_FALSE(line.starts_with("[CRITICAL]") || line.starts_with("[ERROR]")) << line;
}

TEST_F(AtlasRegistrationTest, APictureBecomesATextureOnceAndIsFetchedAgainAfterDisposal) {
    device->memoryFiles().install("default/LoadingBar2.png", loadertest::bakedFile("default/LoadingBar2.png"));
    // Asking before the picture is loaded gives null and, as the next check shows, writes nothing
    // to the log.
    EXPECT_EQ(core::GfxLoader::getTexture("default/LoadingBar2"), nullptr);
    EXPECT_TRUE(log.lines.empty());
    core::GfxLoader::load("default/LoadingBar2");
    core::GfxLoader::start();
    const ostrel::TexturePtr texture = core::GfxLoader::getTexture("default/LoadingBar2");
    ASSERT_NE(texture, nullptr);
    // The second request returns the same texture instead of building another from the picture.
    EXPECT_EQ(core::GfxLoader::getTexture("default/LoadingBar2"), texture);
    EXPECT_FALSE(core::GfxLoader::getAnimationGfx("UI/none/none", false));
    EXPECT_TRUE(log.lines.empty());
    core::GfxLoader::disposeTexture("default/LoadingBar2");
    EXPECT_FALSE(textures().has("default/LoadingBar2"));
    // Disposal drops the picture along with the texture, so it would have to be loaded again
    // before it can be used.
    EXPECT_EQ(core::GfxLoader::getTexture("default/LoadingBar2"), nullptr);
}

}  // namespace
}  // namespace rendertest
