/*
 * Fills the catalogue with one record for each grade element under grades, in file order.
 */
#include "game/definitions/GradeDefinitions.h"

#include "base/Xml.h"

namespace game {

void GradeDefinitions::init(const pugi::xml_node& p_root) {
    using base::xml::integer;
    // The old grades go first, so a repeated init() does not stack a second set on them.
    clear();
    for (const pugi::xml_node node : p_root.child("grades").children("grade")) {
        auto grade = std::make_shared<GradeDefinition>();
        grade->setId_def(integer(node, "id"));
        grade->win = integer(node, "win");
        grade->lost = integer(node, "lost");
        grade->gem = integer(node, "gem");
        grade->gold = integer(node, "gold");
        grade->chance = integer(node, "chance");
        grade->chance_wheel = integer(node, "chance_wheel");
        append(std::move(grade));
    }
}

}  // namespace game
