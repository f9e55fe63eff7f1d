/*
 * Turns the package elements into records with store ids, prices, shop texts and a list of
 * rewards, and hands them out through the core interface, so callers need not know the game's own
 * class.
 */
#include "game/definitions/PaymentPackageDefinitions.h"

#include "base/Xml.h"

namespace game {

void PaymentPackageDefinitions::init(const pugi::xml_node& p_root) {
    using base::xml::integer;
    using base::xml::text;
    // Calling init() again replaces the packages instead of adding to them.
    clear();
    for (const pugi::xml_node node : p_root.child("packages").children("package")) {
        auto package = std::make_shared<PaymentPackageDefinition>();
        package->setId_def(integer(node, "id"));
        package->setIos_id(text(node, "ios_id"));
        package->setAndroid_id(text(node, "android_id"));
        package->setPrice(base::xml::number(node, "price"));
        package->setCurrency(text(node, "currency"));
        package->position = integer(node, "position");
        package->asset = integer(node, "asset");
        package->packType = text(node, "type");
        package->category = text(node, "category");
        package->title = text(node, "title");
        package->description = text(node, "description");
        package->goldPrice = integer(node, "goldprice");
        package->rate = integer(node, "rate");
        package->bonus = integer(node, "bonus");
        package->image = text(node, "image");
        // A package without a rewards element gives an empty node here, so the loop does not run
        // and its list stays empty.
        for (const pugi::xml_node reward : node.child("rewards").children("reward")) {
            package->rewards.push_back({integer(reward, "id_reward"), text(reward, "type"), integer(reward, "cnt")});
        }
        append(std::move(package));
    }
}

std::vector<std::shared_ptr<core::iPaymentPackageDefinition>> PaymentPackageDefinitions::getAllPackages() const {
    std::vector<std::shared_ptr<core::iPaymentPackageDefinition>> out;
    // Each pointer shares ownership with the catalogue, so no package is copied.
    for (const auto& package : all()) out.push_back(package);
    return out;
}

}  // namespace game
