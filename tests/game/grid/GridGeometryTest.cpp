// Where the board stands on screens of different shapes and sizes.
#include <gtest/gtest.h>

#include "core/render/iScreen.h"
#include "game/grid/Grid.h"

namespace {

class FixedScreen : public core::iScreen {
public:
    FixedScreen(int p_appHeight, int p_inches) : m_appHeight(p_appHeight), m_inches(p_inches) {}
    int displaySize() const override { return m_inches; }
    int appWidth() const override { return 320; }
    int appHeight() const override { return m_appHeight; }
    double appScale() const override { return 1; }
    double assetsScale() const override { return 0.5; }
    double guiScale() const override { return 1; }
    double transformScale() const override { return 1; }
    int gameOffsetY() const override { return 566 - m_appHeight; }
    int gameWidth() const override { return 320; }
    int gameHeight() const override { return 566; }

private:
    int m_appHeight;
    int m_inches;
};

TEST(GridGeometryTest, TheBoardFillsItsShareOfTheScreenAndStandsOnTheGameAreasBottom) {
    struct Case {
        int appHeight;
        int inches;
        int tileSize;
        double gridScale;
        int offsetX;
        int offsetY;
    };
    const Case cases[] = {
        {568, 5, 41, 0.8875, 37, 299},    // a phone: half the height
        {568, 4, 46, 1, 22, 267},         // a small phone: the whole width
        {427, 10, 31, 0.66875, 67, 364},  // a tablet
        {1000, 6, 46, 1, 22, 267},        // very tall: never wider than the screen
    };
    for (const Case& screen : cases) {
        game::Grid::onResize(FixedScreen(screen.appHeight, screen.inches));
        EXPECT_EQ(game::Grid::tileSize, screen.tileSize) << screen.appHeight;
        EXPECT_DOUBLE_EQ(game::Grid::gridScale, screen.gridScale) << screen.appHeight;
        EXPECT_EQ(game::Grid::gridOffsetX, screen.offsetX) << screen.appHeight;
        EXPECT_EQ(game::Grid::gridOffsetY, screen.offsetY) << screen.appHeight;
        // Column 3 is centred, and the bottom row's lower edge is the game area's.
        EXPECT_NEAR(game::Grid::cellX(3), 160, 1) << screen.appHeight;
        EXPECT_NEAR(game::Grid::cellY(6) + game::Grid::tileSize / 2.0, 566, 1) << screen.appHeight;
        EXPECT_LE(game::Grid::tileSize * 7, 322);
    }
    game::Grid::resetLayout();
}

}  // namespace
