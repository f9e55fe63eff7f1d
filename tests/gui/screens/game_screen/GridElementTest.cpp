// The board art: the disease's mesh scaled to the art size, its top border, the
// row of strips and the durable decorations in three margin columns each side.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base/Random.h"
#include "gui/GuiFixture.h"
#include "gui/screens/game_screen/GridElement.h"

namespace guitest {
namespace {

constexpr double ART_WIDTH = 1144;
constexpr double ART_HEIGHT = 616;

class GridElementTest : public GuiFixture {
protected:
    void SetUp() override {
        GuiFixture::SetUp();
        if (IsSkipped()) return;
        addPicture("SS_Gr_Background_Tactical_Mesh_2.png", 572, 308, {40, 40, 60, 255});
        addPicture("SS_Gr_Background_Tactical_Mesh_3.png", 40, 286, {90, 90, 120, 255});
        addPicture("SS_Gr_Background_Tactical_Mesh_1.png", 70, 616, {60, 60, 90, 255});
        // The three durable variants differ in width, so a sprite tells which it shows.
        for (int n = 1; n <= 3; ++n) {
            addPicture("SS_Gr_Obstacle_Big_Durable_" + std::to_string(n) + ".png", 100 + 10 * n, 100,
                       {120, 80, 40, 255});
        }
    }
    void TearDown() override {
        art = nullptr;
        GuiFixture::TearDown();
    }
    gui::GridElement& build(int p_disease) {
        art = base::makeOwned<gui::GridElement>(p_disease, bag.get(), ART_WIDTH, ART_HEIGHT);
        art->init();
        return *art;
    }
    std::vector<int> decorationWidths() const {
        std::vector<int> widths;
        for (const auto& block : art->decorations()) widths.push_back(block->width());
        return widths;
    }
    base::Owned<gui::GridElement> art;
};

TEST_F(GridElementTest, TheMeshFillsTheArtAndTheStripsAndMarginsSitOnOneGrid) {
    gui::GridElement& built = build(1);
    EXPECT_EQ(built.background()->width(), ART_WIDTH);
    EXPECT_EQ(built.background()->height(), ART_HEIGHT);

    // Thirteen strips, 1.25 wide and half the mesh's height / 0.8, centred on 0.
    ASSERT_EQ(built.strips().size(), 13u);
    const double stripWidth = built.strips().front()->width();
    EXPECT_EQ(stripWidth, 87);  // 70 x 1.25, whole units
    std::multiset<double> xs;
    for (const auto& strip : built.strips()) {
        EXPECT_DOUBLE_EQ(strip->scaleY(), 2.0 / 2 / 0.8);
        EXPECT_EQ(strip->y(), 0);
        xs.insert(strip->x());
    }
    for (int i = -6; i <= 6; ++i) EXPECT_EQ(xs.count(i * stripWidth), 1u) << i;

    // 7 rows of 3 columns each side, never over the board's 7 columns.
    ASSERT_EQ(built.decorations().size(), 42u);
    const double q = built.strips().front()->scaleY() * 0.75;
    for (const auto& block : built.decorations()) {
        const int column = static_cast<int>(block->x()) / 87;
        EXPECT_TRUE(column <= -4 || column >= 4) << block->x();
        EXPECT_LE(std::abs(column), 6);
        EXPECT_DOUBLE_EQ(block->scaleX(), q);
        const double row = (block->y() + 2) / 88;
        EXPECT_DOUBLE_EQ(row, std::round(row));
        EXPECT_LE(std::abs(row), 3);
    }
}

TEST_F(GridElementTest, TheBorderRunsAlongTheTopEdgeInTwoMirroredHalves) {
    const auto& halves = build(1).border();
    ASSERT_EQ(halves.size(), 2u);
    // Turned a quarter, the 286-high strip is scaled to half the art's width.
    const double k = (ART_WIDTH / 2) / 286;
    const double y = -ART_HEIGHT / 2 - (40 * k) / 2 + 1;
    EXPECT_DOUBLE_EQ(halves[0]->rotation(), -1.57);
    EXPECT_DOUBLE_EQ(halves[0]->scaleY(), k);
    EXPECT_DOUBLE_EQ(halves[0]->x(), -ART_WIDTH / 2 + 286 * k / 2);
    EXPECT_DOUBLE_EQ(halves[0]->y(), y);
    EXPECT_DOUBLE_EQ(halves[1]->scaleY(), -k);
    EXPECT_DOUBLE_EQ(halves[1]->x(), ART_WIDTH / 2 - 286 * k / 2 - 1);
    EXPECT_DOUBLE_EQ(halves[1]->y(), y);
}

TEST_F(GridElementTest, TwoBuildsShareTheMeshButDrawTheirOwnDecorations) {
    base::Random::shared().seed(7);
    build(1);
    const std::vector<int> first = decorationWidths();
    const double meshScale = art->background()->scaleX();
    build(1);
    EXPECT_EQ(art->background()->scaleX(), meshScale);
    EXPECT_NE(decorationWidths(), first);
    // Every variant 1 to 3 comes up.
    const std::set<int> variants(first.begin(), first.end());
    EXPECT_EQ(variants.size(), 3u);
}

TEST_F(GridElementTest, EachDiseaseHasItsPrefixAndAnUnknownOneDrawsNothing) {
    EXPECT_EQ(gui::GridElement::prefix(1), "SS");
    EXPECT_EQ(gui::GridElement::prefix(2), "WW");
    EXPECT_EQ(gui::GridElement::prefix(3), "DM");
    EXPECT_EQ(gui::GridElement::prefix(4), "BB");
    EXPECT_EQ(gui::GridElement::prefix(5), "");
    gui::GridElement& unknown = build(5);
    EXPECT_EQ(unknown.background()->width(), 0);
    for (const auto& block : unknown.decorations()) EXPECT_EQ(block->width(), 0);
}

}  // namespace
}  // namespace guitest
