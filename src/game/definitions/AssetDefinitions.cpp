/*
 * Refills the asset catalogue from XML, emptying it first so that a repeated init() leaves no old
 * records behind.
 */
#include "game/definitions/AssetDefinitions.h"

#include "base/Xml.h"

namespace game {

void AssetDefinitions::init(const pugi::xml_node& p_root) {
    clear();
    for (const pugi::xml_node node : p_root.child("assets").children("asset")) {
        auto asset = std::make_shared<AssetDefinition>();
        asset->setId_def(base::xml::integer(node, "id"));
        asset->category = base::xml::text(node, "category");
        asset->file = base::xml::text(node, "file");
        asset->scale = base::xml::number(node, "scale");
        asset->type = base::xml::text(node, "type");
        // A 0 here means the common scale: with scale 0.5, scaleX 0 and scaleY 0.8, the getters
        // return 0.5 and 0.8.
        asset->setScaleX(base::xml::number(node, "scaleX"));
        asset->setScaleY(base::xml::number(node, "scaleY"));
        append(std::move(asset));
    }
}

}  // namespace game
