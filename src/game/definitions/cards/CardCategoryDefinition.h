// A category of card sets.
#pragma once

#include <string>

#include "core/definitions/Definition.h"

namespace game {

class CardCategoryDefinition : public core::Definition {
public:
    std::string name;
};

}  // namespace game
