// The row of the coming days under the daily reward: tomorrow, then day by
// day, centred on the row's origin once the pictures are in.
#pragma once

#include <vector>

#include "game/daily/IDailyItem.h"
#include "gui/DynamicContainer.h"
#include "gui/components/objects/DailyCalendarItem.h"

namespace gui {

class DailyCalendar : public DynamicContainer {
public:
    static constexpr int GAP = 5;
    static constexpr const char* TOMORROW_KEY = "main510";
    static constexpr const char* DAY_KEY = "main511";

    explicit DailyCalendar(GuiRequirements* p_modules) : DynamicContainer(p_modules) {}

    // The items after today's, in order; p_actualDay is today's day number.
    void setItems(const std::vector<game::IDailyItem*>& p_items, int p_actualDay);
    const std::vector<DailyCalendarItem*>& items() const { return m_items; }

protected:
    void handleOnLoaded() override;

private:
    void layout();
    std::vector<DailyCalendarItem*> m_items;
};

}  // namespace gui
