// A level button of a disease's map room, in map units.
#pragma once

namespace game {

struct DiseaseButtonDefinition {
    int id = 0;  // the level id
    int x = 0;
    int y = 0;
};

}  // namespace game
