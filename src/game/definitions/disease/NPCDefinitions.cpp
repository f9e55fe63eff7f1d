/*
 * Builds the patient catalogue from the "npc" elements, one definition each in file order; a root
 * without "npcs" leaves it empty.
 */
#include "game/definitions/disease/NPCDefinitions.h"

#include "base/Xml.h"

namespace game {

void NPCDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& /*p_assets*/) {
    using base::xml::text;
    // Emptied first, so that a repeated init does not pile new patients onto the old ones.
    clear();
    for (const pugi::xml_node node : p_root.child("npcs").children("npc")) {
        auto npc = std::make_shared<NPCDefinition>();
        npc->setId_def(base::xml::integer(node, "id"));
        npc->name = text(node, "name");
        npc->level = base::xml::integer(node, "level");
        npc->animation = text(node, "animation");
        npc->reason = text(node, "reason");
        npc->screenshot = text(node, "screenshot");
        append(std::move(npc));
    }
}

}  // namespace game
