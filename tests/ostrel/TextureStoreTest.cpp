/*
 * These tests drive a texture store through the life of a page: it is made from a bitmap, cut into
 * regions one by one or from atlas XML, looked up by id and released. A cut is found under its
 * parent's id and its own name, and releasing a page also releases the cuts beneath it. The frame
 * animation tests build on that lookup: ids become textures, and advancing by milliseconds decides
 * which one the sprite shows. Most tests own their store; the last one goes through the engine's
 * store and frame call.
 */
#include "ostrel/TextureStore.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "ostrel/FrameAnimation.h"
#include "ostrel/Node.h"
#include "ostrel/Sprite.h"

namespace ostrel::testing {
namespace {

TEST(TextureStore, CutsRegisterUnderParentAndNameAndReleaseCascades) {
    TextureStore store;
    ASSERT_TRUE(store.makeFromBitmap("page", solidBitmap(32, 32, {255, 0, 0, 255})));
    // The trailing true also registers the cut under its bare name, so it answers to "page_icon"
    // and to "icon".
    TexturePtr icon = store.cut("page", {"icon", {8, 8, 16, 16}, {}, false}, true);
    ASSERT_TRUE(icon);
    EXPECT_EQ(store.get("page_icon"), icon);
    EXPECT_EQ(store.get("icon"), icon);
    // The parent may itself be a cut, named by its full id. The icon starts at 8, 8 on the page,
    // so an offset of 4, 4 lands at 12, 12.
    TexturePtr corner = store.cut("page_icon", {"corner", {4, 4, 4, 4}, {}, false});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->region(), (PixelRect{12, 12, 4, 4}));  // relative to the region it is cut from
    // "page_icon" is taken, so a second cut of that name is refused, and the error names the full
    // id, not just "icon".
    EXPECT_FALSE(store.cut("page", {"icon", {0, 0, 1, 1}, {}, false}));
    EXPECT_NE(store.lastError().find("page_icon"), std::string::npos);
    EXPECT_FALSE(store.cut("nothing", {"x", {0, 0, 1, 1}, {}, false}));
    EXPECT_FALSE(store.makeFromBitmap("page", solidBitmap(2, 2, {0, 0, 0, 0})));

    // Releasing the page reaches the icon and also the corner, which was cut from the icon. The
    // handles held here stay valid objects, but they report that their pixels are gone.
    store.release("page");
    EXPECT_TRUE(store.ids().empty());
    EXPECT_TRUE(icon->released());
    EXPECT_FALSE(corner->loaded());  // a sprite still holding it draws nothing
    store.release("page");           // twice does nothing
}

TEST(TextureStore, APageMadeFromAHeldBitmapSharesItUntilReleased) {
    TextureStore store;
    const auto held = std::make_shared<const runtime::Bitmap>(solidBitmap(8, 8, {0, 255, 0, 255}));
    // Passing a shared pointer makes the page a second owner: one count for the local variable,
    // one for the page.
    const TexturePtr page = store.makeFromBitmap("held", held);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->loaded());
    EXPECT_EQ(held.use_count(), 2) << "the page keeps the loader's pixels, not a copy";
    EXPECT_FALSE(store.makeFromBitmap("none", std::shared_ptr<const runtime::Bitmap>()));
    store.release("held");
    EXPECT_EQ(held.use_count(), 1) << "a released page lets go of the pixels";
    EXPECT_FALSE(page->loaded());
}

TEST(TextureStore, ReadsAtlasXmlWithTrimmedAndTurnedRegions) {
    TextureStore store;
    store.makeFromBitmap("ui.png", solidBitmap(64, 64, {0, 0, 0, 255}));
    const char* xml = R"(<TextureAtlas imagePath="ui.png">
        <SubTexture name="btn" x="0" y="0" width="20" height="10"/>
        <SubTexture name="star" x="20" y="0" width="6" height="8" frameX="-2" frameY="-1" frameWidth="10" frameHeight="12"/>
        <SubTexture name="bar" x="0" y="16" width="8" height="30" rotated="true"/>
    </TextureAtlas>)";
    ASSERT_TRUE(store.cutAtlas("ui.png", xml)) << store.lastError();
    EXPECT_EQ(store.get("btn"), store.get("ui.png_btn"));
    // The size is that of the untrimmed frame, 10 x 12, not of the 6 x 8 picture stored on the
    // page.
    const TexturePtr star = store.get("star");
    EXPECT_EQ(star->width(), 10);
    EXPECT_EQ(star->height(), 12);
    // The trimmed picture starts 2, 1 into its frame, which is centred on the node.
    EXPECT_FLOAT_EQ(star->quad().x[0], -5 + 2);
    EXPECT_FLOAT_EQ(star->quad().y[0], -6 + 1);
    EXPECT_FLOAT_EQ(star->quad().x[2], -5 + 2 + 6);
    const TexturePtr bar = store.get("bar");
    EXPECT_EQ(bar->width(), 30);  // upright it is 30 wide, 8 high
    EXPECT_EQ(bar->height(), 8);
    // Its upright top-left corner lies at the region's bottom-left on the page.
    EXPECT_FLOAT_EQ(bar->quad().u[0], 0);
    // The region starts at y 16 and is 30 high on the page, so its bottom edge is 46 of 64.
    EXPECT_FLOAT_EQ(bar->quad().v[0], 46.0f / 64);

    EXPECT_FALSE(store.cutAtlas("ui.png", "<TextureAtlas><SubTexture name='btn'"));
    EXPECT_FALSE(store.cutAtlas("ui.png", xml));  // the names are taken now
    EXPECT_FALSE(store.cutAtlas("missing.png", xml));
}

