// The bitmap loader: its order and pauses, the version query of downloads,
// files from the installed content, the file: address of the baked content,
// failures that never stop the queue, and clip pages shared by their owners.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "base/Random.h"
#include "core/LoaderFixture.h"
#include "core/render/ostrel/TextureManager.h"
#include "runtime/desktop/Http.h"

namespace loadertest {
namespace {

class GfxLoaderTest : public LoaderFixture {
protected:
    void install(const std::vector<std::string>& p_paths) {
        for (const auto& path : p_paths) device->memoryFiles().install(path + ".png", png);
    }
    bool held(const std::string& p_path) const {
        core::Debug::setOutput([](const std::string&) {});  // getGfx complains about a missing one
        const bool found = core::GfxLoader::getGfx(p_path) != nullptr;
        core::Debug::setOutput(
            [this](const std::string& p_line) { const_cast<GfxLoaderTest*>(this)->lines.push_back(p_line); });
        return found;
    }
};

TEST_F(GfxLoaderTest, TheLastQueuedComesFirstWithAFramesPauseAfterEveryThirdFile) {
    install({"a", "b", "c", "d", "e", "f", "g"});
    core::GfxLoader::init("");
    core::GfxLoader::signalOnAllLoaded().add(this, &GfxLoaderTest::onAllLoaded);
    for (const char* path : {"a", "b", "c", "d"}) core::GfxLoader::load(path);
    core::GfxLoader::start();
    EXPECT_TRUE(held("d") && held("c") && held("b"));
    EXPECT_FALSE(held("a"));
    EXPECT_EQ(allLoaded, 0);
    core::GfxLoader::start();  // a batch is running: nothing more
    EXPECT_FALSE(held("a"));
    core::GfxLoader::onTick();
    EXPECT_TRUE(held("a"));
    EXPECT_EQ(allLoaded, 1);

    // The count goes on across batches: this one pauses after its second file.
    for (const char* path : {"e", "f", "g"}) core::GfxLoader::load(path);
    core::GfxLoader::start();
    EXPECT_TRUE(held("g") && held("f"));
    EXPECT_FALSE(held("e"));
    core::GfxLoader::onTick();
    EXPECT_TRUE(held("e"));
    EXPECT_EQ(allLoaded, 2);
    EXPECT_TRUE(device->memoryFiles().contents().contains("assets/g.png"));  // copied into the cache
}

TEST_F(GfxLoaderTest, AnEmptyQueueReportsAtOnce) {
    core::GfxLoader::init("");
    core::GfxLoader::signalOnAllLoaded().add(this, &GfxLoaderTest::onAllLoaded);
    core::GfxLoader::start();
    EXPECT_EQ(allLoaded, 1);
}

TEST_F(GfxLoaderTest, DownloadsCarryTheVersionQueryAndAFailureKeepsTheQueueGoing) {
    core::Session::setPlatform("facebook");  // no cache: every file is downloaded
    core::GfxLoader::init("http://assets.test/");
    core::GfxLoader::signalOnAllLoaded().add(this, &GfxLoaderTest::onAllLoaded);
    device->scriptedHttp().route("http://assets.test/good.png", runtime::HttpResponse{200, png, ""});
    core::GfxLoader::load("good");
    core::GfxLoader::load("missing");
    core::GfxLoader::start();
    device->runFrames(4);
    ASSERT_EQ(device->scriptedHttp().requests().size(), 2u);
    EXPECT_EQ(device->scriptedHttp().requests()[0].url, "http://assets.test/missing.png?v=13.9.5.5029");
    EXPECT_EQ(count("[ERROR] GfxLoader.ioError_handler"), 1);
    EXPECT_EQ(allLoaded, 1);
    EXPECT_NE(core::GfxLoader::getGfx("good"), nullptr);
    EXPECT_EQ(core::GfxLoader::getGfx("missing"), nullptr);
    EXPECT_EQ(count("[ERROR] textura nie je loadnuta: missing"), 1);

    core::Switches::ENVIRONMENT = core::Switches::DEVELOPMENT;
    device->setEpoch(1'700'000'000);
    const std::string first = core::GfxLoader::versionQuery();
    const std::string prefix = "?v=13.9.5.5029.1700000000";  // then a random 0..1000, written straight on
    ASSERT_TRUE(first.starts_with(prefix)) << first;
    const std::string random = first.substr(prefix.size());
    EXPECT_TRUE(!random.empty() && random.size() <= 4 && random.find_first_not_of("0123456789") == std::string::npos &&
                std::stoi(random) <= 1000)
        << first;
    bool differs = false;
    for (int i = 0; i < 20 && !differs; ++i) differs = core::GfxLoader::versionQuery() != first;
    EXPECT_TRUE(differs);
    // Its random number leaves the game's own draws where they were.
    base::Random::shared().seed(8);
    const std::uint64_t untouched = base::Random(8).nextBits();
    core::GfxLoader::versionQuery();
    EXPECT_EQ(base::Random::shared().nextBits(), untouched);
}

TEST_F(GfxLoaderTest, TheBakedContentLoadsFromItsFileAddressDespiteTheQuery) {
    runtime::desktop::Http http;
    http.allowFileRoot(device->contentRoot());
    core::GfxLoader::setDevice(http, device->bitmaps(), &device->files());
    core::Session::setPlatform("facebook");
    core::GfxLoader::init("file:" + device->contentRoot() + "/");
    core::GfxLoader::signalOnAllLoaded().add(this, &GfxLoaderTest::onAllLoaded);
    core::GfxLoader::load("default/LoadingBar1");
    core::GfxLoader::start();
    for (int i = 0; i < 400 && allLoaded == 0; ++i) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(allLoaded, 1);
    const core::GfxLoader::BitmapPtr bar = core::GfxLoader::getGfx("default/LoadingBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->width, 0);
}

TEST_F(GfxLoaderTest, TheSetsQueueTheirPagesInOrder) {
    EXPECT_EQ(core::GfxLoader::inGameSet().size(), 48u);
    EXPECT_EQ(core::GfxLoader::inMenuSet().size(), 4u);
    core::Session::setPlatform("facebook");
    device->scriptedHttp().setHoldUnanswered(true);
    core::GfxLoader::init("http://assets.test/");
    core::GfxLoader::loadInGame(3);
    ASSERT_EQ(device->scriptedHttp().requests().size(), 1u);
    EXPECT_EQ(device->scriptedHttp().requests()[0].url,
              "http://assets.test/exports/ANIMATION/INGAME/An_Ingame_Background_3/An_Ingame_Background_3.png"
              "?v=13.9.5.5029");
    EXPECT_EQ(core::GfxLoader::clipPage("POWERUPS", "An_Powerup_Radar"),
              "exports/ANIMATION/POWERUPS/An_Powerup_Radar/An_Powerup_Radar");
}

// Every page the level's set, the map's set and the icons name, installed with the game.
class SharedPagesTest : public GfxLoaderTest {
protected:
    void SetUp() override {
        GfxLoaderTest::SetUp();
        for (const auto& [folder, id] : core::GfxLoader::inGameSet()) installPage(folder, id);
        for (const char* id : core::GfxLoader::inMenuSet()) installPage("UI", id);
        installPage("INGAME", "An_Ingame_Background_1");
        install({"exports/ATLASES/ingame", "exports/ATLASES/ingame01"});
        core::GfxLoader::init("");
    }
    void installPage(const char* p_folder, const char* p_id) { install({core::GfxLoader::clipPage(p_folder, p_id)}); }
    static bool held(const std::string& p_name) { return core::GfxLoader::getAnimationGfx(p_name, false) != nullptr; }
    void finish() {
        core::GfxLoader::start();
        for (int frame = 0; frame < 100 && core::GfxLoader::running(); ++frame) core::GfxLoader::onTick();
    }
    // The copy in the asset cache that a fetch from the package leaves.
    std::string cached(const std::string& p_name) const {
        return std::string("assets/") + core::GfxLoader::ANIMATION_FOLDER + p_name + ".png";
    }

    const std::string bomb = "POWERUPS/An_Powerup_Bomb/An_Powerup_Bomb";
    const std::string damage = "POWERUPS/An_Powerup_Damage/An_Powerup_Damage";
    const std::string door = "UI/An_Background_Map_Room_Door_1/An_Background_Map_Room_Door_1";
};

TEST_F(SharedPagesTest, APageStaysUntilItsLastOwnerLetsItGo) {
    // An icon on the map fetched its own page; the level's set then names it
    // too. The icon goes while the level is loading: the level keeps its page.
    core::GfxLoader::loadAnimationGfx(bomb);
    finish();
    core::GfxLoader::loadInGame(1);
    finish();
    core::GfxLoader::unLoadAnimationGfx(bomb);
    EXPECT_TRUE(held(bomb));
    EXPECT_TRUE(held(damage));

    // A result screen holds the power-up pages past the level's end.
    core::GfxLoader::loadAnimationGfx(damage);
    core::GfxLoader::unloadInGame(1);
    EXPECT_FALSE(held(bomb));
    EXPECT_TRUE(held(damage));
    core::GfxLoader::unLoadAnimationGfx(damage);
    EXPECT_FALSE(held(damage));
    core::GfxLoader::unLoadAnimationGfx(damage);  // one release too many frees nothing else

    // The map's set and a second claim on its door.
    core::GfxLoader::loadInMenu();
    finish();
    core::GfxLoader::loadAnimationGfx(door);
    core::GfxLoader::unloadInMenu();
    EXPECT_TRUE(held(door));
    core::GfxLoader::unLoadAnimationGfx(door);
    EXPECT_FALSE(held(door));
    EXPECT_EQ(count("[ERROR] textura nie je loadnuta: " + bomb), 0);
}

TEST_F(SharedPagesTest, APageInMemoryIsNotFetchedAgainAndOneLetGoOnItsWayIsNotKept) {
    core::GfxLoader::loadAnimationGfx(bomb);
    core::GfxLoader::loadAnimationGfx(bomb);  // two owners before it came
    finish();
    ASSERT_TRUE(held(bomb));
    device->memoryFiles().remove(cached(bomb));
    core::GfxLoader::loadAnimationGfx(bomb);  // a third owner of a page in memory
    finish();
    EXPECT_FALSE(device->memoryFiles().exists(cached(bomb)));
    for (int i = 0; i < 2; ++i) core::GfxLoader::unLoadAnimationGfx(bomb);
    EXPECT_TRUE(held(bomb));
    core::GfxLoader::unLoadAnimationGfx(bomb);
    EXPECT_FALSE(held(bomb));

    // Queued and let go before its turn: the batch still ends, without it.
    core::GfxLoader::loadAnimationGfx(damage);
    core::GfxLoader::unLoadAnimationGfx(damage);
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &GfxLoaderTest::onAllLoaded);
    finish();
    EXPECT_EQ(allLoaded, 1);
    EXPECT_FALSE(held(damage));
    EXPECT_FALSE(device->memoryFiles().exists(cached(damage)));
}

// A page let go by someone who never claimed it is a fault of the caller: it
// is told, and neither the page nor its clip's data goes. The map's set is
// one owner: let go twice (a retry starts before the map came back) or
// loaded twice, it gives back what it claimed, once.
TEST_F(SharedPagesTest, AReleaseWithoutAClaimIsReportedAndLetsNothingGo) {
    core::GfxLoader::unLoadAnimationGfx(bomb);
    EXPECT_EQ(
        count(std::string("[WARNING] [Gfx] ") + core::GfxLoader::ANIMATION_FOLDER + bomb + " let go without a claim"),
        1);

    lines.clear();

    const std::string unlock = "PuppetOstrel.disposeResources An_Ui_Map_Level_Unlock";
    core::GfxLoader::unloadInMenu();
    EXPECT_EQ(count(unlock), 0) << "the set was never taken";
    core::GfxLoader::loadInMenu();
    core::GfxLoader::loadInMenu();
    finish();
    core::GfxLoader::unloadInMenu();
    EXPECT_EQ(count(unlock), 1);
    EXPECT_FALSE(held(door));
    core::GfxLoader::unloadInMenu();
    EXPECT_EQ(count(unlock), 1);
    for (const auto& line : lines) EXPECT_EQ(line.find("without a claim"), std::string::npos) << line;
}

// A second play before the level is handed over asks for the level's set
// again; the one unload after the level must still let all of it go, or every
// later level keeps the pages and their clips' data for good.
TEST_F(SharedPagesTest, TheLevelsSetAskedForTwiceGoesWithItsOneUnload) {
    const std::string background = "INGAME/An_Ingame_Background_1/An_Ingame_Background_1";
    core::GfxLoader::loadInGame(1);
    finish();
    core::GfxLoader::loadInGame(1);
    finish();
    ASSERT_TRUE(held(bomb));
    core::GfxLoader::unloadInGame(1);
    EXPECT_FALSE(held(bomb));
    EXPECT_FALSE(held(background));
    EXPECT_EQ(count("PuppetOstrel.disposeResources An_Powerup_Bomb"), 1);
    EXPECT_EQ(count("PuppetOstrel.disposeResources An_Ingame_Background_1"), 1);
    for (const auto& line : lines) EXPECT_EQ(line.find("without a claim"), std::string::npos) << line;

    // The next level claims and lets go as the first did.
    core::GfxLoader::loadInGame(1);
    finish();
    EXPECT_TRUE(held(bomb));
    core::GfxLoader::unloadInGame(1);
    EXPECT_FALSE(held(bomb));
}

TEST_F(GfxLoaderTest, AStaleCacheGoesWholeAndTheContentStampCounts) {
    device->memoryFiles().install("stamp.txt", "aaaa\n");
    core::GfxLoader::init("");
    EXPECT_EQ(device->memoryFiles().read("assets/version.txt"), "13.9.5.5029 aaaa");
    device->memoryFiles().write("assets/exports/x.png", png);
    core::GfxLoader::init("");  // same build, same art: the copies stay
    EXPECT_TRUE(device->memoryFiles().exists("assets/exports/x.png"));
    device->memoryFiles().install("stamp.txt", "bbbb\n");  // rebuilt art
    core::GfxLoader::init("");
    EXPECT_FALSE(device->memoryFiles().exists("assets/exports/x.png"));
    EXPECT_EQ(device->memoryFiles().list("assets"), std::vector<std::string>{"version.txt"});
}

TEST_F(GfxLoaderTest, ACachedCopyThatDoesNotDecodeGivesWayToThePackage) {
    install({"pic"});
    core::GfxLoader::init("");
    // Whole to the cache's eye (it ends as a PNG does) but no picture.
    device->memoryFiles().write("assets/pic.png", png.substr(0, 40) + png.substr(png.size() - 12));
    core::GfxLoader::load("pic");
    core::GfxLoader::start();
    EXPECT_NE(core::GfxLoader::getGfx("pic"), nullptr);
    EXPECT_EQ(device->memoryFiles().read("assets/pic.png"), png);  // the package's copy replaced it
}

// A clip page that a loader of its own decoded comes back from the file it
// kept, long after the bitmap went (a lost context); the clip pages this loader
// holds stay whole for the clips made from them.
TEST_F(GfxLoaderTest, APageDecodedElsewhereComesBackFromItsKeptFile) {
    install({"exports/ANIMATION/UI/a/a"});
    core::GfxLoader::init("");
    std::optional<runtime::Bitmap> first = core::GfxLoader::bitmaps()->decode(png);
    ASSERT_TRUE(first);
    auto page = std::make_shared<const runtime::Bitmap>(*first);
    core::GfxLoader::keepFileOf(page, std::make_shared<const std::string>(png));
    const std::function<core::GfxLoader::BitmapPtr()> reload = core::GfxLoader::reloadOf(page);
    ASSERT_TRUE(reload);
    page.reset();
    const core::GfxLoader::BitmapPtr again = reload();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->width, first->width);
    EXPECT_EQ(again->rgba, first->rgba);
    EXPECT_FALSE(core::GfxLoader::reloadOf(again)) << "a bitmap whose file nobody kept";

    core::GfxLoader::loadAnimationGfx("UI/a/a");
    core::GfxLoader::start();
    const core::GfxLoader::BitmapPtr held = core::GfxLoader::getAnimationGfx("UI/a/a");
    ASSERT_NE(held, nullptr);
    EXPECT_FALSE(core::GfxLoader::reloadOf(held));
}

TEST_F(GfxLoaderTest, ASolverRunWithoutPicturesOrEngineRegistersNothingAndStaysQuiet) {
    core::GfxLoader::init("");
    core::Switches::isSOLVER = true;
    core::Switches::isGRAPHIC_ON = false;
    core::GfxLoader::parseIngameAtlas(1);
    core::GfxLoader::parseCardsAtlas();
    core::TextureManager::loadAtlas("ui.png", nullptr, "<TextureAtlas/>");
    EXPECT_EQ(core::GfxLoader::getTexture("default/loading_screen_1"), nullptr);
    for (const auto& line : lines) EXPECT_FALSE(line.starts_with("[CRITICAL]")) << line;

    core::Switches::reset();  // with graphics a missing page is a fault
    core::TextureManager::loadAtlas("ui.png", nullptr, "<TextureAtlas/>");
    EXPECT_EQ(count("[CRITICAL] loadAtlas ui.png"), 1);
}

}  // namespace
}  // namespace loadertest
