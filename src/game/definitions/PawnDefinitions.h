// The pawns of the "army" file (tile colours, pill, reward and box tiles) or of
// the "enemy" file (germs), found by id. Lookups of ids that name nothing are
// quiet: the board asks for pawn ids freely.
#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/definitions/AssetDefinitions.h"
#include "game/definitions/BoxDefinitions.h"
#include "game/definitions/PawnDefinition.h"
#include "game/definitions/RewardDefinitions.h"

namespace game {

class PawnDefinitions {
public:
    static constexpr const char* TYPE_ENEMY = "enemy";

    // A forced type of "" takes each pawn's type from its own element.
    void init(const pugi::xml_node& p_root, const RewardDefinitions& p_rewards, const BoxDefinitions& p_boxes,
              const AssetDefinitions& p_assets, const std::string& p_forcedType = "");
    // Reads every actor again into the record of the same id; adds none.
    void reInit(const pugi::xml_node& p_root, const AssetDefinitions& p_assets);
    // Appends one `actor` element per record, in order.
    void save(pugi::xml_node& p_list) const;
    void destroy();

    // The first pawn of that id, or nothing.
    std::shared_ptr<PawnDefinition> getDefinition(int p_id) const;
    const std::vector<std::shared_ptr<PawnDefinition>>& definitions() const { return m_definitions; }

private:
    void parse(PawnDefinition& p_pawn, const pugi::xml_node& p_actor, const AssetDefinitions& p_assets) const;

    std::vector<std::shared_ptr<PawnDefinition>> m_definitions;
    const RewardDefinitions* m_rewards = nullptr;
    const BoxDefinitions* m_boxes = nullptr;
    std::string m_forcedType;
};

}  // namespace game
