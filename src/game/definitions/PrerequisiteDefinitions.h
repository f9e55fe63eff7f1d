// The level conditions of the "prerequisites" file, in file order.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/PrerequisiteDefinition.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/hero/DoctorDefinitions.h"

namespace game {

class PrerequisiteDefinitions : public TypedDefinitions<PrerequisiteDefinition> {
public:
    void init(const pugi::xml_node& p_root, const DoctorDefinitions& p_doctors);
};

}  // namespace game
