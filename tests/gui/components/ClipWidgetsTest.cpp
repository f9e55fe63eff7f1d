// The interface's clip widgets with the game's own clips: when each builds,
// which states its owner's requests play, and which page it lets go.
#include <gtest/gtest.h>

#include "clip/Symbol.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GameArtFixture.h"
#include "gui/components/FailScreenPuppet.h"
#include "gui/components/LockLevelButtonPuppet.h"
#include "gui/components/PowerUpBombPuppet.h"
#include "gui/components/PowerUpPuppetFactory.h"
#include "gui/components/WheelButtonPuppet.h"
#include "gui/components/WinScreenPuppet.h"
#include "gui/components/WinSuccessAnimation.h"
#include "ostrel/DesaturateFilter.h"
#include "support/StageBounds.h"

namespace guitest {
namespace {

// Two clocks matter in these tests: clips move with the engine's frames, through seconds, while
// captions and pauses wait on the shared TweenClock, which the tests advance by hand. Pages are
// counted by claims, and a page leaves memory only when its last claim is given back.
class ClipWidgetsTest : public GameArtFixture {
protected:
    // The widgets go before the base fixture is torn down, since they were made from its bag.
    void TearDown() override {
        keep.clear();
        GameArtFixture::TearDown();
    }
    template <class T>
    T* make() {
        // The fixture owns the widget and the caller gets a plain pointer, good until
        // keep.clear(). A test that needs an earlier end makes its widget itself.
        auto element = base::makeOwned<T>(bag.get());
        T* raw = element.get();
        keep.push_back(base::Owned<core::GuiElement>(std::move(element)));
        return raw;
    }
    // A clip page installed with the game, and optionally already in memory.
    void installPage(const std::string& p_name, bool p_loaded = false) {
        // Installing only makes the page available to load. With p_loaded the test also takes a
        // claim of its own, which stays until the test calls unLoadAnimationGfx.
        installBaked(core::GfxLoader::ANIMATION_FOLDER + p_name);
        if (!p_loaded) return;
        core::GfxLoader::loadAnimationGfx(p_name);
        finishLoading();
    }
    static bool inMemory(const std::string& p_name) {
        return core::GfxLoader::getAnimationGfx(p_name, false) != nullptr;
    }
    // Clips advance on the engine's frames, about 60 to the second.
    void seconds(double p_seconds) { device->runFrames(static_cast<int>(p_seconds * 60) + 1); }

