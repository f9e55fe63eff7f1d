/*
 * Rebuilds the reward kinds from the XML tree, resolving both pictures in the asset catalogue,
 * which must therefore be filled first.
 */
#include "game/definitions/RewardDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void RewardDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    clear();
    for (const pugi::xml_node node : p_root.child("rewards").children("reward")) {
        auto reward = std::make_shared<RewardDefinition>();
        reward->setId_def(base::xml::integer(node, "id"));
        reward->name = xmlread::childText(node, "name");
        reward->m_asset = p_assets.get(xmlread::childInt(node, "asset"));
        // If the lookup finds nothing, icon_file() answers "" and icon_scale() 0.
        reward->icon = p_assets.get(xmlread::childInt(node, "icon"));
        append(std::move(reward));
    }
}

}  // namespace game
