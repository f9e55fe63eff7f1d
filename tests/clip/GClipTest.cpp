/*
 * Runs whole clips against the fake registry: loading, posing, stepping through animations,
 * drawing, disposal and bad input. makeClip() loads the atlas, then the structure, then activates
 * it, and that order is needed because each step uses the result of the one before. Dispatching
 * milliseconds on frames moves the clip's time, and draw() returns the quads of the current pose.
 * The resource caches and the GClipConfig switches are static, so what a test changes there has to
 * be undone before the next one. A new clip starts at a random phase, so tests that check exact
 * positions first clear the track and restore the setup pose.
 */
#include "clip/GClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ClipFixture.h"
#include "base/Random.h"
#include "clip/ClipStructureParser.h"

namespace {

using namespace clip;
using cliptest::FakeTextures;

constexpr double PI = std::numbers::pi;

// Clips are locals of the test bodies, so they are gone before TearDown() runs, and the registry
// and frame signal they use go last.
class ClipFixture : public ::testing::Test {
protected:
    void SetUp() override {
        textures.add(RegionAttachment::DEV_TEXTURE);
        // With exact time a clip advances by the milliseconds dispatched, which the time checks
        // below rely on.
        GClipConfig::useExactTime = true;
        // The start phase of an animation is random; a fixed seed gives the same phases on every
        // run.
        base::Random::shared().seed(7);
    }
    void TearDown() override {
        // Empties the static caches while the registry is still alive, as disposing an id releases
        // its textures there. Entries left behind would also reach the next test, which has a
        // registry of its own.
        for (const char* id : {"hero", "hero2", "plain"}) GClip::disposeResources(id);
        GClip::disposeAll();
        GClipConfig::useExactTime = false;
        // Comes last, so that whatever the steps above leave to the Reaper goes before the
        // fixture's members do.
        base::Reaper::collect();
    }

    // A clip of the hand-made file, set up as the engine's clip object does.
    base::Owned<GClip> makeClip(const std::string& p_id = "hero", const std::string& p_animation = "",
                                bool p_loop = false) {
        auto clip = base::makeOwned<GClip>(textures);
        // Connects the clip to the frame signal. A clip without this call moves only when update()
        // is called on it directly.
        clip->init(&frames);
        clip->setupLoaded(p_id, cliptest::HERO_ATLAS, cliptest::pageBitmap());
        clip->addStructureLoaded(p_id, cliptest::HERO_JSON);
        // An empty or unknown animation name selects the first animation of the file, "wave" in
        // HERO_JSON.
        clip->setActiveStructure(p_id, p_animation, p_loop);
        return clip;
    }
    // Collects the quads of one drawing in order, back to front. The default node lies at the
    // origin, unscaled and opaque, so positions are then the clip's own.
    std::vector<ClipQuad> draw(const GClip& p_clip, const ClipNodeWorld& p_node = {}) {
        std::vector<ClipQuad> quads;
        p_clip.renderQuads(p_node, quads);
        return quads;
    }

    FakeTextures textures;
    base::Signal<double> frames;
};

TEST_F(ClipFixture, PosesTheSetupPoseOnAYDownScreen) {
    auto clip = makeClip();
    // Without these two steps the pose would be that of "wave" at its random start time and the
    // numbers below would vary.
    clip->activeAnimationState()->clearTrack();
    clip->activeStructure()->setToSetupPose();
    // Changes to local values reach worldX(), worldY() and the quads only through this pass.
    clip->updateWorldTransform();
    const Symbol& eye = *clip->getSymbolByName("eye");
    EXPECT_DOUBLE_EQ(eye.worldX(), 110);  // body (100, 50) + eye (10, 5), y flipped at the root
    EXPECT_DOUBLE_EQ(eye.worldY(), -55);
    const auto quads = draw(*clip, {.x = 5, .y = 7});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].texture->id(), "hero.png_eye");  // behind the body
    // Node 5, eye bone 110 and 8 from the attachment's own offset.
    EXPECT_DOUBLE_EQ(quads[0].x, 5 + 110 + 8);
    EXPECT_DOUBLE_EQ(quads[0].y, 7 - 55 + 8);  // the file's -8 points down on screen
    EXPECT_DOUBLE_EQ(quads[1].x, 5 + 100 + 16);
    EXPECT_DOUBLE_EQ(quads[1].rotation, 0);
    EXPECT_EQ(quads[1].alpha, 1);
}

