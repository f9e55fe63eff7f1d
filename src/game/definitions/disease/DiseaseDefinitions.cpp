/*
 * Builds every disease from the XML tree and finds the one a level belongs to. Reading sets the
 * plain fields first, then calls the disease's own loaders, then appends it. The catalogues passed
 * in must already be filled, and the reward and box catalogues are also remembered by each
 * disease.
 */
#include "game/definitions/disease/DiseaseDefinitions.h"

#include "base/Xml.h"

namespace game {

void DiseaseDefinitions::init(const pugi::xml_node& p_root, const RewardDefinitions& p_rewards,
                              const BoxDefinitions& p_boxes, const AssetDefinitions& p_assets,
                              const NPCDefinitions& p_npcs) {
    using base::xml::integer;
    clear();
    for (const pugi::xml_node node : p_root.child("diseases").children("disease")) {
        auto disease = std::make_shared<DiseaseDefinition>(p_rewards, p_boxes);
        disease->setId_def(integer(node, "id"));
        disease->name = base::xml::text(node, "name");
        disease->theory_koef = integer(node, "theory_koef");
        disease->gem_koef = integer(node, "gem_koef");
        disease->exps_koef = integer(node, "exps_koef");
        disease->id_box = integer(node, "id_box");
        disease->start_level = integer(node, "start_level");
        disease->end_level = integer(node, "end_level");
        disease->box_price = integer(node, "box_price");

        const pugi::xml_node map = node.child("map");
        disease->width = integer(map, "width");
        disease->height = integer(map, "height");
        disease->divide = integer(map, "divide");
        disease->scale = base::xml::number(map, "scale");
        // A scale of 0 would collapse the map, so it falls back to 1.
        if (disease->scale == 0) disease->scale = 1;

        const pugi::xml_node asset = map.child("asset");
        disease->assetBG1 = p_assets.get(integer(asset, "id_bg1"));
        if (const int id = integer(asset, "id_bg2"); id != 0) disease->assetBG2 = p_assets.get(id);
        disease->asset_active_shine = p_assets.get(integer(asset, "id_active_shine"));
        disease->asset_current = p_assets.get(integer(asset, "id_current"));
        disease->asset_done = p_assets.get(integer(asset, "id_done"));
        disease->asset_notDone = p_assets.get(integer(asset, "id_notdone"));

        // Must follow setId_def, because boxes are chosen by this id.
        disease->loadBoxes();
        disease->loadRewards(node);
        disease->loadButtons(node);
        disease->loadInfoButtons(node, p_npcs);
        disease->loadObjects(node, p_assets);
        // Only the shared pointer moves; the disease stays at its address, so its info buttons'
        // back pointers remain valid.
        append(std::move(disease));
    }
}

std::shared_ptr<DiseaseDefinition> DiseaseDefinitions::getDiseaseByLevel(int p_level, bool p_forMap) const {
    for (const auto& disease : all()) {
        // Both ends are inclusive; if ranges overlap, the first disease in file order wins.
        if (disease->start_level > p_level || p_level > disease->end_level) continue;
        const bool movesOn = disease->id_def() == 2 || disease->id_def() == 3;
        // On the map, the last level of diseases 2 and 3 counts as the next chapter: if disease 2
        // ends at 20, level 20 is answered as level 21, or null when no range holds 21. Passing
        // false limits this to one step.
        if (p_forMap && p_level == disease->end_level && movesOn) return getDiseaseByLevel(p_level + 1, false);
        return disease;
    }
    return nullptr;
}

}  // namespace game
