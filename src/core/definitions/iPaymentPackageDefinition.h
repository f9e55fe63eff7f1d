// One shop package as the platform layer sees it: its store identifiers and its
// listed price.
#pragma once

#include <cstdint>
#include <string>

namespace core {

class iPaymentPackageDefinition {
public:
    virtual ~iPaymentPackageDefinition() = default;
    virtual std::int32_t id_def() const = 0;
    virtual std::string ios_id() const = 0;
    virtual std::string android_id() const = 0;
    virtual double price() const = 0;
    virtual std::string currency() const = 0;
};

}  // namespace core