    std::vector<base::Owned<core::GuiElement>> keep;
};

TEST_F(ClipWidgetsTest, AFailedScreenCharacterBuildsOnTheReportDozesOnceAndFreesItsPage) {
    using gui::FailScreenPuppet;
    installPage(FailScreenPuppet::NAME);
    auto* character = make<FailScreenPuppet>();
    // A second widget waiting for the same page. Once it is destroyed, the report of the loaded
    // page must no longer reach it.
    auto gone = base::makeOwned<FailScreenPuppet>(bag.get());
    gone = nullptr;  // destroyed before the report: never builds
    EXPECT_FALSE(character->built());
    finishLoading();
    ASSERT_TRUE(character->built());
    EXPECT_EQ(character->puppet()->state(), "idle");
    EXPECT_DOUBLE_EQ(character->puppet()->scaleX(), 0.5);
    // Neither widget still listens: the built one let go of the signal after its single use, the
    // destroyed one when it went.
    EXPECT_EQ(core::GfxLoader::signalOnAllLoaded().numListeners(), 0u);

    character->playSleepAnimation();
    EXPECT_EQ(character->puppet()->state(), "sleep");
    seconds(3);
    EXPECT_EQ(character->puppet()->state(), "idle");
    character->playSleepAnimation();
    // The nap's end normally puts the character back to idle. Asked for during the nap, the out of
    // moves loop must not be overruled by that end, so four seconds later it still plays.
    character->playOutOfMovesAnimation();  // before the nap ends: the loop wins for good
    seconds(4);
    EXPECT_EQ(character->puppet()->state(), "out of moves");

    EXPECT_TRUE(inMemory(FailScreenPuppet::NAME));
    // The character's claim was the last one, so this also shows that the widget destroyed early
    // left none behind.
    keep.clear();
    EXPECT_FALSE(inMemory(FailScreenPuppet::NAME));
}

TEST_F(ClipWidgetsTest, AWonScreenCharacterOpensOnceAndDancesOn) {
    installPage(gui::WinScreenPuppet::NAME);
    auto* character = make<gui::WinScreenPuppet>();
    finishLoading();
    EXPECT_EQ(character->puppet()->state(), "dance");
    EXPECT_DOUBLE_EQ(character->puppet()->scaleX(), 1);
    character->playOpenAnimation();
    EXPECT_EQ(character->puppet()->state(), "open");
    seconds(1.5);
    EXPECT_EQ(character->puppet()->state(), "dance");
}

TEST_F(ClipWidgetsTest, TheSuccessBannerPlaysOnceWithItsCaptionAndReportsItsEnd) {
    installPage(gui::WinSuccessPuppet::NAME);
    auto* banner = make<gui::WinSuccessAnimation>();
    base::Object listener;
    int ends = 0;
    banner->signalOnAnimationEnd.add(&listener, [&ends] { ++ends; });
    EXPECT_DOUBLE_EQ(banner->banner()->x(), 17);
    EXPECT_FALSE(banner->caption()->visible());
    finishLoading();
    EXPECT_EQ(banner->banner()->puppet()->state(), "An_Sucess");

    struct Moment {
        double at;
        bool caption;
    };
    double now = 0;
    // The caption appears after 0.1 and by 0.2 seconds, and is gone after 1.0 and by 1.1. Each
    // step advances by the difference from the one before, 0.1, 0.1, 0.8 and 0.1, as the clock
    // takes a span and not a moment.
    for (const Moment& m : {Moment{0.1, false}, Moment{0.2, true}, Moment{1.0, true}, Moment{1.1, false}}) {
        base::TweenClock::shared().advance(m.at - now);
        now = m.at;
        EXPECT_EQ(banner->caption()->visible(), m.caption) << m.at;
    }
    // The caption's delays are over, yet no end is reported: that comes from the clip's frames,
    // which run next. The two further seconds show that the clip does not start over.
    EXPECT_EQ(ends, 0);
    seconds(1.5);
    EXPECT_EQ(ends, 1);
    seconds(2);
    EXPECT_EQ(ends, 1);

    // Gone before its caption: the delays find nothing.
    auto early = base::makeOwned<gui::WinSuccessAnimation>(bag.get());
    installPage(gui::WinSuccessPuppet::NAME);
    finishLoading();
    early = nullptr;
    // Two seconds pass both the caption's showing and its hiding.
    base::TweenClock::shared().advance(2);
}

// The caption of a won level reads on the banner's gold band, in every
// language: its box lies inside the band and the band shows beside its words.
TEST_F(ClipWidgetsTest, TheSuccessCaptionSitsOnTheBannersGoldBandInEveryLanguage) {
    loadGameArt();
    useGameTexts();
    installPage(gui::WinSuccessPuppet::NAME);
    base::Owned<core::iDisplayObject> screen = renderSystem->createContainer();
    const core::iScreen& metrics = *renderer->screen();
    // The container undoes the interface scale, so positions inside it are given multiplied by
    // guiScale. With a scale of 2 and a width of 400, the banner is set at x 400 and drawn at 200,
    // the middle.
    screen->setScaleX(1 / metrics.guiScale());
    screen->setScaleY(1 / metrics.guiScale());
    guiLayer()->add(screen.get());
    const auto golden = [this](double p_x, double p_y) {
        const rendertest::Rgba c = pixel(static_cast<int>(p_x), static_cast<int>(p_y));
        return c[0] > 200 && c[1] > 140 && c[2] < 130;
    };
    for (const char* language : LANGUAGES) {
        // The language is loaded before the banner is made, so that the caption is built from its
        // texts.
        localization->load(language);
        auto banner = base::makeOwned<gui::WinSuccessAnimation>(bag.get());
        banner->init();
        banner->addToContainer(screen.get());
        banner->setPosition(metrics.appWidth() * metrics.guiScale() / 2, metrics.appHeight() * metrics.guiScale() / 2);
        finishLoading();
        // Half a second in the banner stands unrolled with its caption on it.
        base::TweenClock::shared().advance(0.5);
        seconds(0.5);
        ASSERT_TRUE(banner->caption()->visible());
        savePicture(std::string("win_success_") + language);
        const auto clip = support::stageBounds(*core::nodeOf(banner->banner()->puppet()));
        const auto words = support::stageBounds(*core::nodeOf(banner->caption()->front()->textObject()));
        // Both bounds are optional and are read below, so the test has to stop here if either is
        // empty.
        ASSERT_TRUE(clip && words) << language;
        // The band: x 24 to 216 and y 10 to 60 of the 240 x 76 banner.
        const double bandLeft = clip->left + clip->width() * 24 / 240,
                     bandRight = clip->left + clip->width() * 216 / 240;
        // The fractions follow the clip's drawn size. On a clip 480 wide and 152 high, the band
        // would run from 48 to 432 across and from 20 to 120 down.
        const double bandTop = clip->top + clip->height() * 10 / 76, bandBottom = clip->top + clip->height() * 60 / 76;
        EXPECT_GE(words->left, bandLeft) << language;
        EXPECT_LE(words->right, bandRight) << language;
        EXPECT_GE(words->top, bandTop - 2) << language;
        EXPECT_LE(words->bottom, bandBottom + 2) << language;
        // Fitting inside the box is not enough: three pixels beyond each end of the words, at
        // mid-height, the picture itself must be gold.
        EXPECT_TRUE(golden(words->left - 3, words->centreY())) << language;
        EXPECT_TRUE(golden(words->right + 3, words->centreY())) << language;
        // Dropped and collected before the next language, so that no two banners share a picture.
        banner = nullptr;
        base::Reaper::collect();
    }
}

TEST_F(ClipWidgetsTest, TheUnlockBurstWaitsForPlayAndReportsItsOneRun) {
    installPage(gui::LockLevelButtonPuppet::NAME, true);
    auto* burst = make<gui::LockLevelButtonPuppet>();
    std::vector<gui::LockLevelButtonPuppet*> ended;
    base::Object listener;
    burst->onAnimationEndSignal.add(&listener,
                                    [&ended](gui::LockLevelButtonPuppet* p_burst) { ended.push_back(p_burst); });
    // Two seconds without play must bring no end. After play, the second wait would catch a clip
    // that repeats and reports twice.
    seconds(2);
    EXPECT_TRUE(ended.empty());
    burst->play();
    seconds(2);
    seconds(2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended.front(), burst);
}

TEST_F(ClipWidgetsTest, TheWheelSleepsShakesEveryFewSecondsAndGreysWhenInactive) {
    using gui::WheelButtonPuppet;
    // The wheel builds its clip in its constructor and only from a page already in memory. Without
    // one it has no puppet, and startIdleAnimation must cope with that.
    auto* missing = make<WheelButtonPuppet>();
    EXPECT_EQ(missing->puppet(), nullptr);
    missing->startIdleAnimation();

    installPage(WheelButtonPuppet::NAME, true);
    auto* wheel = make<WheelButtonPuppet>();
    ASSERT_NE(wheel->puppet(), nullptr);
    EXPECT_TRUE(wheel->animationEnabled());
    EXPECT_EQ(wheel->puppet()->state(), "sleep");
    EXPECT_DOUBLE_EQ(wheel->puppet()->scaleX(), 0.6);

    wheel->startIdleAnimation();
    EXPECT_EQ(wheel->puppet()->state(), "idle");
    seconds(2);
    EXPECT_EQ(wheel->puppet()->state(), "sleep");
    // The pause between shakes is 5 to 10 seconds. 4.99 stays under the shortest, and the next
    // 5.02 makes 10.01, past the longest, so the test holds whatever pause was picked.
    base::TweenClock::shared().advance(4.99);
    EXPECT_EQ(wheel->puppet()->state(), "sleep");
    base::TweenClock::shared().advance(5.02);  // within 5 to 10 s
    EXPECT_EQ(wheel->puppet()->state(), "idle");

    wheel->setAnimationEnabled(false);  // the turning stops at the next shake
    // First the running shake plays out, then the clock passes the longest pause: the wheel must
    // still be asleep.
    seconds(2);
    base::TweenClock::shared().advance(10.01);
    EXPECT_EQ(wheel->puppet()->state(), "sleep");

    wheel->setActive(false);
    auto* body = wheel->puppet()->getAllSymbols().front();
    EXPECT_NE(std::dynamic_pointer_cast<ostrel::DesaturateFilter>(body->filter), nullptr);
    wheel->setActive(true);
    EXPECT_EQ(body->filter, nullptr);
}

// The claims are what is tested: one is the map set's, and each wheel must give back exactly what
// it took, even after reInit. One too many given back by the first wheel would leave the second
// without a page.
TEST_F(ClipWidgetsTest, TheMapsWheelRebuiltFromOneMenuSetKeepsItsClipAndThePageGoesWithTheSet) {
    using gui::WheelButtonPuppet;
    installPage(WheelButtonPuppet::NAME, true);  // the map set's claim
    for (int build = 0; build < 2; ++build) {
        auto wheel = base::makeOwned<WheelButtonPuppet>(bag.get());
        ASSERT_NE(wheel->puppet(), nullptr) << build;
        EXPECT_FALSE(wheel->puppet()->getAllSymbols().empty()) << build;
        wheel->reInit();
    }
    EXPECT_TRUE(inMemory(WheelButtonPuppet::NAME)) << "the wheels gave back only their own claims";
    core::GfxLoader::unLoadAnimationGfx(WheelButtonPuppet::NAME);
    EXPECT_FALSE(inMemory(WheelButtonPuppet::NAME));
}

TEST_F(ClipWidgetsTest, APowerUpIconFreesOnlyAPageItFetchedItself) {
    using gui::PowerUpBombPuppet;
    gui::PowerUpPuppetFactory factory(bag.get());
    // During a level the page is the level's: the icon builds at once and
    // leaves the page to the level when it goes.
    installPage(PowerUpBombPuppet::NAME, true);
    base::Owned<base::Object> made = factory.createPowerUpPuppet(game::PowerUpPuppetKind::Bomb);
    auto* icon = dynamic_cast<PowerUpBombPuppet*>(made.get());
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->built());
    EXPECT_EQ(icon->typeName(), "bomb");
    EXPECT_EQ(icon->puppet()->state(), "idle");
    // The page was there, so the icon had no reason to wait for the loader's report.
    EXPECT_EQ(core::GfxLoader::signalOnAllLoaded().numListeners(), 0u);
    made = nullptr;
    EXPECT_TRUE(inMemory(PowerUpBombPuppet::NAME));
    base::Owned<base::Object> again = factory.createPowerUpPuppet(game::PowerUpPuppetKind::Bomb);
    EXPECT_TRUE(dynamic_cast<PowerUpBombPuppet*>(again.get())->built());
    again = nullptr;

    // Outside a level it fetches the page, waits for an owner to start the
    // loader, and frees the page with itself; but a level that started
    // meanwhile keeps the page it loaded too.
    core::GfxLoader::unLoadAnimationGfx(PowerUpBombPuppet::NAME);
    // The test's own claim was given back just above, so this icon finds no page and must ask for
    // it itself.
    auto* waiting = make<PowerUpBombPuppet>();
    EXPECT_FALSE(waiting->built());
    EXPECT_TRUE(waiting->ownsPage());
    finishLoading();
    EXPECT_TRUE(waiting->built());
    // Now there are two claims, the icon's and the level's. Clearing keep gives back the first and
    // the page stays; the last unload gives back the second and it goes.
    core::GfxLoader::loadAnimationGfx(PowerUpBombPuppet::NAME);  // the level's set
    keep.clear();
    EXPECT_TRUE(inMemory(PowerUpBombPuppet::NAME));
    core::GfxLoader::unLoadAnimationGfx(PowerUpBombPuppet::NAME);
    EXPECT_FALSE(inMemory(PowerUpBombPuppet::NAME));
}

}  // namespace
}  // namespace guitest