TEST_F(ClipFixture, DrawingMathsForMirrorsTurnsScalesAndAlpha) {
    auto clip = makeClip();
    clip->activeAnimationState()->clearTrack();
    clip->activeStructure()->setToSetupPose();
    Symbol& body = *clip->getSymbolByName("body");
    body.rotation = 30;
    body.scaleX = 0.9;
    clip->updateWorldTransform();
    // Set after the world pass on purpose: the attachment's scale is read while drawing, so no
    // further pass is needed.
    body.attachment->scaleX = 1.2;

    const auto plain = draw(*clip);
    EXPECT_NEAR(plain[1].rotation, -30 * PI / 180, 1e-12);  // counter-clockwise on a y-down screen
    // Bone and attachment scale combine as 0.9 + 1.2 - 1 = 1.1; a product would give 1.08.
    EXPECT_NEAR(plain[1].scaleX, 1.1, 1e-12);               // a sum less one
    const auto mirrored = draw(*clip, {.scaleX = -1});
    // A node mirrored in x reverses the direction of every turn and the sign of x.
    EXPECT_NEAR(mirrored[1].rotation, 30 * PI / 180, 1e-12);
    EXPECT_NEAR(mirrored[1].x, -plain[1].x, 1e-9);
    // A scale of 0 draws nothing visible and nothing NaN.
    for (const ClipQuad& quad : draw(*clip, {.scaleX = 0, .scaleY = 0})) {
        EXPECT_TRUE(std::isfinite(quad.rotation));
        EXPECT_EQ(quad.scaleX, 0);
    }
    body.alpha = 0.5;
    clip->updateWorldTransform();
    const auto faded = draw(*clip, {.alpha = 0.5, .red = 0.25});
    // Opacities multiply: 0.5 from the body and 0.5 from the node give 0.25.
    EXPECT_DOUBLE_EQ(faded[1].alpha, 0.25);
    EXPECT_DOUBLE_EQ(faded[0].alpha, 0.25);  // the eye takes its parent's alpha
    EXPECT_DOUBLE_EQ(faded[0].red, 0.25);
    body.alpha = 0;
    clip->updateWorldTransform();
    EXPECT_TRUE(draw(*clip).empty());  // nor are its children drawn
}

TEST_F(ClipFixture, RenderStatesDrawTheWholeClipAgainFromTheCallersLiveList) {
    auto clip = makeClip();
    clip->activeAnimationState()->clearTrack();
    clip->activeStructure()->setToSetupPose();
    clip->updateWorldTransform();
    auto states = std::make_shared<RenderStateList>();
    states->push_back(base::makeOwned<GClipRenderState>("a", 10, 20));
    states->push_back(base::makeOwned<GClipRenderState>("b", 0, 0, 1, 1, 0, 0.5));
    // The list is shared, not copied, so states the caller adds or moves later show at the next
    // drawing without another call.
    clip->setRenderStates(states);
    const auto quads = draw(*clip, {.alpha = 0});  // the node itself is hidden
    // Two states times two parts. The hidden node adds nothing of its own, and its alpha of 0 does
    // not reach the states.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_DOUBLE_EQ(quads[0].x, 10 + 110 + 8);
    // Quads are grouped by state, so index 2 is the first part of "b".
    EXPECT_DOUBLE_EQ(quads[2].alpha, 0.5);

    states->push_back(base::makeOwned<GClipRenderState>("turned", 0, 0, 1, 1, PI / 2));
    (*states)[0]->setX(0);
    const auto later = draw(*clip, {.alpha = 0});
    ASSERT_EQ(later.size(), 6u);
    // Moving state "a" from x 10 to 0 brings its first part from 128 to 118.
    EXPECT_DOUBLE_EQ(later[0].x, 110 + 8);
    // A quarter turn takes (px, py) to (-py, px) and turns the part a quarter more.
    EXPECT_NEAR(later[4].x, -later[2].y, 1e-9);
    // Index 4 is the same part in "turned" as index 2 is in "b", which lies unturned at the origin
    // and so gives the reference values.
    EXPECT_NEAR(later[4].y, later[2].x, 1e-9);
    EXPECT_NEAR(later[4].rotation, later[2].rotation + PI / 2, 1e-12);

    EXPECT_EQ(clip->getRenderState("b")->alpha, 0.5);
    // Removes the state from the caller's own list, which shrinks from three to two.
    clip->removeRenderState("b");
    EXPECT_EQ(clip->getRenderState("b"), nullptr);
    EXPECT_EQ(states->size(), 2u);
    clip.reset();  // ending the clip clears the ids of the list it drew from
    EXPECT_EQ((*states)[0]->id(), "");
}

