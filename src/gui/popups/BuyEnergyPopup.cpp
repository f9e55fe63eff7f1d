/*
 * Builds the energy shop's panel, keeps its bar in step with the energy resource and turns a tap
 * on a row into a signal. Showing the popup refreshes the bar and the state of the rows, while
 * later energy changes redraw the bar alone. A purchase takes two stages: onRow checks the gold
 * and dispatches a request, and confirmPurchase checks again before it charges and credits.
 */
#include "gui/popups/BuyEnergyPopup.h"

#include <algorithm>

#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/FontColor.h"

namespace gui {

namespace {
constexpr int ENERGY = 1;
}

void BuyEnergyPopup::_init() {
    core::iRenderSystem* render = initCounterPanel(HEIGHT_FACTOR);
    if (render == nullptr) return;
    // Positions count from the panel's centre, so the top edge is negative.
    const double top = -m_popupHeight / 2.0;

    // The bar: empty, fill from the left, frame, icon and "energy / capacity".
    m_barEmpty = addPanelSprite(BAR_EMPTY, 0, top + BAR_TOP);
    m_barWidth = m_barEmpty->width();
    m_barLeft = -m_barWidth / 2;
    m_barFill = addPanelSprite(BAR_FILL, 0, top + BAR_TOP);
    // The fill keeps this vertical scale while onEnergy changes only its horizontal one.
    m_fillScaleY = artScale();
    m_barFrame = addPanelSprite(BAR_FRAME, 0, top + BAR_TOP);
    m_barIcon = addPanelSprite(BAR_ICON, m_barLeft, top + BAR_TOP, 0.8);
    m_barLabel = base::makeOwned<core::Label>();
    m_barLabel->init(0, 0, m_panelContainer.get(), "", render);
    m_barLabel->setFontSize(BAR_FONT_SIZE);
    m_barLabel->setColor(FontColor::TEXT);

    // The doctor stands behind the rows.
    auto doctor = base::makeOwned<DoctorBubble>(m_modules, DOCTOR, "", m_popupWidth);
    doctor->init();
    doctor->setPosition(0, m_popupHeight / 2.0 - DOCTOR_BOTTOM);
    doctor->addToContainer(m_panelContainer.get());
    m_doctor = addElement(std::move(doctor));

    // y is the centre of a row. On a panel 400 high the rows stand at -43, 25 and 93, one row
    // height and gap apart.
    double y = top + ROWS_TOP + ROW_HEIGHT / 2;
    for (const int id : {EnergyRow::REFILL, EnergyRow::UNLIMITED, EnergyRow::WHEEL}) {
        auto row = base::makeOwned<EnergyRow>(id, m_modules, ROW_WIDTH, ROW_HEIGHT);
        row->init();
        row->setPosition(0, y);
        row->addToContainer(m_panelContainer.get());
        row->signalOnBuy.add(this, &BuyEnergyPopup::onRow);
        m_rows.push_back(addElement(std::move(row)));
        y += ROW_HEIGHT + ROW_GAP;
    }

    placeCloseButton();

    if (GuiRequirements* bag = modules(); bag != nullptr && bag->progress() != nullptr) {
        if (base::Signal<int>* energy = bag->progress()->resources().signal(ENERGY)) {
            energy->add(this, &BuyEnergyPopup::onEnergy);
        }
    }
}

void BuyEnergyPopup::localize() {
    setOneLineTitle(core::LocalizationSystem::trans(TITLE), m_popupWidth - 4 * CLOSE_CORNER);
    if (m_doctor != nullptr) m_doctor->setBubbleText(core::LocalizationSystem::trans(DOCTOR_TEXT));
}

// Gives null for an id without a row, which is also the answer when the panel could not be built.
EnergyRow* BuyEnergyPopup::row(int p_id) const {
    for (EnergyRow* row : m_rows) {
        if (row->id() == p_id) return row;
    }
    return nullptr;
}

void BuyEnergyPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    refresh();
}

void BuyEnergyPopup::refresh() {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr) return;
    const game::ProgressResources& resources = bag->progress()->resources();
    onEnergy(resources.energy());
    // Energy at or above the capacity leaves nothing to refill, so the row is disabled.
    if (EnergyRow* refill = row(EnergyRow::REFILL))
        refill->setEnabled(resources.energy() < resources.energy_capacity());
    if (EnergyRow* wheel = row(EnergyRow::WHEEL)) wheel->setVisible(bag->progress()->completed_level() >= WHEEL_LEVEL);
}

