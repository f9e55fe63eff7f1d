#include "gui/components/objects/DailyCalendarItem.h"

#include <algorithm>

#include "gui/components/objects/DailyItemPicture.h"

namespace gui {

DailyCalendarItem::DailyCalendarItem(GuiRequirements* p_modules, const game::IDailyItem& p_item, std::string p_title)
    : QMGuiElement(p_modules), m_titleText(std::move(p_title)), m_itemCount(p_item.count()), m_item(&p_item) {}

void DailyCalendarItem::_init() {
    QMGuiElement::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr) return;
    auto frame = base::makeOwned<core::NormalSprite>(bag, FRAME);
    frame->init();
    frame->addToContainer(container());
    m_frame = addElement(std::move(frame));

    auto title = base::makeOwned<core::ShadowLabel>(bag, m_titleText);
    title->init();
    title->setFontSize(TITLE_FONT_SIZE);
    // A long caption in some language is set smaller, so it keeps inside the plate.
    const double room = m_frame->width() * TITLE_ROOM_SHARE;
    // The font's sizes come in steps, so it is tried smaller until it fits.
    for (double size = TITLE_FONT_SIZE; room > 0 && title->width() > room && size > TITLE_MIN_FONT_SIZE;) {
        size = std::max(TITLE_MIN_FONT_SIZE, size * room / title->width() * TITLE_FIT_STEP);
        title->setFontSize(size);
    }
    title->hideShadow();
    title->setPosition(0, TITLE_Y);
    title->addToContainer(container());
    m_title = addElement(std::move(title));

    // The item is read here only: a claim may take it from the calendar later.
    base::Owned<core::GuiElement> picture = m_item != nullptr ? DailyItemPicture::create(bag, *m_item, true) : nullptr;
    m_item = nullptr;
    if (picture) {
        picture->init();
        picture->setScale(PICTURE_SCALE, PICTURE_SCALE);
        picture->setPosition(0, PICTURE_Y);
        picture->addToContainer(container());
        m_picture = addElement(std::move(picture));
    }
    auto count = base::makeOwned<core::ShadowLabel>(bag, std::to_string(m_itemCount));
    count->init();
    count->setFontSize(COUNT_FONT_SIZE);
    count->setPosition(COUNT_OFFSET, PICTURE_Y + COUNT_OFFSET);
    count->addToContainer(container());
    m_count = addElement(std::move(count));
}

}  // namespace gui
