/*
 * Makes an item per day and centres the row, taking the first item's width for all. Layout runs at
 * once unless pictures are still awaited, else when they are in.
 */
#include "gui/components/objects/DailyCalendar.h"

#include "core/LocalizationSystem.h"

namespace gui {

void DailyCalendar::setItems(const std::vector<game::IDailyItem*>& p_items, int p_actualDay) {
    for (std::size_t i = 0; i < p_items.size(); ++i) {
        // A null entry leaves no gap in the row, but later day numbers still count it.
        if (p_items[i] == nullptr) continue;
        const std::string title =
            i == 0 ? core::LocalizationSystem::trans(TOMORROW_KEY)
                   : core::LocalizationSystem::trans(DAY_KEY, {std::to_string(p_actualDay + static_cast<int>(i) + 1)});
        auto item = base::makeOwned<DailyCalendarItem>(modules(), *p_items[i], title);
        item->init();
        item->addToContainer(container());
        m_items.push_back(addElement(std::move(item)));
    }
    if (!waiting()) layout();
}

void DailyCalendar::handleOnLoaded() { layout(); }

void DailyCalendar::layout() {
    if (m_items.empty()) return;
    const double width = m_items.front()->width();
    const double n = static_cast<double>(m_items.size());
    const double row = n * width + (n - 1) * GAP;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        // Three items 100 wide make a row of 310, with centres at -105, 0 and 105.
        m_items[i]->setPosition(-row / 2 + width / 2 + static_cast<double>(i) * (width + GAP), 0);
    }
}

}  // namespace gui
