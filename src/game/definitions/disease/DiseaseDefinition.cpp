/*
 * Fills the lists of one disease: its boxes are picked from the box catalogue, while rewards,
 * buttons and map objects are read from its XML element. Each loader replaces its own list and can
 * run apart from the others, but the boxes need the id set beforehand. destroy empties the lists
 * and drops the catalogues.
 */
#include "game/definitions/disease/DiseaseDefinition.h"

#include "base/Numbers.h"
#include "base/Xml.h"

namespace game {

using base::xml::integer;
using base::xml::number;
using base::xml::text;

void DiseaseDefinition::loadBoxes() {
    m_boxes.clear();
    if (!m_boxCatalogue) return;
    for (const auto& box : m_boxCatalogue->all()) {
        // Matches on this disease's id, so calling before setId_def would collect the wrong boxes.
        if (box->disease_id == id_def()) m_boxes.push_back(box);
    }
}

void DiseaseDefinition::loadRewards(const pugi::xml_node& p_disease) {
    m_rewards.clear();
    if (!m_rewardCatalogue) return;
    m_rewards = LevelRewardDefinition::readAll(p_disease.child("rewards"), *m_rewardCatalogue);
}

void DiseaseDefinition::loadButtons(const pugi::xml_node& p_disease) {
    m_buttons.clear();
    for (const pugi::xml_node button : p_disease.child("map").child("buttons").children("btn")) {
        m_buttons.push_back({integer(button, "id"), integer(button, "x"), integer(button, "y")});
    }
}

void DiseaseDefinition::loadInfoButtons(const pugi::xml_node& p_disease, const NPCDefinitions& p_npcs) {
    m_infoButtons.clear();
    for (const pugi::xml_node button : p_disease.child("map").child("info_buttons").children("btn")) {
        DiseaseInfoButtonDefinition info;
        info.id = integer(button, "id");
        info.x = integer(button, "x");
        info.y = integer(button, "y");
        info.id_npc = integer(button, "id_npc");
        info.npc = p_npcs.get(info.id_npc);
        // A plain back pointer, valid only while this object lives at the same address; a copied
        // disease would hold buttons pointing at the original.
        info.disease = this;
        m_infoButtons.push_back(std::move(info));
    }
}

void DiseaseDefinition::loadObjects(const pugi::xml_node& p_disease, const AssetDefinitions& p_assets) {
    m_mapObjects.clear();
    for (const pugi::xml_node node : p_disease.child("map").child("objects").children("object")) {
        DiseaseMapObjectDefinition object;
        object.type = text(node, "type");
        object.action = text(node, "action");
        const std::string asset = text(node, "asset");
        // The asset text may be an id or a name: "12" is looked up in the catalogue, while a text
        // reading as 0 is kept in assetName.
        if (const int id = base::textToInt(asset); id != 0) {
            object.asset = p_assets.get(id);
        } else {
            object.assetName = asset;
        }
        object.x = integer(node, "x");
        object.y = integer(node, "y");
        object.loop = integer(node, "loop");
        object.scaleX = number(node, "scaleX");
        object.scaleY = number(node, "scaleY");
        object.offsetX = integer(node, "offsetX");
        object.animation1 = text(node, "animation1");
        object.animation2 = text(node, "animation2");
        object.id_npc = integer(node, "id_npc");
        m_mapObjects.push_back(std::move(object));
    }
}

void DiseaseDefinition::destroy() {
    m_mapObjects.clear();
    m_buttons.clear();
    m_infoButtons.clear();
    m_boxes.clear();
    m_rewards.clear();
    // With both pointers null, a later loadBoxes or loadRewards just leaves its list empty.
    m_rewardCatalogue = nullptr;
    m_boxCatalogue = nullptr;
    Definition::destroy();
}

}  // namespace game
