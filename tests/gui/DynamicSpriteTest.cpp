// Pictures loaded on demand: when containers build, in which order an owner
// hears the loader, and what a sprite reports before its picture is in.
#include "gui/components/DynamicSprite.h"

#include <gtest/gtest.h>

#include "GuiFixture.h"

namespace guitest {
namespace {

// Counts how often it builds. With p_early it builds from its own constructor body: by then this
// class's override is the one a virtual call reaches, and built already holds its 0, so the count
// of 1 is kept.
class Counting : public gui::DynamicContainer {
public:
    explicit Counting(core::iGuiModules* p_modules, bool p_early = false) : DynamicContainer(p_modules) {
        if (p_early) doHandleOnLoaded();
    }
    int built = 0;

protected:
    void handleOnLoaded() override { ++built; }
};

class DynamicSpriteTest : public GuiFixture {
public:
    void onAllLoaded() { measured = sprite->width(); }

protected:
    void TearDown() override {
        // The sprite was made over the bag, so it goes before the fixture takes its own things
        // down.
        sprite = nullptr;
        GuiFixture::TearDown();
    }
    static constexpr const char* PATH = "exports/DYNAMIC/tablet/part";
    base::Owned<gui::DynamicSprite> sprite;
    // No width is negative, so a measured 0 proves that onAllLoaded ran and read 0.
    double measured = -1;
};

TEST_F(DynamicSpriteTest, AContainerBuildsOnceAtTheNextAllLoaded) {
    auto waiting = base::makeOwned<Counting>(bag.get());
    auto early = base::makeOwned<Counting>(bag.get(), true);
    EXPECT_EQ(waiting->built, 0);
    EXPECT_EQ(early->built, 1);
    core::GfxLoader::start();  // nothing queued: the notification comes at once
    EXPECT_EQ(waiting->built, 1);
    EXPECT_EQ(early->built, 1);
    core::GfxLoader::start();
    EXPECT_EQ(waiting->built, 1);

    auto gone = base::makeOwned<Counting>(bag.get());
    gone = nullptr;
    core::GfxLoader::start();  // a destroyed container builds nothing
    // Two containers are still alive here, yet none listens: a built one has left the signal, and
    // so has the destroyed one.
    EXPECT_EQ(core::GfxLoader::signalOnAllLoaded().numListeners(), 0u);
}

TEST_F(DynamicSpriteTest, AnOwnerListeningFirstMeasuresTheLoadedPicture) {
    install(PATH);
    // Registered before the sprite exists, the owner still measures the real width. The next test
    // swaps these two steps and reads 0, so the order of registering decides the result.
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &DynamicSpriteTest::onAllLoaded);
    sprite = base::makeOwned<gui::DynamicSprite>(bag.get(), "tablet/part");
    core::GfxLoader::start();
    EXPECT_TRUE(sprite->loaded());
    EXPECT_GT(measured, 0);
    EXPECT_EQ(measured, sprite->getSprite()->width());
    EXPECT_NE(core::GfxLoader::getTexture(PATH), nullptr);
    sprite = nullptr;  // disposes the shared texture
}

TEST_F(DynamicSpriteTest, AnOwnerListeningAfterReadsZeroWithAWarning) {
    install(PATH);
    sprite = base::makeOwned<gui::DynamicSprite>(bag.get(), "tablet/part");
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &DynamicSpriteTest::onAllLoaded);
    core::GfxLoader::start();
    EXPECT_EQ(measured, 0);
    EXPECT_EQ(log.count("[WARNING] Trying to read property width of unloaded DynamicSprite!"), 1);
}

}  // namespace
}  // namespace guitest