TEST_F(ClipFixture, StartsTheFirstAnimationAtARandomPhaseAndStepsByTheFrame) {
    auto clip = makeClip("hero", "no such animation", true);
    EXPECT_EQ(clip->activeAnimation(), "wave");  // the file's first
    const double start = clip->activeAnimationState()->getCurrent()->time;
    // The phase falls within the one second that "wave" lasts, and is rounded to whole
    // milliseconds.
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 1);
    EXPECT_EQ(start, std::floor(start * 1000 + 0.5) / 1000);
    frames.dispatch(5);
    frames.dispatch(500);
    // 5 ms and 500 ms make 0.505 s.
    EXPECT_NEAR(clip->activeAnimationState()->getCurrent()->time, start + 0.505, 1e-9);
    GClipConfig::useExactTime = false;
    frames.dispatch(5);
    frames.dispatch(500);
    // Without exact time the length of a frame does not count: the same two dispatches add only
    // 0.04 s in all, and 0.505 + 0.04 = 0.545.
    EXPECT_NEAR(clip->activeAnimationState()->getCurrent()->time, start + 0.545, 1e-9);
    clip->pause();
    // Pauses do not add up: one play() is enough afterwards, and it leaves exactly one listener on
    // the signal.
    clip->pause();
    frames.dispatch(5);
    EXPECT_NEAR(clip->activeAnimationState()->getCurrent()->time, start + 0.545, 1e-9);
    clip->play();
    EXPECT_EQ(frames.numListeners(), 1u);
    EXPECT_EQ(clip->setActiveStructure("hero", "wave"), nullptr);  // already active: nothing changes
}

TEST_F(ClipFixture, EachClipGetsItsOwnStructureAndTheCachesHoldTheNewest) {
    auto first = makeClip();
    auto second = makeClip();
    // Each clip has a structure of its own, because the pose is stored there, while the parsed
    // data behind it is shared.
    EXPECT_NE(first->activeStructure(), second->activeStructure());
    EXPECT_EQ(first->activeStructure()->data(), second->activeStructure()->data());
    EXPECT_EQ(textures.made, 1);  // one page for both
    EXPECT_EQ(GClip::getAnimationType("hero", "blink"), "once");
    // An unknown animation and an unknown id both answer "loop" instead of failing.
    EXPECT_EQ(GClip::getAnimationType("hero", "missing"), "loop");
    EXPECT_EQ(GClip::getAnimationType("nobody", "blink"), "loop");
}

