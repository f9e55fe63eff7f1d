// Each ward's room as a player sees it on a tall and on a narrow phone, at its
// first and at its last level: the room over the whole window, the menu bar's
// buttons and the level scrolled to drawn inside it. The pictures go to
// <build>/screenshots/map[_narrow]_<ward>_<end>.png, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "base/Tween.h"
#include "core/render/ostrel/NodeHandle.h"
#include "gui/GuiFixture.h"
#include "gui/screens/LevelButton.h"
#include "gui/screens/MapFixture.h"
#include "ostrel/Sprite.h"
#include "support/StageBounds.h"
#include "support/TallPhone.h"

namespace guitest {
namespace {

class MapPicturesTest : public support::OnTallPhone<MapFixture>, public ::testing::WithParamInterface<int> {
protected:
    // The picture shows the room, its buttons and the level scrolled to.
    void expectRoomWith(int p_level) {
        expectShows(*map, *map->mapContainer(), Face::Covers);
        const gui::LevelButton* button = map->levelButton(p_level);
        ASSERT_NE(button, nullptr) << p_level;
        EXPECT_TRUE(drawn(*button->container())) << "the button of level " << p_level;
    }
    // Every picture of the map is drawn at most at the size it is stored in,
    // so that none is blown up into a blur. The path's stones are the one
    // exception: the map's layout gives their scale, and their plain cream
    // disc is drawn a fifth bigger than its 64 pixels.
    void expectSharp(const ostrel::Node& p_node, const std::string& p_ward) {
        for (const auto& child : p_node.children()) expectSharp(*child, p_ward);
        if (!p_node.children().empty() || p_node.alpha() <= 0) return;
        for (const auto& component : p_node.components()) {
            const auto* sprite = dynamic_cast<const ostrel::Sprite*>(component.get());
            const std::optional<support::StageRect> box = support::stageBounds(p_node, true);
            if (sprite == nullptr || sprite->width() <= 0 || !box) continue;
            const std::string& id = sprite->texture()->id();
            if (id.ends_with(PATH_STONE)) continue;
            EXPECT_LE(box->width() / sprite->width(), 1.0) << p_ward << ": " << id << " is drawn enlarged";
        }
    }
    static constexpr const char* PATH_STONE = "Gr_Ui_kruh";

    // A player in the middle of the ward, at both ends of its room.
    void showWard(int p_disease, const std::string& p_prefix) {
        constexpr int FIRST_LEVELS[] = {1, 16, 36, 61, 91};
        makeMap(FIRST_LEVELS[p_disease - 1] + 2);
        build(p_disease);
        map->show(guiLayer());
        map->scrollToLevel(false, false, true, false);
        steps(40);
        base::TweenClock::shared().advance(1);
        savePicture(p_prefix + std::to_string(p_disease) + "_first");
        expectReadable(*map->container(), p_prefix + std::to_string(p_disease));
        expectSharp(*core::nodeOf(map->mapContainer()), p_prefix + std::to_string(p_disease));
        expectRoomWith(map->diseaseDefinition()->start_level);
        map->scrollToLevel(false, true, false, false);
        steps(40);
        savePicture(p_prefix + std::to_string(p_disease) + "_last");
        expectRoomWith(map->diseaseDefinition()->end_level);
        // The room fills the height and is wider than the screen.
        EXPECT_LT(map->mapStartX(), 0);
        EXPECT_EQ(map->mapHeight(), renderer->screen()->appHeight());
    }
};

TEST_P(MapPicturesTest, TheWardFromItsFirstToItsLastLevel) { showWard(GetParam(), "map_"); }

INSTANTIATE_TEST_SUITE_P(Wards, MapPicturesTest, ::testing::Values(1, 2, 3, 4, 5));

// 711 units high, where the room's height-fit factor is not exact.
using NarrowMapPicturesTest = OnANarrowPhone<MapPicturesTest>;

TEST_P(NarrowMapPicturesTest, TheWardFromItsFirstToItsLastLevel) {
    showWard(GetParam(), "map_narrow_");
    // 1650 room units at 711 / 675.
    if (GetParam() == 1) {
        EXPECT_EQ(map->mapWidth(), 1738);
    }
}

INSTANTIATE_TEST_SUITE_P(Wards, NarrowMapPicturesTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace guitest
