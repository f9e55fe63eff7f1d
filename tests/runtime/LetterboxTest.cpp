#include "runtime/desktop/Letterbox.h"

#include <gtest/gtest.h>

using runtime::desktop::Letterbox;

TEST(Letterbox, KeepsTheStagePortraitAndCentred) {
    struct Case {
        int drawableW, drawableH, windowW, windowH;
        int x, width, height;
    };
    const Case cases[] = {
        {459, 814, 459, 814, 0, 459, 814},      // the first window: the whole surface
        {918, 1628, 459, 814, 0, 918, 1628},    // the same on a HiDPI screen
        {1600, 900, 1600, 900, 546, 507, 900},  // landscape: bars left and right
        {400, 900, 400, 900, 0, 400, 900},      // taller than the game: all of it, still portrait
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::fit(c.drawableW, c.drawableH, c.windowW, c.windowH);
        EXPECT_EQ(box.x, c.x) << c.drawableW << "x" << c.drawableH;
        EXPECT_EQ(box.y, 0);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        EXPECT_LT(box.width, box.height);
    }
}

TEST(Letterbox, LaterWindowsKeepTheFirstStagesProportionWithBarsWhereTheyDiffer) {
    struct Case {
        int firstW, firstH;  // the window's first size
        int windowW, windowH;
        int x, y, width, height;
    };
    const Case cases[] = {
        {459, 814, 360, 800, 0, 81, 360, 638},    // narrower: bars above and below
        {459, 814, 1280, 720, 437, 0, 406, 720},  // landscape: bars beside
        {459, 814, 918, 1628, 0, 0, 918, 1628},   // twice the size: all of it
        {360, 800, 1280, 720, 478, 0, 324, 720},  // a taller first stage keeps its own shape
        {360, 800, 459, 814, 46, 0, 366, 814},
        {1600, 900, 360, 800, 0, 80, 360, 639},  // a landscape first window gave a 16:9 portrait stage
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.firstW << "x" << c.firstH << " to " << c.windowW << "x" << c.windowH);
        const Letterbox first = Letterbox::fit(c.firstW, c.firstH, c.firstW, c.firstH);
        const Letterbox box = first.refit(c.windowW, c.windowH, c.windowW, c.windowH);
        EXPECT_EQ(box.x, c.x);
        EXPECT_EQ(box.y, c.y);
        EXPECT_EQ(box.width, c.width);
        EXPECT_EQ(box.height, c.height);
        // The stage at the window's bottom-left, for GL, and the pointer mapped into it.
        EXPECT_EQ(box.glOffsetY(), c.windowH - c.y - c.height);
        EXPECT_DOUBLE_EQ(box.toStageY(c.y), 0.0);
    }
}

TEST(Letterbox, MapsWindowPointsToStagePixels) {
    // A HiDPI landscape window: 800 x 450 points, 1600 x 900 pixels.
    const Letterbox box = Letterbox::fit(1600, 900, 800, 450);
    ASSERT_DOUBLE_EQ(box.pixelsPerPoint, 2.0);
    EXPECT_DOUBLE_EQ(box.toStageX(273), 0.0);  // the stage's left edge, 546 pixels in
    EXPECT_DOUBLE_EQ(box.toStageY(225), 450.0);
    EXPECT_DOUBLE_EQ(box.toStageX(400), 254.0);
    EXPECT_TRUE(box.contains(box.toStageX(400), box.toStageY(10)));
    EXPECT_FALSE(box.contains(box.toStageX(100), box.toStageY(10)));  // over the left bar
    EXPECT_FALSE(box.contains(box.toStageX(700), box.toStageY(10)));  // over the right bar
    EXPECT_EQ(box.glOffsetY(), 0);
}

TEST(Letterbox, SurvivesAMinimisedWindow) {
    const Letterbox box = Letterbox::fit(0, 0, 0, 0);
    EXPECT_GE(box.width, 1);
    EXPECT_GE(box.height, 1);
}
