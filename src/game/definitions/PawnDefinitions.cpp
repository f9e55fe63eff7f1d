/*
 * Reads pawns from actor elements into shared records kept in file order. init() and reInit() both
 * go through parse(), which takes the picture from a reward, a box or the actor's own asset,
 * depending on the type. init() makes new records, while reInit() refreshes existing ones with the
 * reward and box catalogues remembered from init(), so init() has to come first.
 */
#include "game/definitions/PawnDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

using xmlread::childInt;
using xmlread::childText;

void PawnDefinitions::init(const pugi::xml_node& p_root, const RewardDefinitions& p_rewards,
                           const BoxDefinitions& p_boxes, const AssetDefinitions& p_assets,
                           const std::string& p_forcedType) {
    // Kept because reInit() brings only the assets; both catalogues must outlive any later parse.
    m_rewards = &p_rewards;
    m_boxes = &p_boxes;
    m_forcedType = p_forcedType;
    m_definitions.clear();
    for (const pugi::xml_node actor : p_root.child("actors").children("actor")) {
        auto pawn = std::make_shared<PawnDefinition>();
        parse(*pawn, actor, p_assets);
        m_definitions.push_back(std::move(pawn));
    }
}

void PawnDefinitions::parse(PawnDefinition& p_pawn, const pugi::xml_node& p_actor,
                            const AssetDefinitions& p_assets) const {
    p_pawn.setId_def(base::xml::integer(p_actor, "id"));
    // A forced type wins over the element's own, so with "enemy" an actor takes the last branch
    // below, whatever its type element says.
    p_pawn.type = m_forcedType.empty() ? childText(p_actor, "type") : m_forcedType;
    p_pawn.name = childText(p_actor, "name");
    p_pawn.order = childText(p_actor, "order");
    // An id of 0 stands for none and is not looked up.
    if (const int id = childInt(p_actor, "animation"); id != 0) p_pawn.animation = p_assets.get(id);
    if (const int id = childInt(p_actor, "explode_animation"); id != 0) p_pawn.explodeAnimation = p_assets.get(id);

    if (p_pawn.type == "reward") {
        p_pawn.rewardDefinition = m_rewards ? m_rewards->get(childInt(p_actor, "id_reward")) : nullptr;
        if (p_pawn.rewardDefinition) {
            p_pawn.asset = p_pawn.rewardDefinition->asset();
            p_pawn.icon = p_pawn.rewardDefinition->icon;
        }
    } else if (p_pawn.type == "box") {
        p_pawn.boxDefinition = m_boxes ? m_boxes->get(childInt(p_actor, "id_box")) : nullptr;
        if (p_pawn.boxDefinition) {
            // Boxes have no icon of their own: the box's picture serves as both.
            p_pawn.asset = p_pawn.boxDefinition->asset();
            p_pawn.icon = p_pawn.boxDefinition->asset();
        }
    } else {
        p_pawn.asset = p_assets.get(childInt(p_actor, "asset"));
        if (const int id = childInt(p_actor, "icon"); id != 0) p_pawn.icon = p_assets.get(id);
        if (const int id = childInt(p_actor, "asset1"); id != 0) p_pawn.asset1 = p_assets.get(id);
        if (const int id = childInt(p_actor, "asset2"); id != 0) p_pawn.asset2 = p_assets.get(id);
        if (const int id = childInt(p_actor, "asset3"); id != 0) p_pawn.asset3 = p_assets.get(id);
    }
    // Must follow all three branches: an actor with asset 12 and no icon gets 12 for both, and a
    // reward without an icon likewise shows its asset.
    if (!p_pawn.icon) p_pawn.icon = p_pawn.asset;

    p_pawn.cnt = childInt(p_actor, "cnt");
    const pugi::xml_node movement = p_actor.child("movement");
    p_pawn.collision_mass = base::xml::number(movement, "mass");
    p_pawn.collision_radius = base::xml::integer(movement, "radius");
    p_pawn.collision_size = base::xml::integer(movement, "size");
}

void PawnDefinitions::reInit(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    for (const pugi::xml_node actor : p_root.child("actors").children("actor")) {
        // Matches on the id child element, while parse() takes the id from the attribute. An actor
        // that matches no record is passed over.
        const int id = childInt(actor, "id");
        for (const auto& pawn : m_definitions) {
            if (pawn->id_def() == id) {
                // The record is rewritten in place, so holders of its shared pointer see the new
                // values.
                parse(*pawn, actor, p_assets);
                pawn->setId_def(id);  // the record keeps the id it was found by
                break;
            }
        }
    }
}

void PawnDefinitions::save(pugi::xml_node& p_list) const {
    for (const auto& pawn : m_definitions) {
        pugi::xml_node actor = p_list.append_child("actor");
        actor.append_attribute("id") = pawn->id_def();
        // The id is written twice, since parse() reads the attribute and reInit() the child
        // element.
        actor.append_child("id").text() = pawn->id_def();
        actor.append_child("name").text() = pawn->name.c_str();
        actor.append_child("asset").text() = pawn->asset ? pawn->asset->id_def() : 0;
        // A pawn whose icon fell back to its asset saves that asset's id here; 0 means it has
        // neither.
        actor.append_child("icon").text() = pawn->icon ? pawn->icon->id_def() : 0;
        actor.append_child("cnt").text() = pawn->cnt;
        actor.append_child("type").text() = pawn->type.c_str();
    }
}

void PawnDefinitions::destroy() {
    for (const auto& pawn : m_definitions) pawn->destroy();
    m_definitions.clear();
    m_rewards = nullptr;
}

std::shared_ptr<PawnDefinition> PawnDefinitions::getDefinition(int p_id) const {
    for (const auto& pawn : m_definitions) {
        if (pawn->id_def() == p_id) return pawn;
    }
    return nullptr;
}

}  // namespace game
