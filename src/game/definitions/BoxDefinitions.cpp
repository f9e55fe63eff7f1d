/*
 * Fills the box catalogue from XML and finds a box by disease and grade. Grades and assets are
 * resolved while the boxes are read, so both of those catalogues must be filled before init()
 * runs.
 */
#include "game/definitions/BoxDefinitions.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void BoxDefinitions::init(const pugi::xml_node& p_root, const GradeDefinitions& p_grades,
                          const AssetDefinitions& p_assets) {
    clear();
    for (const pugi::xml_node node : p_root.child("boxes").children("box")) {
        auto box = std::make_shared<BoxDefinition>();
        box->setId_def(base::xml::integer(node, "id"));
        box->box_grade = base::xml::integer(node, "box_grade");
        box->grade = p_grades.get(box->box_grade);
        box->setAsset(p_assets.get(xmlread::childInt(node, "asset")));
        box->category = xmlread::childText(node, "category");
        box->type = xmlread::childText(node, "type");
        box->disease_id = xmlread::childInt(node, "diseaseId");
        box->buyable = xmlread::childInt(node, "buyable") != 0;
        box->rewards.clear();
        for (const pugi::xml_node reward : node.child("rewards").children("reward")) {
            // The weight is the element's own text, not an attribute: id 5, cnt 10 and the text 30
            // become {5, 10, 30}. The values follow the field order of Reward, so reordering its
            // fields would mix them up.
            box->rewards.push_back({base::xml::integer(reward, "id"), base::xml::integer(reward, "cnt"),
                                    base::textToInt(reward.child_value())});
        }
        append(std::move(box));
    }
}

std::shared_ptr<BoxDefinition> BoxDefinitions::getByDiseaseAndGrade(int p_diseaseId, int p_grade) const {
    // Disease 7 becomes min(7, 4) = 4, while 2 stays 2. There is no lower limit.
    const int disease = std::min(p_diseaseId, LAST_BOX_DISEASE);
    for (const auto& box : all()) {
        if (box->disease_id == disease && box->box_grade == p_grade) return box;
    }
    return nullptr;
}

}  // namespace game
