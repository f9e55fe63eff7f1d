// Display objects of the GPU backend: pointer signals and their payloads, the
// tree they form, and calls on objects whose nodes went with an ancestor.
#include <gtest/gtest.h>

#include <stdexcept>

#include "RenderFixture.h"
#include "clip/GClipConfig.h"
#include "core/render/RenderSystem.h"
#include "core/render/ostrel/AnimationOstrel.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/render/ostrel/SpriteOstrel.h"

namespace rendertest {
namespace {

// A part of a node whose teardown fails, as a clip's end handler may.
class FailingTeardown : public ostrel::Component {
protected:
    void _destroy() override {
        // The base teardown is finished before the throw, so what the tests see is a component
        // whose own part is done and whose failure still has to travel out through the node that
        // owns it.
        ostrel::Component::_destroy();
        throw std::runtime_error("teardown failed");
    }
};

class GpuObjectsTest : public RenderFixture {
protected:
    // The red picture is 4 x 4, so at scale 4 it covers 16 x 16 around the given point: 32 to 48
    // on both axes for (40, 40). The caller must keep the returned sprite, since letting it go
    // destroys the sprite and takes its node out of the container.
    base::Owned<core::iSprite> sprite(const std::string& p_texture, double p_x, double p_y,
                                      core::iDisplayObject* p_container) {
        base::Owned<core::iSprite> made = renderSystem->createSprite();
        made->initialize(p_texture);
        made->setScale(4, 4);
        made->setPosition(p_x, p_y);
        made->addToContainer(p_container);
        return made;
    }
    // Handlers append here as they run. Comparing the whole vector checks the order of the calls
    // and also that no other handler was heard.
    std::vector<std::string> heard;
};

TEST_F(GpuObjectsTest, APointerReachesTheTopmostObjectAndBubblesUp) {
    base::Owned<core::iDisplayObject> box = renderSystem->createContainer();
    renderer->uiContainer()->add(box.get());
    box->setMouseEnabled(true);
    base::Owned<core::iSprite> button = sprite("red", 40, 40, box.get());
    // On top of it, but in a layer that takes no pointer input.
    base::Owned<core::iSprite> cover = sprite("blue", 40, 40, renderer->effectsContainer());
    button->setMouseEnabled(true);
    // The click event takes its name from this value, so the handler below writes "click play"; an
    // event without a name would give "click -".
    core::nodeOf(button)->userValue = std::string("play");

    // The screen signal hands over whole numbers while the objects' events keep the fraction: a
    // tap at (41.7, 39.2) is heard as "screen 41 39" and then as "down 41.7 39.2".
    renderer->s_onMouseDown.add(this,
                                [this](int p_x, int p_y) { heard.push_back(fmt::format("screen {} {}", p_x, p_y)); });
    button->signalOnMouseDown()->add(
        this, [this](const core::MouseEvent& p_e) { heard.push_back(fmt::format("down {} {}", p_e.x, p_e.y)); });
    button->signalOnMouseClick()->add(
        this, [this](const core::MouseEvent& p_e) { heard.push_back("click " + p_e.name.value_or("-")); });
    // While a click bubbles, the event names the object whose signal is firing, so the box must
    // see itself here and not the button that was hit.
    box->signalOnMouseClick()->add(this, [this, &box](const core::MouseEvent& p_e) {
        heard.push_back(p_e.object == box.get() ? "box click" : "wrong object");
    });
    cover->signalOnMouseClick()->add(this, [this] { heard.push_back("cover"); });

    device->tap(41.7, 39.2);
    device->runFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen 41 39", "down 41.7 39.2", "click play", "box click"}));

    heard.clear();
    device->tap(100, 100);  // on nothing: only the screen hears it
    // The earlier tap near this point did reach the button, so the inactive flag alone must
    // silence it now. The box stays silent too, because it only hears clicks that come up from its
    // child.
    button->setActive(false);
    device->tap(40, 40);  // inactive: not hit
    device->runFrames(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"screen 100 100", "screen 40 40"}));
}