void BuyEnergyPopup::onEnergy(int p_energy) {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->progress() == nullptr || !m_barFill || !m_barLabel) return;
    const int capacity = bag->progress()->resources().energy_capacity();
    // Energy above the capacity fills the bar but no further, while the text keeps the real
    // number: 7 of 5 reads "7 / 5". A capacity of zero counts as empty.
    const double fraction = capacity > 0 ? std::clamp(static_cast<double>(p_energy) / capacity, 0.0, 1.0) : 0;
    m_barFill->setVisible(fraction > 0);
    // An empty fill is hidden and still gets a tiny scale above zero. The sprite is centred on its
    // position, so it has to move as it shrinks: on a bar 200 wide, a quarter fill is centred at
    // -75 and spans -100 to -50.
    m_barFill->setScale(std::max(artScale() * fraction, 1e-6), m_fillScaleY);
    // The fill keeps its left edge on the bar's.
    m_barFill->setX(m_barLeft + m_barWidth * fraction / 2);
    m_barLabel->setText(std::to_string(p_energy) + " / " + std::to_string(capacity));
    m_barLabel->setPosition(-m_barLabel->width() / 2.0, m_barEmpty->y() - m_barLabel->height() / 2.0);
    // White letters over the dark groove; ink once the bright fill lies under all of them.
    const bool overFill = m_barWidth * fraction >= m_barWidth / 2 + m_barLabel->width() / 2.0;
    // On a bar 200 wide with a text 60 wide, the letters end 130 from the left, so the colour
    // changes at 65 percent.
    m_barLabel->setColor(overFill ? FontColor::ON_FILL : FontColor::TEXT);
}

void BuyEnergyPopup::onRow(int p_id) {
    // The wheel has no gold price, so it is handled before the price check, which would drop it.
    if (p_id == EnergyRow::WHEEL) {
        onBtnClose(nullptr);
        signalOnWheel.dispatch();
        return;
    }
    const int price = EnergyRow::priceOf(p_id);
    GuiRequirements* bag = modules();
    if (price <= 0 || bag == nullptr || bag->progress() == nullptr) return;
    if (bag->progress()->resources().isEnoughResource(GOLD, price)) {
        // Nothing is charged here. The request lives only as long as the dispatch, so a handler
        // that needs it after the confirmation must copy it.
        signalOnBtnBuy.dispatch(PurchaseRequest{p_id, price, EnergyRow::idToText(p_id)});
    } else {
        signalOnBuyGold.dispatch();
    }
}

bool BuyEnergyPopup::confirmPurchase(const PurchaseRequest& p_request, game::Progress& p_progress,
                                     std::int64_t p_serverTime) {
    game::ProgressResources& resources = p_progress.resources();
    const core::ReasonStat reason(REASON, p_request.id);
    // Energy above the capacity counts as nothing missing, so a credit can never take energy away.
    const int missing = std::max(0, resources.energy_capacity() - resources.energy());
    if (p_request.id == EnergyRow::REFILL) {
        // Gold and energy may have changed since the row was tapped, so both are checked again.
        // The checks come before the first change, and a refusal leaves the resources untouched.
        if (missing == 0 || !resources.isEnoughResource(GOLD, p_request.price)) return false;
        resources.addResource(GOLD, -p_request.price, reason);
        resources.addResource(ENERGY, missing, reason);
        return true;
    }
    if (p_request.id != EnergyRow::UNLIMITED || !resources.isEnoughResource(GOLD, p_request.price)) return false;
    resources.addResource(GOLD, -p_request.price, reason);
    // Unlimited energy is sold even when the energy is full; then only the gold changes before the
    // time is set.
    if (missing > 0) resources.addResource(ENERGY, missing, reason);
    // From now, not added to a run still going.
    p_progress.setEnergy_1(static_cast<int>(p_serverTime + UNLIMITED_SECONDS));
    return true;
}

void BuyEnergyPopup::onKeyUp(unsigned p_code) {
    const bool back = p_code == KEY_BACK_DEVICE || p_code == KEY_ESCAPE || p_code == KEY_BACKSPACE;
    // The keys obey canBeClosed and then take the same path as the close button.
    if (back && canBeClosed()) onBtnClose(nullptr);
}

void BuyEnergyPopup::_destroy() {
    // The sprites and the label hang in the panel, so they are released before the popup's own
    // teardown.
    m_barEmpty = nullptr;
    m_barFill = nullptr;
    m_barFrame = nullptr;
    m_barIcon = nullptr;
    m_barLabel = nullptr;
    Popup::_destroy();
}

}  // namespace gui
