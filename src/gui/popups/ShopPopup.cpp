/*
 * Lays out a shop as large as the screen and scrolls its list of package tiles. A derived shop
 * runs _init() first, then buildList(), which needs the panel and its height, and then
 * setListLength() once it knows how long its rows are. Presses, moves, releases and time steps go
 * to the drag controller, which moves m_list inside its window. That list's y is therefore the
 * scroll position, and consumePackage() adds it in to find where on the screen a bought tile
 * stands.
 */
#include "gui/popups/ShopPopup.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "core/render/Viewport.h"
#include "core/render/iRenderSystem.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/PaymentPackageDefinitions.h"

namespace gui {

void ShopPopup::_init() {
    m_showGems = true;
    m_backgroundClickEnabled = false;
    m_fullBackground = BACKGROUND;
    // The whole screen; the width is known only once the screen has measured it.
    // A screen too narrow for the rows gets a wider panel drawn smaller, as
    // high as the screen once drawn.
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    const double guiScale = metrics != nullptr ? metrics->guiScale() : 1;
    m_fitMargin = 0;
    if (metrics != nullptr) {
        // A scaled screen of 240 by 480 gets a panel 300 wide and 480 * 300 / 240 = 600 high;
        // drawn at 0.8 it covers 240 by 480 again. On a screen of 300 or wider the two widths are
        // equal and the height stays the screen's.
        const int screenWidth = base::truncate(metrics->appWidth() * guiScale);
        m_popupWidth = std::max(screenWidth, MIN_WIDTH);
        m_popupHeight = base::truncate(metrics->appHeight() * guiScale * m_popupWidth / screenWidth);
    }
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    // The panel's own three pieces would cover the full-screen picture, so they are hidden.
    for (core::iSprite* slice : {centrePiece(), topPiece(), bottomPiece()}) {
        if (slice != nullptr) slice->setVisible(false);
    }
    // The counters of the shop's own trade: no energy here.
    if (energy().group) energy().group->setVisible(false);

    m_band = render->createSprite();
    m_band->initialize("img_black.png");
    // The picture is stretched from its own size to the band's, so a picture without a size must
    // be skipped: it would divide by zero.
    if (m_band->width() > 0 && m_band->height() > 0) {
        m_band->setScale(m_popupWidth / static_cast<double>(m_band->width()), BAND_HEIGHT / m_band->height());
    }
    m_band->setAlpha(0.45);
    // Half the band's height below the top edge: in a panel 600 high its centre is at -280, and it
    // covers -300 to -260.
    m_band->setPosition(0, -m_popupHeight / 2.0 + BAND_HEIGHT / 2);
    m_band->setMouseEnabled(true);
    m_band->addToContainer(m_panelContainer.get());
    if (core::Button* close = closeButton()) {
        close->setPosition(m_popupWidth / 2.0 - CLOSE_INSET, -m_popupHeight / 2.0 + CLOSE_TOP);
        // Above the band.
        close->addToContainer(m_panelContainer.get());
    }
    // The counters stand on the band, above the shop's picture.
    for (const Counter* counter : {&gold(), &gems()}) {
        if (counter->group && m_contentContainer) m_contentContainer->add(counter->group.get());
    }
}

// The window stands still at p_top and the list moves inside it, starting at y 0. Does nothing
// until _init() has made the panel.
void ShopPopup::buildList(double p_top) {
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr || !m_panelContainer) return;
    m_listTop = p_top;
    // p_top counts from the panel's centre: half a height of 600 less a top of -260 leaves 560.
    m_listHeight = m_popupHeight / 2.0 - p_top;
    m_listWindow = render->createContainer();
    m_listWindow->setPosition(0, p_top);
    m_panelContainer->add(m_listWindow.get());
    m_list = render->createContainer();
    m_listWindow->add(m_list.get());
    m_drag = base::makeOwned<DragController2>(m_list.get(), 0, 0, core::mainViewport(), base::truncate(m_listHeight),
                                              DragController::DRAG_VERTICAL, 0, 0);
    // Drawn only inside the window; a unit more, so no row's last line is cut.
    clipToPanelBand(*m_list, p_top, m_listHeight + 1);
}

// May be called again whenever the rows change. With a window of 560, a length of 560 sends the
// list back to the top, while 561 leaves it where it was scrolled to. Before buildList() it has no
// effect.
void ShopPopup::setListLength(double p_length) {
    if (m_drag) m_drag->setMax(base::truncate(p_length));
    // A list that now fits its window goes back to the top.
    if (m_list && p_length <= m_listHeight) m_list->setY(0);
}

