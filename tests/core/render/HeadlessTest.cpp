// The headless backend of solver runs: everything is accepted, nothing is kept,
// nothing is drawn and nothing ever calls back.
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "core/render/dummy/DummyRenderSystem.h"
#include "core/render/ostrel/NodeHandle.h"

namespace rendertest {
namespace {

// Its address and hear() are what the tests register wherever the backend takes a listener, so one
// counter covers every subscription made with it and a single stray call shows up in calls.
struct Witness : base::Object {
    int calls = 0;
    void hear() { ++calls; }
};

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { system->init(); }
    // The system is let go first, so that the collection behind it runs when the fixture no longer
    // owns it.
    void TearDown() override {
        system = nullptr;
        base::Reaper::collect();
    }
    LogCapture log;
    base::Owned<core::DummyRenderSystem> system = base::makeOwned<core::DummyRenderSystem>();
    Witness witness;
};

TEST_F(HeadlessTest, DisplayObjectsKeepNothingAndNeverSignal) {
    base::Owned<core::iDisplayObject> container = system->createContainer();
    base::Owned<core::iSprite> sprite = system->createSprite();
    base::Owned<core::iAnimation> animation = system->createAnimation();
    base::Owned<core::iPuppet> puppet = system->createPuppet();
    // Going through the base interface lets one loop put the same demands on all four kinds. The
    // container is itself in the list, so on the first pass it is added to itself, and that too
    // must pass without effect.
    for (core::iDisplayObject* object :
         std::vector<core::iDisplayObject*>{container.get(), sprite.get(), animation.get(), puppet.get()}) {
        object->setScaleX(2);
        object->setVisible(true);
        object->setPosition(5, 6);
        object->setAlpha(1);
        object->add(container.get());
        object->setMouseEnabled(true);
        // The setters above were given values that differ from what is expected here, so a backend
        // that stored any of them would fail: scale 2 must read back as 0, and visible true as
        // false.
        EXPECT_EQ(object->scaleX(), 0);
        EXPECT_FALSE(object->visible());
        EXPECT_EQ(object->x(), 0);
        EXPECT_EQ(object->alpha(), 0);
        EXPECT_EQ(core::nodeOf(object), nullptr);
        for (core::MouseSignal* signal : {object->signalOnMouseDown(), object->signalOnMouseClick(),
                                          object->signalOnMouseUp(), object->signalOnMouseOut()}) {
            // A missing signal has to stop the test, because the next line goes through the
            // pointer.
            ASSERT_NE(signal, nullptr);
            signal->add(&witness, &Witness::hear);
        }
    }
    sprite->initialize("no such texture");  // nothing is looked up, nothing reported
    sprite->setCustomData(7);
    EXPECT_FALSE(sprite->customData().has_value());
    EXPECT_EQ(sprite->width(), 0);
    EXPECT_EQ(sprite->red(), 0);
    animation->setFrames({"a", "b"});
    animation->gotoAndPlay(1);
    container->destroy();
    container->destroy();  // harmless, as is every use afterwards
    container->setX(3);
    // By now the witness listens on sixteen signals, four for each of the four objects, and the
    // objects have been changed, played and destroyed.
    EXPECT_EQ(witness.calls, 0);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(HeadlessTest, ClipsNeverEndAndReadEmpty) {
    base::Owned<core::iPuppet> puppet = system->createPuppet();
    puppet->loadEmbedded("IntroScreen", "atlas", "png", std::string("{}"));
    puppet->addOnEndCallback(&witness, [this](core::iPuppet&) { witness.hear(); });
    puppet->setState("IntroScreen", false);
    puppet->playAnimation();
    // One very large step and then a replay give a clip that really ran the chance to reach its
    // end and call back.
    puppet->update(100000);
    puppet->replay();
    EXPECT_EQ(witness.calls, 0);
    EXPECT_EQ(puppet->state(), "");
    EXPECT_TRUE(puppet->getAllSymbols().empty());
    EXPECT_EQ(puppet->getSymbolByName("glow_1"), nullptr);
    EXPECT_FALSE(puppet->getPivot(0));
    puppet->setBasicScaleX(2);
    EXPECT_EQ(puppet->basicScaleX(), 0);
}

TEST_F(HeadlessTest, TheFactoryMakesNoTextsOrEmittersAndNeverUpdates) {
    // Neither a text nor a loader is made, so code running on this backend has to check both
    // results before using them.
    EXPECT_FALSE(system->createText("marvin_bold"));
    EXPECT_EQ(system->createAssetsLoader(), nullptr);
    ASSERT_NE(system->signalUpdate(), nullptr);
    system->signalUpdate()->add(&witness, &Witness::hear);
    system->addToUpdate(&witness, &Witness::hear, true);
    Witness other;
    // This witness lives on the stack of the test while the system lasts until TearDown, which is
    // why it is taken off the update list again below.
    system->addToUpdate(&other, &Witness::hear);
    for (int tick = 0; tick < 100; ++tick) system->update(16);
    EXPECT_EQ(witness.calls + other.calls, 0);
    system->removeFromUpdate(&other, &Witness::hear);
    system->destroy();
    // The update signal is still handed out after destroy(), so late subscribers get a usable
    // pointer.
    EXPECT_NE(system->signalUpdate(), nullptr);
}

}  // namespace
}  // namespace rendertest
