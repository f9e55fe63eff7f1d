/*
 * Fills the power-up catalogue from XML, replacing whatever it held, and can draw one entry at
 * random. Pictures are looked up by id while loading, so the asset catalogue must be filled first.
 */
#include "game/definitions/powerups/PowerUpsDefinitions.h"

#include "base/Xml.h"
#include "core/utils/MathUtil.h"

namespace game {

void PowerUpsDefinitions::init(const pugi::xml_node& p_root, const AssetDefinitions& p_assets) {
    using base::xml::integer;
    clear();
    for (const pugi::xml_node node : p_root.child("powerups").children("powerup")) {
        auto powerUp = std::make_shared<PowerUpDefinition>();
        powerUp->setId_def(integer(node, "id"));
        powerUp->asset = p_assets.get(integer(node, "asset"));
        powerUp->type = base::xml::text(node, "type");
        powerUp->name = base::xml::text(node, "name");
        powerUp->price = integer(node, "price");
        append(std::move(powerUp));
    }
}

std::shared_ptr<PowerUpDefinition> PowerUpsDefinitions::getRandom() const {
    const auto powerUps = all();
    // Without this return the bounds below would be 0 and -1.
    if (powerUps.empty()) return nullptr;
    // Both bounds are valid indices: three power-ups give 0 and 2.
    const int index = core::MathUtil::intervalRandomInt(0, static_cast<double>(powerUps.size()) - 1);
    return powerUps[static_cast<std::size_t>(index)];
}

}  // namespace game
