/*
 * Holds the package and the buy button for the shop rows derived from it. A row's constructor
 * calls addBuyButton first and askStorePrice after it; the quote then goes to the row's own
 * updatePrice, which words the caption. Taps are passed on through signalOnBuy.
 */
#include "gui/popups/container/PaymentPackageRow.h"

#include "game/definitions/PaymentPackageDefinition.h"
#include "game/shop/PackageStore.h"
#include "gui/popups/container/PriceCaption.h"

namespace gui {

PaymentPackageRow::PaymentPackageRow(core::iGuiModules* p_modules, double p_width, double p_height,
                                     std::shared_ptr<const game::PaymentPackageDefinition> p_package)
    : QMGuiElement(p_modules, p_width, p_height), m_package(std::move(p_package)) {}

// Needs a package, since its id is read unchecked; the derived row must test for one before
// calling.
core::Button* PaymentPackageRow::addBuyButton(const char* p_face, double p_faceScale, double p_fontSize) {
    m_buy = addButton("buy", p_face, m_container.get());
    m_buy->setFaceScale(p_faceScale, p_faceScale);
    m_buy->scaleEffect = true;
    m_buy->faceEffect = true;
    m_buy->setUserData(m_package->id_def());
    m_buy->setLabel();
    m_buy->setFontSize(p_fontSize);
    m_buy->setText(PriceCaption::UNKNOWN);
    m_buy->signalOnMouseClick.add(this, &PaymentPackageRow::onBuy);
    return m_buy;
}

void PaymentPackageRow::askStorePrice() {
    GuiRequirements* bag = modules();
    // With no store to ask, the button stays visible with its unknown caption.
    if (bag == nullptr || bag->packageStore() == nullptr) return;
    // Where no store sells, the tile shows what the package holds and no price
    // that could not be paid; its shop says why in a line of its own.
    if (!bag->packageStore()->open()) {
        m_buy->setVisible(false);
        return;
    }
    updatePrice(bag->packageStore()->price(m_package->id_def()));
}

// A row without a package answers with 0 or an empty category, so these getters need no check by
// the caller.
int PaymentPackageRow::packageId() const { return m_package ? m_package->id_def() : 0; }
std::string PaymentPackageRow::packageCategory() const { return m_package ? m_package->category : ""; }
int PaymentPackageRow::packagePosition() const { return m_package ? m_package->position : 0; }

}  // namespace gui
