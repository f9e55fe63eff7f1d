// The gold shop: gold for money in slim tiles and bundles of gold, gems and
// power-ups in tall ones. It opens on a short list fitted to the player (a
// first bundle for a newcomer, the next bundles up for a payer) and a bar that
// shows the whole list; the list scrolls under the finger.
#pragma once

#include "gui/popups/ShopPopup.h"
#include "gui/popups/container/PaymentButtonMore.h"

namespace gui {

class BuyGoldPopup : public ShopPopup {
public:
    static constexpr const char* NAME = "gold_popup";
    static constexpr const char* MODE_MINI = "mini";
    static constexpr const char* MODE_FULL = "full";
    static constexpr double LIST_TOP = 72;
    static constexpr double BASIC_OVERLAP = 2;
    static constexpr double MORE_GAP = 4;
    static constexpr int LAST_POSITION = 5;
    static constexpr int MINI_LAST_BASIC = 3;
    // The line over the list where gold cannot be bought, and the room it takes.
    static constexpr const char* NOT_FOR_SALE = "main953";
    static constexpr double NOTICE_HEIGHT = 24;
    static constexpr double NOTICE_GAP = 8;
    static constexpr double NOTICE_FONT_SIZE = 0.8;

    explicit BuyGoldPopup(core::iGuiModules* p_modules) : ShopPopup(p_modules, NAME) {}

    // Places the tiles the player is offered, in the current mode.
    void layout();
    bool fullMode() const { return m_full; }
    PaymentButtonMore* moreButton() const { return m_more; }
    // The line that says gold cannot be bought here; none where it can.
    core::ShadowLabel* notice() const { return m_notice; }
    // The list's length after the last layout.
    double listLength() const { return m_length; }

protected:
    void _init() override;
    void _destroy() override;
    void hideEnd() override;

private:
    void onBuyTap(core::Button* p_button);
    void onShowMore();
    void onPricesRenewed();

    PaymentButtonMore* m_more = nullptr;
    core::ShadowLabel* m_notice = nullptr;
    bool m_full = false;
    bool m_holdsAtlas = false;
    double m_length = 0;
};

}  // namespace gui