TEST_F(GpuObjectsTest, AClickMayDestroyTheContainerWhileItBubbles) {
    base::Owned<core::iDisplayObject> box = renderSystem->createContainer();
    renderer->uiContainer()->add(box.get());
    box->setMouseEnabled(true);
    base::Owned<core::iSprite> button = sprite("red", 40, 40, box.get());
    button->setMouseEnabled(true);
    // The box is captured by reference, so the handler empties the test's own owner in the middle
    // of the dispatch. That destroys the box and, with it, the node of the button whose click is
    // still being handled.
    button->signalOnMouseClick()->add(this, [this, &box] {
        heard.push_back("button");
        box = nullptr;  // the popup closes itself
    });
    box->signalOnMouseClick()->add(this, [this] { heard.push_back("box"); });
    device->tap(40, 40);
    device->runFrames(3);
    // The box's handler is missing because the box was gone before the click could bubble up to
    // it. The dispatch has to notice this instead of calling into a destroyed object.
    EXPECT_EQ(heard, std::vector<std::string>{"button"});

    // The button's node went with the box; its wrapper lives on and is called.
    EXPECT_EQ(core::nodeOf(button), nullptr);
    // On a lost node setters change nothing and getters answer with defaults, so x stays 0 after
    // setX(10). The first such call writes the warning and the later ones are silent.
    button->setX(10);
    button->setAlpha(0.5);
    button->setTexture("blue");
    EXPECT_EQ(button->x(), 0);
    EXPECT_EQ(button->width(), 0);
    button->removeFromContainer();  // the box was destroyed by its owner: quiet
    EXPECT_EQ(log.count("[WARNING] SpriteOstrel: node already disposed."), 1);  // once, not per call
    button = nullptr;
    draw();
    EXPECT_TRUE(near(pixel(40, 40), {0, 0, 0, 255}));
}

TEST_F(GpuObjectsTest, CallsOnObjectsWhoseNodesAreGoneAreLoggedAndHarmless) {
    base::Owned<core::iDisplayObject> outer = renderSystem->createContainer();
    base::Owned<core::iDisplayObject> inner = renderSystem->createContainer();
    base::Owned<core::iDisplayObject> loose = renderSystem->createContainer();
    base::Owned<core::iText> label = renderSystem->createText("marvin_bold");
    base::Owned<core::iSprite> picture = renderSystem->createSprite();
    // The tree is outer, then inner, then loose, label and picture side by side. Each wrapper has
    // its own owner in the test, so dropping outer takes the nodes below it but leaves the other
    // wrappers callable.
    outer->add(inner.get());
    inner->add(loose.get());
    inner->add(label.get());
    picture->addToContainer(inner.get());
    outer->add(nullptr);
    outer = nullptr;  // disposes the nodes of inner, loose and label

    inner->add(loose.get());
    inner->remove(loose.get());
    inner->setScaleX(2);
    // The defaults of a lost node differ by property: scale reads 1, not the 2 just set, while
    // visible reads false.
    EXPECT_EQ(inner->scaleX(), 1);
    EXPECT_FALSE(inner->visible());
    label->setText("A");
    EXPECT_EQ(label->text(), "");
    label->setX(3);
    picture->removeFromContainer();  // the container tells, the sprite forgets it
    picture->removeFromContainer();
    // In order, the lines come from the null add, the add and the remove on inner, its setScaleX,
    // the label's setText, and the picture's first removal. The label's setX and the picture's
    // second removal add nothing.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "[WARNING] NodeOstrel.addChild: p_child is null.",
                             "[WARNING] NodeOstrel.addChild: Node already disposed.",
                             "[WARNING] NodeOstrel.removeChild : Node already disposed.",
                             "[WARNING] NodeOstrel: node already disposed.",
                             "[WARNING] TextOstrel: node already disposed.",
                             "[WARNING] NodeOstrel.removeChild : Node already disposed.",
                         }));
    // Released by their owners: quiet.
    loose = nullptr;
    // The owner is empty by now, so this passes null. Unlike the null add above, a null remove
    // logs nothing, even on a container whose node is gone.
    inner->remove(loose.get());
    inner = nullptr;
    label = nullptr;
    picture = nullptr;
    EXPECT_EQ(log.lines.size(), 6u);
}

