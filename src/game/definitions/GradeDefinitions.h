// The box grades of the "box_grades" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/GradeDefinition.h"
#include "game/definitions/TypedDefinitions.h"

namespace game {

class GradeDefinitions : public TypedDefinitions<GradeDefinition> {
public:
    void init(const pugi::xml_node& p_root);
};

}  // namespace game
