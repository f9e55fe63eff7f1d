/*
 * Reads the old boxes from XML and turns each reward id into a resource through resourceOf, whose
 * 0 tells readAll to drop the reward.
 */
#include "game/boxes/OldBoxDefinition.h"

#include <pugixml.hpp>

#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/Debug.h"

namespace game {

int OldBoxDefinition::resourceOf(int p_oldRewardId) {
    switch (p_oldRewardId) {
        case 1:
        case 2: return 7;
        case 3:
        case 4: return 6;
        case 5:
        case 6: return 2;
        case 7: return 1;
        default: return 0;
    }
}

std::optional<std::vector<OldBoxDefinition>> OldBoxDefinition::readAll(std::string_view p_text) {
    pugi::xml_document document;
    // Only a failed parse gives nullopt; XML without the config or boxes element gives an empty
    // list, because pugixml lets a missing node be searched.
    if (!base::xml::parse(document, p_text).ok) return std::nullopt;
    std::vector<OldBoxDefinition> boxes;
    for (const pugi::xml_node node : document.child("config").child("boxes").children("box")) {
        OldBoxDefinition box;
        box.id = base::xml::integer(node, "id");
        box.grade = base::xml::integer(node, "box_grade");
        for (const pugi::xml_node reward : node.children("reward")) {
            const int id = base::xml::integer(reward, "id");
            const int resource = resourceOf(id);
            if (resource == 0) {
                core::Debug::warning("Unknown box reward definition id: " + std::to_string(id));
                // Drops this reward alone; its box is still listed, even if no reward is left.
                continue;
            }
            // The values follow the field order of Reward; the chance is the element's text, not
            // an attribute.
            box.rewards.push_back({id, base::xml::integer(reward, "cnt"), base::textToInt(reward.child_value()),
                                   resource});
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}

}  // namespace game
