/*
 * Rebuilds the cards from the XML tree, resolving pictures in the asset catalogue, which must be
 * filled first. Set and disease stay plain ids, not checked here.
 */
#include "game/definitions/cards/CardDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void CardDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    using xmlread::childInt;
    clear();
    for (const pugi::xml_node node : p_root.child("cards").children("card")) {
        auto card = std::make_shared<CardDefinition>();
        card->setId_def(base::xml::integer(node, "id"));
        card->asset = p_assets.get(childInt(node, "asset"));
        card->name = xmlread::childText(node, "name");
        card->desc = xmlread::childText(node, "desc");
        card->id_disease = childInt(node, "id_disease");
        card->id_card_set = childInt(node, "id_card_set");
        // A card without an order reads as 0 and can't be a set's last card in
        // CardQueries::getLastCard.
        card->order = childInt(node, "order");
        card->level = childInt(node, "level");
        append(std::move(card));
    }
}

}  // namespace game
