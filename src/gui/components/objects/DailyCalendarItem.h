// One coming day of the daily calendar: a frame with the day's title, the
// reward's picture and its count.
#pragma once

#include <string>

#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "game/daily/IDailyItem.h"
#include "gui/QMGuiElement.h"

namespace gui {

class DailyCalendarItem : public QMGuiElement {
public:
    static constexpr const char* FRAME = "Gr_Ui_Reward_Frame.png";
    static constexpr double TITLE_FONT_SIZE = 0.6;
    // The name plate's room for the caption, as a share of the frame's width: the
    // plate is 100 of its 128 pixels, less its round ends and a margin.
    static constexpr double TITLE_ROOM_SHARE = 0.6;
    static constexpr double TITLE_MIN_FONT_SIZE = 0.3;
    static constexpr double TITLE_FIT_STEP = 0.97;
    static constexpr double COUNT_FONT_SIZE = 0.7;
    static constexpr int TITLE_Y = -25;
    static constexpr int PICTURE_Y = 13;
    static constexpr int COUNT_OFFSET = 15;
    static constexpr double PICTURE_SCALE = 0.8;

    DailyCalendarItem(GuiRequirements* p_modules, const game::IDailyItem& p_item, std::string p_title);

    double width() const override { return m_frame != nullptr ? m_frame->width() : 0; }
    double height() const override { return m_frame != nullptr ? m_frame->height() : 0; }
    core::ShadowLabel* title() const { return m_title; }
    core::ShadowLabel* count() const { return m_count; }
    core::GuiElement* picture() const { return m_picture; }

protected:
    void _init() override;

private:
    std::string m_titleText;
    int m_itemCount;
    const game::IDailyItem* m_item;
    core::NormalSprite* m_frame = nullptr;
    core::ShadowLabel* m_title = nullptr;
    core::ShadowLabel* m_count = nullptr;
    core::GuiElement* m_picture = nullptr;
};

}  // namespace gui
