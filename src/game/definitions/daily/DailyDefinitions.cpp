/*
 * Rebuilds the reward calendar from the XML tree, one record for each day element.
 */
#include "game/definitions/daily/DailyDefinitions.h"

#include "base/Xml.h"

namespace game {

void DailyDefinitions::init(const pugi::xml_node& p_root) {
    using base::xml::integer;
    clear();
    // Nothing sorts the days by id, so the order of the elements in the file is the calendar
    // order.
    for (const pugi::xml_node node : p_root.child("days").children("day")) {
        auto day = std::make_shared<DailyDefinition>();
        day->setId_def(integer(node, "id"));
        day->type = base::xml::text(node, "type");
        day->type_id = integer(node, "type_id");
        day->count = integer(node, "count");
        day->grade = integer(node, "grade");
        day->reward_id = integer(node, "reward_id");
        append(std::move(day));
    }
}

}  // namespace game
