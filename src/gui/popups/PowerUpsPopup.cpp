/*
 * Turns a fixed price table into rows with buy buttons and sorts each click into a purchase or a
 * request for gold. setPowerUp() needs _init() to have run, since the rows and the description
 * hang in the panel. It may be called again with another id: the old rows are dropped first. A
 * click comes back to onBuy() with its row's pack, which is checked against the player's resources
 * before a signal goes out.
 */
#include "gui/popups/PowerUpsPopup.h"

#include <algorithm>

#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/popups/PanelSize.h"

namespace gui {

namespace {

struct PowerUpTexts {
    int id;
    const char* title;
    const char* description;
};
constexpr PowerUpTexts TEXTS[] = {{1, "main78", "main84"}, {2, "main80", "main85"}, {3, "main82", "main155"}};
constexpr int BOMB = 2;

}  // namespace

PowerUpsPopup::PowerUpsPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) { m_showGems = true; }

std::vector<game::PowerUpPackage> PowerUpsPopup::packsOf(int p_id) {
    std::vector<game::PowerUpPackage> packs;
    for (int row = 0; row < PACKS; ++row) {
        game::PowerUpPackage pack;
        // Power-up 2 gives 21 on all three packs, so this id alone does not tell them apart.
        pack.setId_def(10 * p_id + 1);
        pack.position = row + 1;
        pack.amount = PACK_ROWS[row].amount;
        // The middle pack costs 10 for the bomb and 14 for the others; an unknown id also gets the
        // second price.
        pack.price = p_id == BOMB ? PACK_ROWS[row].bombPrice : PACK_ROWS[row].otherPrice;
        pack.price_type = game::PowerUpPackage::PRICE_TYPE_GOLD;
        pack.id_power_up = p_id;
        pack.sale = PACK_ROWS[row].sale;
        packs.push_back(pack);
    }
    return packs;
}

void PowerUpsPopup::_init() {
    setPanelProportion(HEIGHT_FACTOR);
    Popup::_init();
    if (!m_panelContainer) return;
    m_lblDesc = addLabel("description");
    m_lblDesc->setFontSize(DESCRIPTION_FONT_SIZE);
    m_lblDesc->addToContainer(m_panelContainer.get());
    if (core::Button* close = closeButton()) {
        close->setFaceTexture(CLOSE_FACE_SMALL);
        const double scale = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
        close->setFaceScale(scale, scale);
        // Rows count y down from the negative top edge, so these positive values put the button in
        // the lower right corner.
        close->setPosition(m_popupWidth / 2.0 - CLOSE_INSET, m_popupHeight / 2.0 - CLOSE_INSET);
    }
}

void PowerUpsPopup::setPowerUp(int p_id) {
    clearRows();
    m_id_powerUp = p_id;
    if (!m_panelContainer) return;
    for (const game::PowerUpPackage& pack : packsOf(p_id)) {
        auto row = base::makeOwned<PowerUpWrap>(m_modules, m_panelContainer.get(), m_popupWidth, m_popupHeight,
                                                std::make_unique<game::PowerUpPackage>(pack));
        row->init();
        // The button is null when the row's constructor returned early.
        if (core::Button* buy = row->buyButton()) buy->signalOnMouseClick.add(this, &PowerUpsPopup::onBuy);
        // addElement() takes over the row; m_wraps only remembers it so that clearRows() can find
        // it.
        m_wraps.push_back(addElement(std::move(row)));
    }
    const auto* texts =
        std::find_if(std::begin(TEXTS), std::end(TEXTS), [&](const auto& p_t) { return p_t.id == p_id; });
    // An id without texts leaves the rows built but the title and description as they were.
    if (texts == std::end(TEXTS)) return;
    setTitle(core::LocalizationSystem::trans(texts->title), PanelSize::titleWrap(m_popupWidth));
    m_lblDesc->setWidth(DESCRIPTION_WRAP);
    m_lblDesc->setText(core::LocalizationSystem::trans(texts->description));
    m_lblDesc->setPosition(0, -m_popupHeight / 2.0 + DESCRIPTION_TOP);
    // Icons that are not in memory yet come with the loader's next round.
    core::GfxLoader::start();
}

void PowerUpsPopup::onBuy(core::Button* p_button) {
    if (p_button == nullptr) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing.
    const auto* const* pack = std::any_cast<game::PowerUpPackage*>(&p_button->userData());
    if (pack == nullptr || *pack == nullptr) return;
    // A copy: the listeners close the popup and may rebuild its rows.
    const game::PowerUpPackage bought = **pack;
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    // Only the balance is checked here; taking the gold is left to the listeners of the signal.
    if (progress != nullptr && progress->resources().isEnoughResource(bought.price_type, bought.price)) {
        signalOnBuyPowerUp.dispatch(bought);
    } else {
        signalOnBuyGold.dispatch();
    }
}

void PowerUpsPopup::clearRows() {
    // m_elements owns the rows, so erasing them there leaves the pointers in m_wraps stale until
    // the clear below.
    for (PowerUpWrap* row : m_wraps) {
        auto it = std::find_if(m_elements.begin(), m_elements.end(),
                               [&](const base::Owned<core::GuiElement>& p_e) { return p_e.get() == row; });
        if (it != m_elements.end()) m_elements.erase(it);
    }
    m_wraps.clear();
}

}  // namespace gui
