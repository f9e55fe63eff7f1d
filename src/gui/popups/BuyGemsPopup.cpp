/*
 * Fills the shop panel with one tile for each gem package and turns a tap on a tile into a signal.
 * _init places the speech bubble and the list relative to the panel's top edge, and onBuyTap
 * compares the package's gold price with the player's gold. Nothing is charged here: listeners
 * receive either the package id or the request for gold.
 */
#include "gui/popups/BuyGemsPopup.h"

#include <any>

#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/popups/container/PaymentPackageWrap.h"

namespace gui {

namespace {
constexpr int GOLD = 3;
}

void BuyGemsPopup::_init() {
    ShopPopup::_init();
    if (!m_panelContainer) return;
    const double top = -m_popupHeight / 2.0;
    auto doctor = base::makeOwned<DoctorBubble>(m_modules, DOCTOR, "", m_popupWidth);
    doctor->init();
    doctor->setPosition(0, top + BUBBLE_TOP);
    doctor->addToContainer(m_panelContainer.get());
    m_doctor = addElement(std::move(doctor));

    buildList(top + LIST_TOP);
    double y = 0;
    for (auto& package : packages()) {
        if (package->packType != game::PaymentPackageDefinition::PACK_TYPE_GEM) continue;
        auto tile = base::makeOwned<PaymentPackageWrap>(m_modules, m_list.get(), package);
        tile->init();
        tile->setPosition(0, y);
        tile->signalOnBuy.add(this, &BuyGemsPopup::onBuyTap);
        // Only tiles that are built move the offset, so skipped packages leave no gap: three gem
        // packages stand at 0, 60 and 120.
        y += ROW_STEP;
        addTile(addElement(std::move(tile)));
    }
    // Half a row more than the list: it never moves.
    setListLength(y + ROW_STEP / 2);
}

void BuyGemsPopup::localize() {
    if (m_doctor != nullptr) m_doctor->setBubbleText(core::LocalizationSystem::trans(DOCTOR_TEXT));
}

void BuyGemsPopup::onBuyTap(core::Button* p_button) {
    const int* id = p_button != nullptr ? std::any_cast<int>(&p_button->userData()) : nullptr;
    auto bought = id != nullptr ? package(*id) : nullptr;
    GuiRequirements* bag = modules();
    // A package is looked up only with a non-null id, so past this check *id can be read.
    if (!bought || bag == nullptr || bag->progress() == nullptr) return;
    if (bag->progress()->resources().isEnoughResource(GOLD, bought->goldPrice)) {
        signalOnBuyPackage.dispatch(*id);
    } else {
        signalOnBuyGold.dispatch();
    }
}

}  // namespace gui