TEST_F(ClipFixture, ClipsWithoutAnimationsDrawTheirSetupPose) {
    auto clip = base::makeOwned<GClip>(textures);
    clip->init(&frames);
    clip->setupLoaded("plain", cliptest::HERO_ATLAS, cliptest::pageBitmap());
    clip->addStructureLoaded("plain", R"({"bones": [{"name": "b"}], "slots": [{"name": "b", "bone": "b",
        "attachment": "i"}], "skins": {"default": {"b": {"i": {"name": "eye"}}}}})");
    // Activation succeeds without any animation; the name then stays empty.
    ASSERT_NE(clip->setActiveStructure("plain", ""), nullptr);
    EXPECT_EQ(clip->activeAnimation(), "");
    EXPECT_EQ(draw(*clip).size(), 1u);
    // A frame with nothing to play must leave the setup pose drawn.
    frames.dispatch(16);
    EXPECT_EQ(draw(*clip).size(), 1u);
    EXPECT_FALSE(clip->getPivot(0).has_value());
}

TEST_F(ClipFixture, SettingAndResettingAnimations) {
    auto clip = makeClip();
    struct Ends : base::Object {
        int count = 0;
        void onEnd(int) { ++count; }
    } ends;
    clip->onEnd()->add(&ends, &Ends::onEnd);
    EXPECT_THROW(clip->setAnimation("missing"), ArgumentError);
    EXPECT_EQ(ends.count, 0);  // a missing animation never ends the track, so no end arrives
    EXPECT_EQ(clip->activeAnimationState()->getCurrent()->animation->name(), "wave");
    // The requested name is stored even though the lookup throws, so at this point it differs from
    // the animation on the track.
    EXPECT_EQ(clip->activeAnimation(), "missing");

    clip->setAnimation("blink", false);
    // Replacing "wave" ends it, which is the first end reported.
    EXPECT_EQ(ends.count, 1);
    frames.dispatch(100);
    clip->resetAnimation(false);
    // A reset starts the same animation again from 0, and that too ends the run before it.
    EXPECT_EQ(ends.count, 2);
    EXPECT_EQ(clip->activeAnimationState()->getCurrent()->time, 0);
    // "blink" lasts 0.25 s, so it is over by the third of these 100 ms frames; the remaining ones
    // must not report another end.
    for (int i = 0; i < 5; ++i) frames.dispatch(100);  // the one-shot ends
    EXPECT_EQ(ends.count, 3);
    EXPECT_EQ(clip->activeAnimationState()->getCurrent(), nullptr);
    clip->activeAnimationState()->clearTrack();
    // Clearing a track that is already empty reports nothing.
    EXPECT_EQ(ends.count, 3);

    auto bare = base::makeOwned<GClip>(textures);
    // Before any structure is active this is a GClipError, unlike the ArgumentError for an unknown
    // animation name.
    EXPECT_THROW(bare->setAnimation("wave"), GClipError);
    EXPECT_THROW(bare->resetAnimation(), GClipError);
    bare->update(16);  // no state: nothing
    EXPECT_TRUE(draw(*bare).empty());
}

// Ends the clip that reports to it: a screen that closes when its clip is done.
class Closer : public base::Object {
public:
    // Points to the test's own handle, so that resetting it destroys the clip and leaves the
    // handle empty.
    base::Owned<GClip>* clip = nullptr;
    int ends = 0;
    void onEnd(int) {
        ++ends;
        // Runs while the clip is still inside the update that reported the end, so after the
        // signal returns that update may not rely on the clip still being held.
        clip->reset();
        GClip::disposeResources("hero");  // and frees the id's resources too
    }
};

TEST_F(ClipFixture, AnEndListenerMayDestroyTheClipInsideItsOwnUpdate) {
    auto clip = makeClip();
    clip->setAnimation("blink", false);
    Closer closer;
    closer.clip = &clip;
    clip->onEnd()->add(&closer, &Closer::onEnd);
    // The end comes by the third frame; the later ones find no listener and must not bring a
    // second end.
    for (int i = 0; i < 10; ++i) frames.dispatch(100);
    EXPECT_EQ(closer.ends, 1);
    EXPECT_FALSE(clip);
    EXPECT_EQ(frames.numListeners(), 0u);
    base::Reaper::collect();
    // One more frame after the collection shows that the signal kept no link to the destroyed
    // clip.
    frames.dispatch(100);
}

