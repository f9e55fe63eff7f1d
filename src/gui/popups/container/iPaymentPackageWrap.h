// A row of a shop that shows one package and carries the button that buys it.
#pragma once

#include <optional>
#include <string>

#include "core/gui/iGuiElement.h"
#include "runtime/iPaymentStore.h"

namespace gui {

class iPaymentPackageWrap : public virtual core::iGuiElement {
public:
    // The button's caption from the store's quote; none changes nothing.
    virtual void updatePrice(const std::optional<runtime::PriceRecord>& p_record) = 0;
    virtual int packageId() const = 0;
    virtual std::string packageCategory() const = 0;
    virtual int packagePosition() const = 0;
};

}  // namespace gui
