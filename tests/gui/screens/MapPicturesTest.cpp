// Each ward's room as a player sees it on a tall phone, at its first and at
// its last level. The pictures go to <build>/screenshots/map_<ward>_<end>.png,
// to be looked at.
#include <gtest/gtest.h>

#include "base/Tween.h"
#include "gui/screens/MapFixture.h"

namespace guitest {
namespace {

class MapPicturesTest : public MapFixture, public ::testing::WithParamInterface<int> {
protected:
    MapPicturesTest() {
        stageWidth = 459;
        stageHeight = 814;
    }
};

TEST_P(MapPicturesTest, TheWardFromItsFirstToItsLastLevel) {
    const int disease = GetParam();
    constexpr int FIRST_LEVELS[] = {1, 16, 36, 61};
    // A player in the middle of the ward.
    makeMap(FIRST_LEVELS[disease - 1] + 2);
    build(disease);
    map->show(guiLayer());
    map->scrollToLevel(false, false, true, false);
    steps(40);
    base::TweenClock::shared().advance(1);
    savePicture("map_" + std::to_string(disease) + "_first");
    map->scrollToLevel(false, true, false, false);
    steps(40);
    savePicture("map_" + std::to_string(disease) + "_last");
    // The room fills the height and is wider than the screen.
    EXPECT_LT(map->mapStartX(), 0);
    EXPECT_EQ(map->mapHeight(), renderer->screen()->appHeight());
}

INSTANTIATE_TEST_SUITE_P(Wards, MapPicturesTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace guitest