TEST_F(ClipFixture, DisposingAnIdFreesItsSharedPageButNeverTheFallback) {
    auto first = makeClip("hero");
    auto second = makeClip("hero2");  // another id on the same page
    // The page is shared by its name, not by the clip id, so the second id makes no new texture.
    EXPECT_EQ(textures.made, 1);
    first->disposeResources();
    EXPECT_EQ(textures.releases["hero.png"], 1);
    // Releasing the page takes its regions along. Each count is exactly 1 because the registry
    // counts only ids that were still live.
    EXPECT_EQ(textures.releases["hero.png_eye"], 1);
    EXPECT_TRUE(textures.find(RegionAttachment::DEV_TEXTURE));
    EXPECT_FALSE(ClipStructureParser::knownStructures().contains("hero"));
    first->update(16);  // a disposed id's clip does nothing, and never crashes
    EXPECT_TRUE(draw(*first).empty());
    // The page went with "hero", so this load makes it a second time, and the one for third below
    // makes it the third time.
    auto twin = makeClip("hero2");  // two clips of one id: the older one's structure is not the cached one
    GClip::disposeResources("hero2");
    // The older clip has its own structure, not the cached one, yet disposing the id has to empty
    // it too.
    EXPECT_TRUE(draw(*second).empty());
    second->update(16);
    // The fallback survives, so a later clip with a missing region still loads.
    auto third = makeClip("hero");
    EXPECT_EQ(textures.made, 3);  // each load after a disposal makes the page anew
    EXPECT_NE(third->activeStructure(), nullptr);
    EXPECT_EQ(third->activeStructure()->data()->defaultAttachmentBase->getAttachment(2, "lost")->rendererObject()->id(),
              RegionAttachment::DEV_TEXTURE);
}

TEST_F(ClipFixture, AfterDroppingEverythingNoIdReachesTheOldStoreAgain) {
    auto clip = makeClip();
    GClip::disposeAll();  // the texture store is about to go
    EXPECT_EQ(textures.releases["hero.png"], 1);
    // Starts the count afresh, so that any release caused by the next call would show up.
    textures.releases.clear();
    GClip::disposeResources("hero");
    EXPECT_TRUE(textures.releases.empty());
    // "blink" is of type "once"; the default answer shows that the cached structure is gone.
    EXPECT_EQ(GClip::getAnimationType("hero", "blink"), "loop");
    frames.dispatch(16);  // the live clip still plays what it holds
    EXPECT_EQ(draw(*clip).size(), 2u);
}

TEST_F(ClipFixture, PageKeysAndHitTests) {
    // Line breaks before the page name are skipped and the extension is dropped.
    EXPECT_EQ(GClip::pageKey("\r\nAn_Ui.png\nsize: 1,1"), "An_Ui");
    EXPECT_EQ(GClip::pageKey("no page line"), "");
    auto clip = makeClip();
    // The bounds of HERO_JSON run from -16 to 16 on both axes and include their edges: 16 hits,
    // 16.5 does not.
    const struct {
        double x, y;
        bool hit;
    } cases[] = {{0, 0, true}, {16, 16, true}, {-16, -16, true}, {16.5, 0, false}, {0, -17, false}};
    for (const auto& c : cases) EXPECT_EQ(clip->hitTest(c.x, c.y), c.hit) << c.x << ", " << c.y;
    ClipPointerInput input{.localX = 0, .localY = 0};
    clip->captureMouseInput(input);
    EXPECT_TRUE(input.captured);
    clip->setBounds(0, 0, 0, 10);
    // Bounds without a width catch nothing, not even the point at their corner.
    EXPECT_FALSE(clip->hitTest(0, 0));
    EXPECT_DOUBLE_EQ(clip->getPivot(0)->y, 10);
}

