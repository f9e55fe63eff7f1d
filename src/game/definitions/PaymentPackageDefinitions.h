// The shop packages of the "payment_packages" file.
#pragma once

#include <pugixml.hpp>

#include "core/definitions/iPaymentPackageDefinitions.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "game/definitions/TypedDefinitions.h"

namespace game {

// Records are stored once, as game packages; the two overrides hand the same objects out under the
// core interface type, so callers there need no game headers.
class PaymentPackageDefinitions : public TypedDefinitions<PaymentPackageDefinition>,
                                  public core::iPaymentPackageDefinitions {
public:
    void init(const pugi::xml_node& p_root);

    std::vector<std::shared_ptr<core::iPaymentPackageDefinition>> getAllPackages() const override;
    // An unknown id gives a null pointer, as with get.
    std::shared_ptr<core::iPaymentPackageDefinition> getPackage(std::int32_t p_id) const override { return get(p_id); }
};

}  // namespace game
