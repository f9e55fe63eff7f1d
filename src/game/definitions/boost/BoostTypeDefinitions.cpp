/*
 * Rebuilds the boost types, each with its grades in file order, and finds them by name. Types get
 * no id here, so the name is their key.
 */
#include "game/definitions/boost/BoostTypeDefinitions.h"

#include "base/Xml.h"

namespace game {

void BoostTypeDefinitions::init(const pugi::xml_node& p_root) {
    clear();
    for (const pugi::xml_node node : p_root.child("boost_grades").children("boost_grade")) {
        auto type = std::make_shared<BoostTypeDefinition>();
        type->type = base::xml::text(node, "type");
        for (const pugi::xml_node grade : node.child("grades").children("grade")) {
            // The braces fill BoostGradeDefinition by position, so reordering its fields would
            // silently mix up the integers.
            type->grades.push_back({base::xml::integer(grade, "id"), base::xml::integer(grade, "power"),
                                    base::xml::integer(grade, "target_count"), base::xml::number(grade, "multiplier")});
        }
        append(std::move(type));
    }
}

std::shared_ptr<BoostTypeDefinition> BoostTypeDefinitions::getDefinitionByType(const std::string& p_type) const {
    // all() builds a new vector on each call, so keep the result rather than asking repeatedly.
    for (const auto& type : all()) {
        if (type->type == p_type) return type;
    }
    return nullptr;
}

}  // namespace game