// Gives an empty list when the definitions are not there, so callers can loop without a check. The
// vector is the caller's own, the definitions in it are shared.
std::vector<std::shared_ptr<game::PaymentPackageDefinition>> ShopPopup::packages() const {
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->definitionsSystem() == nullptr) return {};
    const game::PaymentPackageDefinitions* catalogue = bag->definitionsSystem()->paymentPackageDefinitions();
    return catalogue != nullptr ? catalogue->all() : std::vector<std::shared_ptr<game::PaymentPackageDefinition>>{};
}

// Searches the catalogue in order: the first match wins, and an unknown id gives null.
std::shared_ptr<game::PaymentPackageDefinition> ShopPopup::package(int p_id) const {
    for (auto& package : packages()) {
        if (package->id_def() == p_id) return package;
    }
    return nullptr;
}

iPaymentPackageWrap* ShopPopup::tile(int p_packageId) const {
    for (iPaymentPackageWrap* tile : m_tiles) {
        if (tile->packageId() == p_packageId) return tile;
    }
    return nullptr;
}

// The targets go in the order gems, gold, power-ups. A counter that was not built gives a default
// point, and the power-ups fly to a point POWER_UP_RISE above the panel's centre.
PackageFlights::Targets ShopPopup::flightTargets() const {
    auto at = [](const Counter& p_counter) {
        return p_counter.group ? PackageFlights::Point{p_counter.group->x(), p_counter.group->y()}
                               : PackageFlights::Point{};
    };
    const PackageFlights::Point centre{m_width / 2, m_panelContainer ? m_panelContainer->y() : m_height / 2};
    return {at(gems()), at(gold()), {centre.x, centre.y - PackageFlights::POWER_UP_RISE}};
}

void ShopPopup::consumePackage(int p_packageId, const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards) {
    if (!m_panelContainer || !m_contentContainer) return;
    PackageFlights::Point start{m_width / 2, m_panelContainer->y()};
    // A hidden tile counts as none, and the flight then starts from the panel's centre.
    if (iPaymentPackageWrap* tile = this->tile(p_packageId); tile != nullptr && tile->visible()) {
        start.x = screenX(-m_popupWidth / 2.0 + FLIGHT_START_LEFT);
        // Adds up in panel units before going to the screen: a list top of -260, a list scrolled
        // by -120, a tile at 200 and half its height of 80 give -140.
        start.y = screenY(m_listTop + (m_list ? m_list->y() : 0) + tile->y() + tile->height() / 2);
    }
    PackageFlights::fly(modules(), m_topContainer.get(), start, PackageFlights::cut(p_rewards), flightTargets());
}

// m_pressed remembers that a press was taken, so that moves and releases without one never reach
// the drag controller.
void ShopPopup::onMouseDown(double, double p_y) {
    if (!m_active || !m_drag) return;
    m_pressed = true;
    m_drag->onMouseDown(p_y);
}

void ShopPopup::onMouseMove(double p_x, double p_y) {
    if (m_active && m_drag && m_pressed) m_drag->onMouseMove(p_x, p_y);
}

void ShopPopup::onMouseUp(double, double) {
    if (!m_active || !m_drag || !m_pressed) return;
    m_pressed = false;
    m_drag->onMouseUp();
}

// Time goes on for the list whether or not it is being pressed.
void ShopPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    if (m_drag) m_drag->onUpdate(p_milliseconds);
}

// The back keys take the same way out as the close button, but only while canBeClosed() allows it.
void ShopPopup::onKeyUp(unsigned p_code) {
    const bool back = p_code == KEY_BACK_DEVICE || p_code == KEY_ESCAPE || p_code == KEY_BACKSPACE;
    if (back && canBeClosed()) onBtnClose(nullptr);
}

void ShopPopup::_destroy() {
    // Taken down from the inside out. The drag controller goes first because it holds a plain
    // pointer to the list, then the tiles, the list and its window, and last the base with the
    // panel they hang in.
    m_drag = nullptr;
    // The tiles hang in the list.
    destroyChildren();
    m_band = nullptr;
    m_list = nullptr;
    m_listWindow = nullptr;
    Popup::_destroy();
}

}  // namespace gui
