// What the gems shop and the gold shop share: a screen-filling shop with a band
// across the top for the gold and gems counters and the close button, a list of
// package tiles that may be dragged, and the flights of a bought package from
// its tile to the counters. A shop is built for one visit and let go after it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/render/iSprite.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "gui/DragController2.h"
#include "gui/popups/PackageFlights.h"
#include "gui/popups/Popup.h"
#include "gui/popups/container/iPaymentPackageWrap.h"

namespace gui {

class ShopPopup : public Popup {
public:
    static constexpr const char* BACKGROUND = "bg_shop_new.png";
    static constexpr double BAND_HEIGHT = 40;
    // The rows' width (272) and their frame's: the least the panel is laid out in.
    static constexpr int MIN_WIDTH = 300;
    static constexpr double CLOSE_INSET = 26;
    static constexpr double CLOSE_TOP = 30;
    static constexpr double FLIGHT_START_LEFT = 40;
    static constexpr unsigned KEY_BACK_DEVICE = 16777238;
    static constexpr unsigned KEY_ESCAPE = 27;
    static constexpr unsigned KEY_BACKSPACE = 8;

    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;
    void onUpdate(int p_milliseconds) override;
    void onKeyUp(unsigned p_code) override;

    // Flies a bought package's rewards from its tile (the panel's centre when
    // this shop has no tile of it); they credit themselves as they arrive.
    void consumePackage(int p_packageId, const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards);

    const std::vector<iPaymentPackageWrap*>& tiles() const { return m_tiles; }
    iPaymentPackageWrap* tile(int p_packageId) const;
    core::iDisplayObject* list() const { return m_list.get(); }
    DragController2* drag() const { return m_drag.get(); }
    // The list window's top, in panel units, and its height.
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }

    // The package id of a tapped buy button.
    base::Signal<int> signalOnBuyPackage;

protected:
    ShopPopup(core::iGuiModules* p_modules, const std::string& p_name) : Popup(p_modules, p_name) {}

    void _init() override;
    void _destroy() override;
    // Builds the list window from p_top (below the band) to the panel's bottom.
    void buildList(double p_top);
    // Sets how long the list is; a list shorter than its window stays put.
    void setListLength(double p_length);
    void addTile(iPaymentPackageWrap* p_tile) { m_tiles.push_back(p_tile); }
    // The packages of the catalogue in file order.
    std::vector<std::shared_ptr<game::PaymentPackageDefinition>> packages() const;
    std::shared_ptr<game::PaymentPackageDefinition> package(int p_id) const;
    PackageFlights::Targets flightTargets() const;

    base::Owned<core::iDisplayObject> m_listWindow;
    base::Owned<core::iDisplayObject> m_list;

private:
    base::Owned<core::iSprite> m_band;
    base::Owned<DragController2> m_drag;
    std::vector<iPaymentPackageWrap*> m_tiles;
    double m_listTop = 0;
    double m_listHeight = 0;
    bool m_pressed = false;
};

}  // namespace gui
