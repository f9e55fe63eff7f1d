// One colour of a level's colour list: its pawn and how much of it the board
// may draw.
#pragma once

#include <memory>
#include <pugixml.hpp>

#include "core/definitions/Definition.h"
#include "game/definitions/PawnDefinition.h"

namespace game {

class PawnDefinitions;

class ArmyDefinition : public core::Definition {
public:
    std::shared_ptr<PawnDefinition> unit;
    // Most tiles of the colour on the board at once, and over the whole level.
    int max = 0;
    int total = 0;
    // The colour's weight when new tiles are drawn.
    int probability = 0;

    // From a level's `unit` element.
    static std::shared_ptr<ArmyDefinition> read(const pugi::xml_node& p_unit, const PawnDefinitions& p_army);
};

}  // namespace game
