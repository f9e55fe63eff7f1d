// The shop packages as the platform layer sees them, to ask the stores for
// their prices and to buy them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/definitions/iPaymentPackageDefinition.h"

namespace core {

class iPaymentPackageDefinitions {
public:
    virtual ~iPaymentPackageDefinitions() = default;
    // Every package in file order.
    virtual std::vector<std::shared_ptr<iPaymentPackageDefinition>> getAllPackages() const = 0;
    // Nothing for an id that names no package.
    virtual std::shared_ptr<iPaymentPackageDefinition> getPackage(std::int32_t p_id) const = 0;
};

}  // namespace core
