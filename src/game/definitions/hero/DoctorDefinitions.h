// The doctors of the "heroes" file with their boost slots.
#pragma once

#include <pugixml.hpp>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/PawnDefinitions.h"
#include "game/definitions/TypedDefinitions.h"
#include "game/definitions/boost/BoostDefinitions.h"
#include "game/definitions/hero/DoctorDefinition.h"

namespace game {

// Fills its typed list of doctors through init(), which also takes the boost, pawn and asset
// catalogues, so those have to exist beforehand.
class DoctorDefinitions : public TypedDefinitions<DoctorDefinition> {
public:
    void init(const pugi::xml_node& p_root, const BoostDefinitions& p_boosts, const PawnDefinitions& p_army,
              const AssetDefinitions& p_assets);
    // Narrows the container's size to int, so callers can compare it with int indexes.
    int getCount() const { return static_cast<int>(size()); }
};

}  // namespace game