TEST(FrameAnimation, StepsAtItsRateOnceOrAround) {
    TextureStore store;
    store.makeFromBitmap("page", solidBitmap(8, 8, {255, 255, 255, 255}));
    // The bare names are needed because the animation looks its frames up as "f0", "f1" and so on.
    for (const char* name : {"f0", "f1", "f2", "f3"}) store.cut("page", {name, {0, 0, 2, 2}, {}, false}, true);
    base::Owned<Node> node = Node::create();
    Sprite* sprite = node->addComponent<Sprite>();
    // Ten frames a second gives 100 ms a frame. The unknown id keeps its place in the list, so
    // there are four frames, 0 to 3.
    FrameAnimation* animation =
        node->addComponent<FrameAnimation>(FrameAnimation::lookUp(store, {"f0", "f1", "nope", "f3"}), 10.0);
    EXPECT_EQ(sprite->texture(), store.get("f0"));
    int ended = 0;
    struct Counter {
        int* n;
        void hit() { ++*n; }
    } counter{&ended};
    animation->signalOnEnd.add(&counter, &Counter::hit);

    animation->advance(150);  // one frame of 100 ms, 50 kept
    EXPECT_EQ(animation->currentFrame(), 1u);
    // The 50 ms kept from before plus 60 makes 110, which is one more step.
    animation->advance(60);
    EXPECT_EQ(animation->currentFrame(), 2u);
    EXPECT_EQ(sprite->texture(), nullptr);  // an unknown id is a frame that shows nothing
    // Far more time than the one remaining step needs: without repeat the animation stops on its
    // last frame and signals the end once.
    animation->advance(500);
    EXPECT_EQ(animation->currentFrame(), 3u);
    EXPECT_FALSE(animation->playing());
    EXPECT_EQ(ended, 1);
    animation->advance(500);
    EXPECT_EQ(ended, 1);

    // An index past the end does not wrap here: 9 modulo 4 would give frame 1.
    animation->gotoFrame(9);
    EXPECT_EQ(animation->currentFrame(), 3u);
    // This call does wrap: 5 modulo 4 is 1.
    animation->gotoAndPlay(5);
    EXPECT_EQ(animation->currentFrame(), 1u);
    animation->setRepeat(true);
    // Three steps from frame 1 pass 2 and 3 and come round to 0. Wrapping round does not count as
    // an end, so the counter stays at 1.
    animation->advance(300);
    EXPECT_EQ(animation->currentFrame(), 0u);
    EXPECT_EQ(ended, 1);
    // The node is dropped while the counter its animation signals to is still alive. At the end of
    // the scope the counter, declared later, would go first.
    node.reset();
    base::Reaper::collect();
}

TEST_F(EngineTest, FrameAnimationsAndUpdateComponentsRunOnTheEngineFrame) {
    m_engine->textures().makeFromBitmap("a", solidBitmap(2, 2, {255, 0, 0, 255}));
    m_engine->textures().makeFromBitmap("b", solidBitmap(2, 2, {0, 255, 0, 255}));
    Node& node = add(m_engine->root(), 10, 10);
    node.addComponent<Sprite>();
    auto* animation =
        node.addComponent<FrameAnimation>(FrameAnimation::lookUp(m_engine->textures(), {"a", "b"}), 25.0, true);
    m_engine->frame(40);
    EXPECT_EQ(animation->currentFrame(), 1u);
    node.setActive(false);  // an inactive node's components rest
    m_engine->frame(40);
    EXPECT_EQ(animation->currentFrame(), 1u);
}

}  // namespace
}  // namespace ostrel::testing
