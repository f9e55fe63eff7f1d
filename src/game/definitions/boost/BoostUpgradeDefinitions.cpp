/*
 * Rebuilds the training price tables, each holding its level rows in file order.
 */
#include "game/definitions/boost/BoostUpgradeDefinitions.h"

#include "base/Xml.h"

namespace game {

void BoostUpgradeDefinitions::init(const pugi::xml_node& p_root) {
    using base::xml::integer;
    clear();
    for (const pugi::xml_node node : p_root.child("boost_upgrades").children("boost_upgrade")) {
        auto table = std::make_shared<BoostUpgradeDefinition>();
        // The "order" value becomes the id, so get(1) finds the doctors' table.
        table->setId_def(integer(node, "order"));
        // Rows are filled by position: num 3, tgems 20, exp 5, egems 2 becomes {3, 20, 20, 5, 2}.
        for (const pugi::xml_node level : node.child("levels").children("level")) {
            // The gem price stands once in the file, under "tgems".
            table->levels.push_back({integer(level, "num"), integer(level, "tgems"), integer(level, "tgems"),
                                     integer(level, "exp"), integer(level, "egems")});
        }
        append(std::move(table));
    }
}

}  // namespace game
