// A patient's info button on a disease's map room.
#pragma once

#include <memory>

#include "game/definitions/disease/NPCDefinition.h"

namespace game {

class DiseaseDefinition;

struct DiseaseInfoButtonDefinition {
    int id = 0;
    int x = 0;
    int y = 0;
    int id_npc = 0;
    std::shared_ptr<NPCDefinition> npc;
    // The disease that owns the button.
    const DiseaseDefinition* disease = nullptr;
};

}  // namespace game