TEST_F(GpuObjectsTest, AFailingTeardownIsLoggedAndStaysInsideDestroy) {
    base::Owned<core::iDisplayObject> box = renderSystem->createContainer();
    base::Owned<core::iSprite> picture = renderSystem->createSprite();
    base::Owned<core::iText> label = renderSystem->createText("marvin_bold");
    renderer->uiContainer()->add(box.get());
    picture->addToContainer(renderer->uiContainer());
    // The casts give the list a single element type, which the loop needs to deduce it. The label
    // is never added to a layer, so its teardown fails on a node without a parent.
    for (core::iDisplayObject* object : {box.get(), static_cast<core::iDisplayObject*>(picture.get()),
                                         static_cast<core::iDisplayObject*>(label.get())}) {
        core::nodeOf(object)->addComponent<FailingTeardown>();
    }
    EXPECT_NO_THROW(box = nullptr);
    EXPECT_NO_THROW(picture = nullptr);
    EXPECT_NO_THROW(label = nullptr);
    // Each kind of wrapper reports the failure in its own form: the container in one warning, the
    // sprite in two error lines, the text in one error line.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "[WARNING] NodeOstrel.destroy: teardown failed",
                             "[ERROR] SpriteOstrel.destroy",
                             "[ERROR] teardown failed",
                             "[ERROR] TextOstrel.destroy teardown failed",
                         }));
    // The nodes left the layer all the same, and are freed.
    EXPECT_EQ(core::nodeOf(renderer->uiContainer())->numChildren(), 0u);
    base::Reaper::collect();
}

