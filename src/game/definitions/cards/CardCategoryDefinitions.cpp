/*
 * Rebuilds the card categories from the XML tree; card sets refer to them by id.
 */
#include "game/definitions/cards/CardCategoryDefinitions.h"

#include "base/Xml.h"
#include "game/definitions/XmlRead.h"

namespace game {

void CardCategoryDefinitions::init(const pugi::xml_node& p_root) {
    // Without this, a second init would append every category again.
    clear();
    for (const pugi::xml_node node : p_root.child("card_categories").children("card_category")) {
        auto category = std::make_shared<CardCategoryDefinition>();
        category->setId_def(base::xml::integer(node, "id"));
        category->name = xmlread::childText(node, "name");
        append(std::move(category));
    }
}

}  // namespace game
