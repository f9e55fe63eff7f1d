// The obstacle kinds of the "obstacles" file.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/obstacle/ObstacleDefinition.h"

namespace game {

class ObstacleDefinitions : public TypedDefinitions<ObstacleDefinition> {
public:
    void init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
    // Reads each kind again into the record of its id, appending the new ones.
    void reInit(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);

private:
    static void parse(ObstacleDefinition& p_obstacle, const pugi::xml_node& p_node, const AssetDefinitions& p_assets);
};

}  // namespace game
