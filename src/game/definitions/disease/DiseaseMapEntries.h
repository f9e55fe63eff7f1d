// The entries of a disease's map room: level buttons, patient info buttons and
// the pictures and clips that furnish it.
#pragma once

#include <memory>
#include <string>

#include "game/definitions/AssetDefinition.h"
#include "game/definitions/disease/NPCDefinition.h"

namespace game {

class DiseaseDefinition;

// A level button, in map units.
struct DiseaseButtonDefinition {
    int id = 0;  // the level id
    int x = 0;
    int y = 0;
};

// A patient's info button.
struct DiseaseInfoButtonDefinition {
    int id = 0;
    int x = 0;
    int y = 0;
    int id_npc = 0;
    std::shared_ptr<NPCDefinition> npc;
    // The disease that owns the button.
    const DiseaseDefinition* disease = nullptr;
};

// A picture ("sprite") or clip ("puppet") of the room; "next" and "prev"
// actions make a clip a door to the neighbouring disease.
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
