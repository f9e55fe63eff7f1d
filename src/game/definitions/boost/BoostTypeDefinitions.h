// The boost types and their grades, from the "boost_grades" file.
#pragma once

#include <pugixml.hpp>
#include <string>

#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/boost/BoostTypeDefinition.h"

namespace game {

class BoostTypeDefinitions : public TypedDefinitions<BoostTypeDefinition> {
public:
    void init(const pugi::xml_node& p_root);
    // The first type of that name, or nothing.
    std::shared_ptr<BoostTypeDefinition> getDefinitionByType(const std::string& p_type) const;
};

}  // namespace game