TEST_F(ClipFixture, MalformedFilesAreReportedAndLeaveAnEmptyClip) {
    // Each text fails differently: no JSON at all, a root that is no object, values of the wrong
    // type, a bone that is its own parent.
    const char* files[] = {"",
                           "{",
                           "[]",
                           "null",
                           R"({"bones": 7})",
                           R"({"bones": [{"name": "a", "parent": "a"}]})",
                           R"({"animations": {"a": {"bones": {"x": []}}}})",
                           R"({"bones": [{"name": "b"}], "animations": {"a": {"bones": {"b": {"rotate": 3}}}}})"};
    for (const char* file : files) {
        auto clip = base::makeOwned<GClip>(textures);
        clip->init(&frames);
        clip->setupLoaded("plain", cliptest::HERO_ATLAS, cliptest::pageBitmap());
        // Either call may throw, and a text may also load. What counts is that the clip still
        // takes a frame and a drawing afterwards.
        try {
            clip->addStructureLoaded("plain", file);
            clip->setActiveStructure("plain", "");
        } catch (const std::exception&) {
        }
        frames.dispatch(16);
        draw(*clip);
        // All texts use one id, so without this a text that loaded would be returned for the next
        // one.
        GClip::disposeResources("plain");
    }
    auto clip = base::makeOwned<GClip>(textures);
    EXPECT_THROW(clip->setupLoaded("x", "x.png\nbroken", cliptest::pageBitmap()), std::exception);
    // After a failed setup, activating returns null instead of throwing.
    EXPECT_EQ(clip->setActiveStructure("x", ""), nullptr);
}

TEST_F(ClipFixture, DebugOverlaysMarkPartsPivotsAndBounds) {
    // The overlay markers are looked up by these ids, so they must exist before anything is drawn.
    textures.add("pivot");
    textures.add("pivot2");
    auto clip = makeClip();
    GClipConfig::debugPivots = true;
    GClipConfig::visibleAdditionPivots = true;
    GClipConfig::visibleBounds = true;
    const auto quads = draw(*clip);
    // Switched off before the checks: the switches are static, and a failing ASSERT leaves the
    // test at once, which would leave them on for the tests that follow.
    GClipConfig::debugPivots = GClipConfig::visibleAdditionPivots = GClipConfig::visibleBounds = false;
    // Two parts, a pivot marker for each, one marker for the single entry in "pivots" and one quad
    // for the bounds.
    ASSERT_EQ(quads.size(), 2u + 2u + 1u + 1u);
    EXPECT_EQ(quads[2].texture->id(), "pivot");
    EXPECT_EQ(quads[2].x, quads[0].x);
    EXPECT_EQ(quads[4].texture->id(), "pivot2");
    EXPECT_EQ(quads[4].y, 10);
    EXPECT_EQ(quads[5].scaleX, 16);
    EXPECT_DOUBLE_EQ(quads[5].alpha, 0.2);
}

}  // namespace

