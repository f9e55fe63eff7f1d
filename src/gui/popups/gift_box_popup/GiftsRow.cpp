/*
 * Wraps one GiftCard as a list row: gift data goes down to the card, and the card's collect signal
 * goes out again with the row itself added.
 */
#include "gui/popups/gift_box_popup/GiftsRow.h"

namespace gui {

GiftsRow::GiftsRow(core::iGuiModules* p_modules, double p_width, double p_height)
    : GuiElement(p_modules, p_width, p_height) {
    auto card = base::makeOwned<GiftCard>(p_modules, p_width, p_height);
    card->addToContainer(m_container.get());
    card->signalOnCollect.add(this, &GiftsRow::onCollect);
    // addElement takes ownership; m_card only points at the card.
    m_card = addElement(std::move(card));
}

void GiftsRow::setData(int p_index, const std::string& p_type, const std::string& p_name) {
    if (m_card != nullptr) m_card->setData(p_index, p_type, p_name);
}

void GiftsRow::onCollect(int p_index) { signalOnCollect.dispatch(p_index, this); }

}  // namespace gui
