/*
 * Checks the fades of the layers' black overlay and the swap of the two unit layers, using a
 * recording renderer and a screen of fixed size. Fades advance only when a test steps them, so
 * alpha and visibility can be read at chosen moments.
 */
#include <gtest/gtest.h>

#include "../grid/RecordingRender.h"
#include "game/GraphicContainers.h"
#include "game/grid/Grid.h"

namespace {

class Screen : public core::iScreen {
public:
    int displaySize() const override { return 5; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return 480; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    // 86, the height by which the game area exceeds the app area.
    int gameOffsetY() const override { return 566 - 480; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }
};

class GraphicContainersTest : public ::testing::Test {
protected:
    void SetUp() override {
        layers = base::makeOwned<game::GraphicContainers>(render, nullptr, nullptr);
        layers->initialize(screen);
    }
    void TearDown() override {
        // Released and collected while the renderer and the screen, members of the fixture, still
        // exist.
        layers = nullptr;
        base::Reaper::collect();
    }
    // Steps the layers' own fades.
    void update(int p_milliseconds) {
        // Rounds up to whole steps: 100 gives six steps of 17, or 102 ms.
        for (int done = 0; done < p_milliseconds; done += 17) layers->onUpdate(17);
    }

    Screen screen;
    gridtest::RecordingRenderSystem render;
    base::Owned<game::GraphicContainers> layers;
};

TEST_F(GraphicContainersTest, TheOverlayFadesInOnceAndAShowDuringItsFadeOutLeavesItHidden) {
    core::iSprite& overlay = *layers->overlay();
    EXPECT_FALSE(overlay.visible());
    layers->showBlack();
    update(100);
    layers->showBlack();
    update(300);
    EXPECT_TRUE(overlay.visible());
    EXPECT_DOUBLE_EQ(overlay.alpha(), 1);
    layers->hideBlack();
    update(100);
    // Arrives about 102 ms into the fade out, which must still run to its end; this show is
    // dropped and not queued.
    layers->showBlack();
    update(400);
    EXPECT_FALSE(overlay.visible());
    // Hidden, it shows again from nothing.
    layers->showBlack();
    EXPECT_TRUE(overlay.visible());
    EXPECT_DOUBLE_EQ(overlay.alpha(), 0);
}

TEST_F(GraphicContainersTest, EachWaveSwitchMakesTheOtherUnitsLayerCurrentAndSmall) {
    core::iDisplayObject* first = layers->containerActors;
    layers->toggleContainers(160, 200);
    ASSERT_NE(layers->containerActors, first);
    EXPECT_EQ(layers->containerActors, layers->unitsLayer2());
    EXPECT_DOUBLE_EQ(layers->containerActors->scaleX(), 0.1);
    // Comes to 180: at scale 0.1 the point 200 lands on 20 + 180, so it stays where it was.
    EXPECT_DOUBLE_EQ(layers->containerActors->y(), -(200 * 0.1 - 200));
    layers->toggleContainers(160, 200);
    EXPECT_EQ(layers->containerActors, first);
    // Comes to 164: 144 would keep the point 160 in place at scale 0.1, and the 20 shifts it to
    // the right.
    EXPECT_DOUBLE_EQ(first->x(), -(320 * 0.1 - 320) / 2 + 20);
}

}  // namespace
