// Lays out one disease's room on the map: its furniture and patients, the two
// doors with the areas that take their taps, and the level buttons along the
// trail of dots. It builds for its map, which keeps and drives what was built.
#pragma once

namespace game {
struct DiseaseMapObjectDefinition;
}

namespace gui {

class iMapHost;

class MapRoomBuilder {
public:
    // In room units.
    static constexpr const char* DOT = "Gr_Ui_kruh.png";
    static constexpr double BASE_DOT_SCALE = 1.33;
    static constexpr double BASE_DOT_DROP = 20;
    static constexpr double PATH_DOT_SCALE = 0.532;
    static constexpr double PATH_DOT_DROP = 10;
    static constexpr const char* LOCK_FACE = "Gr_Ui_Map_Level_Lock.png";
    static constexpr double BUTTON_WIDTH = 79;
    static constexpr double BUTTON_HEIGHT = 62;
    static constexpr int CAPTION_OFFSET_X = -1;
    static constexpr int CAPTION_OFFSET_Y = -8;
    static constexpr double CAPTION_SIZE = 0.42;
    static constexpr double DOOR_HIT_WIDTH = 140;
    static constexpr double DOOR_HIT_HEIGHT = 420;
    static constexpr double DOOR_HIT_SHIFT = 20;
    static constexpr double DOOR_HIT_DROP = 10;
    static constexpr const char* DOOR_HIT_FACE = "img_black.png";

    explicit MapRoomBuilder(iMapHost& p_host) : m_host(p_host) {}

    // A sprite of furniture, or a patient or door clip.
    void createMapObject(const game::DiseaseMapObjectDefinition& p_object);
    void placeDoorAreas();
    void createLevelButtons();

private:
    iMapHost& m_host;
    // The next door's own shift of its tap area, which the previous door's follows.
    int m_doorOffsetX = 0;
};

}  // namespace gui
