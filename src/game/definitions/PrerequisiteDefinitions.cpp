/*
 * Rebuilds the list of level conditions from the XML tree, linking each to its doctor, so the
 * doctor catalogue must be filled first. Records get no id here, so reach them through all().
 */
#include "game/definitions/PrerequisiteDefinitions.h"

#include "base/Xml.h"

namespace game {

void PrerequisiteDefinitions::init(const pugi::xml_node& p_root, const DoctorDefinitions& p_doctors) {
    using base::xml::integer;
    clear();
    for (const pugi::xml_node node : p_root.child("prerequisites").children("prerequisite")) {
        auto prerequisite = std::make_shared<PrerequisiteDefinition>();
        prerequisite->level_id = integer(node, "level_id");
        prerequisite->type = base::xml::text(node, "type");
        prerequisite->doctor_id = integer(node, "doctor_id");
        // Id 0 stands for no doctor: the lookup is skipped and `doctor` stays null.
        if (prerequisite->doctor_id != 0) prerequisite->doctor = p_doctors.get(prerequisite->doctor_id);
        prerequisite->min_level = integer(node, "min_level");
        append(std::move(prerequisite));
    }
}

}  // namespace game
