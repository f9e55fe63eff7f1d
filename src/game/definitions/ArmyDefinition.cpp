/*
 * Builds one colour entry from a level's XML and links it to its pawn in the given catalogue.
 */
#include "game/definitions/ArmyDefinition.h"

#include "base/Xml.h"
#include "game/definitions/PawnDefinitions.h"

namespace game {

std::shared_ptr<ArmyDefinition> ArmyDefinition::read(const pugi::xml_node& p_unit, const PawnDefinitions& p_army) {
    auto army = std::make_shared<ArmyDefinition>();
    // The entry takes the pawn's id as its own, and it must be set before the lookup below reads
    // it back.
    army->setId_def(base::xml::integer(p_unit, "id_pawn"));
    army->unit = p_army.getDefinition(army->id_def());
    army->probability = base::xml::integer(p_unit, "probability");
    army->max = base::xml::integer(p_unit, "max");
    army->total = base::xml::integer(p_unit, "total");
    return army;
}

}  // namespace game
