/*
 * Rebuilds the boosts from the XML tree, joining each to its picture by id and to its type by
 * name.
 */
#include "game/definitions/boost/BoostDefinitions.h"

#include "base/Xml.h"

namespace game {

void BoostDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets,
                            const BoostTypeDefinitions& p_types) {
    clear();
    for (const pugi::xml_node node : p_root.child("boosts").children("boost")) {
        auto boost = std::make_shared<BoostDefinition>();
        boost->setId_def(base::xml::integer(node, "id"));
        // An unknown type name leaves this null; the boost is still appended, with maxLevel() and
        // every grade value 0.
        boost->typeDefinition = p_types.getDefinitionByType(base::xml::text(node, "type"));
        boost->id_pawn = base::xml::integer(node, "id_pawn");
        boost->asset = p_assets.get(base::xml::integer(node, "asset"));
        append(std::move(boost));
    }
}

}  // namespace game
