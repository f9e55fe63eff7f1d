// The diseases of the "diseases" file: the map's chapters, found by id or by a
// level they own.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/RewardDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/disease/DiseaseDefinition.h"
#include "game/definitions/disease/NPCDefinitions.h"

namespace game {

class DiseaseDefinitions : public TypedDefinitions<DiseaseDefinition> {
public:
    void init(const pugi::xml_node& p_root, const RewardDefinitions& p_rewards, const BoxDefinitions& p_boxes,
              const AssetDefinitions& p_assets, const NPCDefinitions& p_npcs);
    // The disease whose range holds the level. For the map, finishing disease 2
    // or 3 moves on to the next one; disease 1 and 4 stay put.
    std::shared_ptr<DiseaseDefinition> getDiseaseByLevel(int p_level, bool p_forMap) const;
};

}  // namespace game
