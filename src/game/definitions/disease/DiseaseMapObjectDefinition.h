// A picture ("sprite") or clip ("puppet") that furnishes a disease's map room;
// "next" and "prev" actions make a clip a door to the neighbouring disease.
#pragma once

#include <memory>
#include <string>

#include "game/definitions/AssetDefinition.h"

namespace game {

struct DiseaseMapObjectDefinition {
    std::string type;
    std::string action;
    // The clip's asset when the file gives an asset id...
    std::shared_ptr<AssetDefinition> asset;
    // ...else the picture name of a sprite.
    std::string assetName;
    int x = 0;
    int y = 0;
    int loop = 0;
    double scaleX = 0;
    double scaleY = 0;
    int offsetX = 0;
    std::string animation1;
    std::string animation2;
    int id_npc = 0;
};

}  // namespace game
