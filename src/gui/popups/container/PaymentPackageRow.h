// What every row of a shop shares, whatever it shows: the package it sells,
// and the buy button that carries the package id and asks the store's price.
#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "gui/QMGuiElement.h"
#include "gui/popups/container/iPaymentPackageWrap.h"

namespace game {
class PaymentPackageDefinition;
}

namespace gui {

class PaymentPackageRow : public QMGuiElement, public iPaymentPackageWrap {
public:
    int packageId() const override;
    std::string packageCategory() const override;
    int packagePosition() const override;

    core::Button* buyButton() const { return m_buy; }

    // A tap on the buy button, whose user data is the package id.
    base::Signal<core::Button*> signalOnBuy;

protected:
    PaymentPackageRow(core::iGuiModules* p_modules, double p_width, double p_height,
                      std::shared_ptr<const game::PaymentPackageDefinition> p_package);

    // The buy button, captioned as unknown until a price is known; its owner places it.
    core::Button* addBuyButton(const char* p_face, double p_faceScale, double p_fontSize);
    // Shows the store's quote, where the store has one; where the device's store
    // sells nothing, the buy button goes.
    void askStorePrice();

    std::shared_ptr<const game::PaymentPackageDefinition> m_package;
    core::Button* m_buy = nullptr;

private:
    void onBuy(core::Button* p_button) { signalOnBuy.dispatch(p_button); }
};

}  // namespace gui