TEST_F(GpuObjectsTest, SpritesKnowTheirTextureSizeAndTheirContainer) {
    core::iDisplayObject* ui = renderer->uiContainer();
    base::Owned<core::iSprite> missing = renderSystem->createSprite();
    EXPECT_EQ(missing->signalOnMouseClick(), nullptr);  // no signals before initialize
    // An unknown texture name is logged but does not stop the set-up: the sprite gets its signals
    // and simply measures 0.
    missing->initialize("nope");
    EXPECT_EQ(log.count("[ERROR] chyba textura: nope"), 1);
    EXPECT_NE(missing->signalOnMouseClick(), nullptr);
    EXPECT_EQ(missing->width(), 0);

    base::Owned<core::iSprite> red = renderSystem->createSprite();
    red->initialize("red");
    red->setScale(-2.5, 3);
    // Size is the texture's size times the absolute scale, so a mirrored sprite still has a
    // positive width: 4 x 2.5 = 10, and 4 x 3 = 12.
    EXPECT_EQ(red->width(), 10);
    EXPECT_EQ(red->height(), 12);

    base::Owned<core::iDisplayObject> row = renderSystem->createContainer();
    base::Owned<core::iDisplayObject> first = renderSystem->createContainer();
    base::Owned<core::iDisplayObject> last = renderSystem->createContainer();
    row->add(first.get());
    red->addToContainer(row.get());
    row->add(last.get());
    red->addToContainer(row.get());  // already there: stays in its place
    ASSERT_EQ(core::nodeOf(row)->numChildren(), 3u);
    EXPECT_EQ(core::nodeOf(row)->childAt(1), core::nodeOf(red));
    row->add(red.get(), 0);  // a plain add moves it to the bottom
    EXPECT_EQ(core::nodeOf(row)->childAt(0), core::nodeOf(red));
    red->addToContainer(ui);  // leaves the row first
    EXPECT_EQ(core::nodeOf(row)->numChildren(), 2u);
    EXPECT_EQ(core::nodeOf(red)->parent(), core::nodeOf(ui));

    // A second destroy and a texture change after it must both be silent; the single log line
    // counted below is the one about the missing texture.
    red->destroy();
    red->destroy();
    red->setTexture("blue");
    EXPECT_EQ(core::nodeOf(ui)->numChildren(), 0u);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(GpuObjectsTest, ADownloadedPictureBelongsToItsSpriteAlone) {
    base::Owned<core::iSprite> friendPicture = renderSystem->createSprite();
    friendPicture->initialize(std::nullopt);
    friendPicture->setTextureDirect(nullptr);  // ignored
    // The test keeps its own pointer to the texture, so it can still ask for the flags after the
    // sprite has disposed of it.
    ostrel::TexturePtr picture = textures().makeFromBitmap("friend_17.png", solid(50, 50, {9, 9, 9, 255}));
    friendPicture->setTextureDirect(picture);
    EXPECT_EQ(friendPicture->width(), 50);
    friendPicture->setPreMultiplied(true);
    EXPECT_TRUE(picture->premultiplied());
    // Disposing does more than clear the sprite: the name leaves the registry and the texture is
    // marked released, although the test still holds a pointer to it.
    friendPicture->disposeTexture();
    EXPECT_EQ(friendPicture->width(), 0);
    EXPECT_FALSE(textures().has("friend_17.png"));
    EXPECT_TRUE(picture->released());
    // Atlas regions are shared: a sprite that leaves one keeps it registered.
    friendPicture->setTexture("red");
    friendPicture->destroy();
    EXPECT_TRUE(textures().has("red"));
}

TEST_F(GpuObjectsTest, ATextNeverReportsTheOutOfItsPointer) {
    base::Owned<core::iText> text = renderSystem->createText("marvin_bold");
    // Two calls return two different signals, so a listener added through one call is not on the
    // signal that the next call returns.
    EXPECT_NE(text->signalOnMouseOut(), text->signalOnMouseOut());
    EXPECT_EQ(text->rotation(), 0);
    text->setRotation(1);
    EXPECT_EQ(text->rotation(), 0);
    EXPECT_EQ(text->hAlignTypeCenter(), 1);
    EXPECT_EQ(text->hAlignTypeRight(), 2);
    text->setText("A");
    // A letter advances 5 font units and is 4 high, so at scale 4 the text spans 200 to 220 across
    // and 100 to 116 down from its origin. The tap at (205, 105) falls inside.
    text->setScaleX(4);
    text->setScaleY(4);
    text->setPosition(200, 100);
    text->setMouseEnabled(true);
    renderer->uiContainer()->add(text.get());
    text->signalOnMouseDown()->add(
        this, [this](const core::MouseEvent& p_e) { heard.push_back(fmt::format("down {} {}", p_e.x, p_e.y)); });
    text->signalOnMouseClick()->add(this, [this, &text](const core::MouseEvent& p_e) {
        heard.push_back(p_e.object == text.get() ? "click" : "wrong");
    });
    device->tap(205, 105);
    device->runFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down 205 105", "click"}));
}

TEST_F(GpuObjectsTest, TheUpdateSignalRunsEachTickUntilTheSystemGoes) {
    struct Listener : base::Object {
        int always = 0, once = 0;
        void onAlways(int p_ms) { always += p_ms; }
        void onOnce(int p_ms) { once += p_ms; }
    } listener;
    renderSystem->addToUpdate(&listener, &Listener::onAlways);
    renderSystem->addToUpdate(&listener, &Listener::onOnce, true);
    // The first tick reaches both listeners and uses up the one added with true. The second
    // reaches only the lasting one, which gives 16 + 17 = 33 against 16.
    renderSystem->update(16);
    renderSystem->update(17);
    EXPECT_EQ(listener.always, 33);
    EXPECT_EQ(listener.once, 16);
    renderSystem->removeFromUpdate(&listener, &Listener::onAlways);
    renderSystem->update(5);
    EXPECT_EQ(listener.always, 33);
    // The listener is added again so that destroy alone can be what silences it: the total must
    // stay at 33 through the update that follows.
    renderSystem->addToUpdate(&listener, &Listener::onAlways);
    renderSystem->destroy();
    EXPECT_EQ(renderSystem->signalUpdate(), nullptr);
    renderSystem->update(5);
    // With the signal gone, adding a listener must be as harmless as updating.
    renderSystem->addToUpdate(&listener, &Listener::onOnce, true);
    EXPECT_EQ(listener.always, 33);
}

TEST(GpuRenderSystemTest, ClipsOfTheGpuBackendAdvanceByTheFrameTime) {
    // The flag is static and may already be true from an earlier test, so it is cleared first;
    // only then does the check prove that constructing the system sets it.
    clip::GClipConfig::useExactTime = false;
    const base::Owned<core::RenderSystem> system = base::makeOwned<core::RenderSystem>();
    EXPECT_TRUE(clip::GClipConfig::useExactTime);
}

}  // namespace
}  // namespace rendertest
