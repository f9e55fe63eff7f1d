/*
 * Builds the single wheel from XML, replacing the previous one, and keeps it both in the inherited
 * list and in a direct pointer. Sectors of several wheel nodes all end up in this one wheel, in
 * file order.
 */
#include "game/definitions/wheel/WheelDefinitions.h"

#include "base/Xml.h"

namespace game {

void WheelDefinitions::init(const pugi::xml_node& p_root, const BoxDefinitions& p_boxes) {
    using base::xml::integer;
    // Only the address is kept, so the box catalogue must stay alive until destroy() drops it.
    m_boxes = &p_boxes;
    clear();
    // A new object each time: whoever still holds the former wheel keeps its old sectors.
    m_wheel = std::make_shared<WheelDefinition>();
    m_wheel->setId_def(integer(p_root, "id"));
    for (const pugi::xml_node wheel : p_root.children("wheel")) {
        for (const pugi::xml_node node : wheel.children("reward")) {
            WheelRewardDefinition reward;
            reward.id_def = integer(node, "id");
            reward.chance = integer(node, "chance");
            reward.box_grade = integer(node, "box_grade");
            reward.value_type = base::xml::text(node, "value_type");
            reward.value = base::xml::text(node, "value");
            reward.value_id = integer(node, "value_id");
            reward.multiplier = base::xml::number(node, "multiplier");
            m_wheel->rewards.push_back(std::move(reward));
        }
    }
    append(m_wheel);
}

}  // namespace game
