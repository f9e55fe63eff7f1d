/*
 * Builds the doctors from the "hero" elements, each with its boost slots. Assets, pawns and boosts
 * are looked up by id while reading, so those three catalogues must be filled before init runs.
 */
#include "game/definitions/hero/DoctorDefinitions.h"

#include "base/Xml.h"
#include "core/Console.h"
#include "core/Debug.h"
#include "game/definitions/XmlRead.h"

namespace game {

using xmlread::childInt;
using xmlread::childText;

void DoctorDefinitions::init(const pugi::xml_node& p_root, const BoostDefinitions& p_boosts,
                             const PawnDefinitions& p_army, const AssetDefinitions& p_assets) {
    clear();
    for (const pugi::xml_node node : p_root.child("heroes").children("hero")) {
        auto doctor = std::make_shared<DoctorDefinition>();
        doctor->setId_def(base::xml::integer(node, "id"));
        doctor->name = childText(node, "name");
        doctor->desc = childText(node, "desc");
        doctor->head_icon = childText(node, "head_icon");
        doctor->id_pawn = childInt(node, "id_pawn");
        doctor->damage_start = childInt(node, "damage_start");
        doctor->damage = childInt(node, "damage");
        doctor->setAsset(p_assets.get(childInt(node, "asset")));
        doctor->boost_progress_asset1 = p_assets.get(childInt(node, "boost_progress_asset1"));
        doctor->boost_progress_asset2 = p_assets.get(childInt(node, "boost_progress_asset2"));
        for (const pugi::xml_node slotNode : node.child("boosts").children("boost")) {
            auto slot = std::make_shared<DoctorBoostDefinition>();
            slot->setId_def(base::xml::integer(slotNode, "order"));
            // A plain pointer, because the doctor already owns its slots and a shared one would
            // form a cycle that is never freed. It stays valid when the doctor is appended, as
            // only the shared_ptr moves.
            slot->doctorDefinition = doctor.get();
            // Relies on id_pawn having been read above.
            slot->pawnDefinition = p_army.getDefinition(doctor->id_pawn);
            slot->unlock_level = base::xml::integer(slotNode, "unlock_level");
            slot->boostDefinition = p_boosts.get(base::xml::integer(slotNode, "id_boost"));
            // Only reported: the slot is still added, so later slots keep their places in the
            // list.
            if (!slot->boostDefinition) core::Console::text("chyba definicia boostu");
            doctor->boosts.push_back(std::move(slot));
        }
        append(std::move(doctor));
    }
}

}  // namespace game
