// One reused line of the gift box's scrolling list, holding one gift card.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/GuiElement.h"
#include "gui/popups/gift_box_popup/GiftCard.h"

namespace gui {

class GiftsRow : public core::GuiElement {
public:
    GiftsRow(core::iGuiModules* p_modules, double p_width, double p_height);

    void setData(int p_index, const std::string& p_type, const std::string& p_name);
    void show(double p_x, double p_y) { setPosition(p_x, p_y); }

    GiftCard* card() const { return m_card; }

    // The card's collect request: the list index and this row.
    base::Signal<int, GiftsRow*> signalOnCollect;

private:
    void onCollect(int p_index);

    GiftCard* m_card = nullptr;
};

}  // namespace gui
