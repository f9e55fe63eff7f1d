/*
 * Rebuilds the card sets from the XML tree, with picture and completion rewards. The asset and
 * reward catalogues must be filled first.
 */
#include "game/definitions/cards/CardSetDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void CardSetDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets,
                              const RewardDefinitions& p_rewards) {
    using xmlread::childInt;
    clear();
    for (const pugi::xml_node node : p_root.child("card_sets").children("card_set")) {
        auto set = std::make_shared<CardSetDefinition>();
        set->setId_def(base::xml::integer(node, "id"));
        set->asset = p_assets.get(childInt(node, "asset"));
        set->name = xmlread::childText(node, "name");
        set->id_disease = childInt(node, "id_disease");
        // Kept as a plain number; CardQueries::getAllByCategory matches on it, so a set with an
        // unknown category is still stored.
        set->id_card_category = childInt(node, "id_card_category");
        set->rewards = LevelRewardDefinition::readAll(node.child("rewards"), p_rewards);
        append(std::move(set));
    }
}

}  // namespace game