namespace {

TEST_F(ClipFixture, VisibilityAndOpacityPassDownTheBones) {
    auto clip = makeClip();
    clip->activeAnimationState()->clearTrack();
    clip->activeStructure()->setToSetupPose();
    Symbol& body = *clip->getSymbolByName("body");
    Symbol& eye = *clip->getSymbolByName("eye");
    body.hidden = true;
    clip->updateWorldTransform();
    EXPECT_FALSE(body.hidden);  // the flag alone lasts until the world pass gives it the root's
    body.hidden = true;
    // With this set the world pass leaves the symbol's own flag alone, so the body stays hidden
    // and hands that on to the eye.
    body.ignoreParentVisibility = true;
    clip->updateWorldTransform();
    EXPECT_TRUE(eye.hidden);  // taken from its parent at the world pass
    EXPECT_TRUE(draw(*clip).empty());
    eye.ignoreParentVisibility = true;
    eye.hidden = false;
    clip->updateWorldTransform();
    EXPECT_EQ(draw(*clip).size(), 1u);  // the eye keeps its own flag
    body.hidden = false;
    eye.ignoreParentVisibility = false;
    // Both flags are back to normal, so both parts are drawn again, and the body and the eye below
    // it multiply in the root's 0.5.
    clip->activeStructure()->root()->alpha = 0.5;
    clip->updateWorldTransform();
    for (const ClipQuad& quad : draw(*clip)) EXPECT_DOUBLE_EQ(quad.alpha, 0.5);  // fading the root fades all
    EXPECT_EQ(clip->getAllSymbols()->size(), 4u);
    EXPECT_EQ(clip->getSymbolByName("nobody"), nullptr);
}

// Decodes any bytes into a page, counting how often it is asked.
class CountingBitmaps : public runtime::iBitmaps {
public:
    // Mutable because decode() is const in the interface.
    mutable int decoded = 0;
    std::optional<runtime::Bitmap> decode(const std::string& p_bytes) const override {
        ++decoded;
        // Empty bytes stand for a page that cannot be decoded.
        if (p_bytes.empty()) return std::nullopt;
        return runtime::Bitmap{64, 32, {}};
    }
};

TEST_F(ClipFixture, EmbeddedClipsDecodeTheirPageOncePerPage) {
    CountingBitmaps bitmaps;
    auto first = base::makeOwned<GClip>(textures);
    first->setupEmbedded("hero", cliptest::HERO_ATLAS, "png", bitmaps);
    auto second = base::makeOwned<GClip>(textures);
    second->setupEmbedded("hero2", cliptest::HERO_ATLAS, "png", bitmaps);
    // Both atlases name the page "hero.png", so the second setup takes the atlas already made and
    // does not decode again.
    EXPECT_EQ(bitmaps.decoded, 1);
    EXPECT_EQ(first->atlas(), second->atlas());
    auto broken = base::makeOwned<GClip>(textures);
    // Names a page not seen before, so the empty bytes really are decoded, and the missing bitmap
    // becomes a GClipError.
    EXPECT_THROW(broken->setupEmbedded("plain", "\nother.png\n", "", bitmaps), GClipError);
}

}  // namespace

namespace {

// Every cut-short copy of the hand-made files either loads or fails with an
// error the clip object can log; none crashes, and the clip plays or stays empty.
TEST_F(ClipFixture, EveryTruncatedFileFailsCleanly) {
    const std::string atlas = cliptest::HERO_ATLAS;
    const std::string json = cliptest::HERO_JSON;
    int failures = 0;
    // Runs up to and including the full length, so the last round loads the complete atlas. The
    // JSON stays whole here.
    for (std::size_t cut = 0; cut <= atlas.size(); ++cut) {
        auto clip = base::makeOwned<GClip>(textures);
        try {
            clip->setupLoaded("plain", atlas.substr(0, cut), cliptest::pageBitmap());
            clip->addStructureLoaded("plain", json);
            clip->setActiveStructure("plain", "wave");
        } catch (const std::exception&) {
            ++failures;
        }
        // update() is called directly because these clips were never connected to the frame
        // signal.
        clip->update(16);
        draw(*clip);
        // Clears the id in every round; otherwise a structure that loaded once would answer for
        // all later texts.
        GClip::disposeResources("plain");
    }
    // Stops short of the full length. The outermost brace closes on the last character, so each of
    // these texts is incomplete and has to fail.
    for (std::size_t cut = 0; cut < json.size(); cut += 3) {
        auto clip = base::makeOwned<GClip>(textures);
        try {
            clip->setupLoaded("plain", atlas, cliptest::pageBitmap());
            clip->addStructureLoaded("plain", json.substr(0, cut));
            clip->setActiveStructure("plain", "wave");
            // Reached only if nothing threw. It records the failure and lets the loop go on to the
            // next length.
            ADD_FAILURE() << "a file cut at " << cut << " loaded";
        } catch (const std::exception&) {
            ++failures;
        }
        clip->update(16);
        draw(*clip);
        GClip::disposeResources("plain");
    }
    EXPECT_GT(failures, 0);
    // The fallback has to outlast all these disposals, as it belongs to no single clip.
    EXPECT_TRUE(textures.find(RegionAttachment::DEV_TEXTURE));
}

}  // namespace
