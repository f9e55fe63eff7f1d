// The reward of a daily claim box: a dark back, the reward's picture (two
// tilted ones over turning light for a doubled reward) and the amount. Once
// claimed, the empty back shows the game's check mark, so the player sees
// that the reward was taken.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "core/gui/components/NormalSprite.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "game/daily/IDailyItem.h"
#include "gui/DynamicContainer.h"

namespace gui {

class LightPuppet;

class DailyRewardIcon : public DynamicContainer {
public:
    static constexpr const char* BACK = "Gr_Ui_Button_Boost_Dark.png";
    static constexpr double BACK_SCALE_ONE = 1.5;
    static constexpr double BACK_SCALE_MORE = 2;
    static constexpr int PICTURE_STEP = 22;
    static constexpr int TILT_STEP_DEGREES = 60;
    static constexpr int TILT_FIRST_DEGREES = -30;
    static constexpr double NUMBER_FONT_SIZE = 1;
    static constexpr int NUMBER_OFFSET = 15;
    static constexpr const char* TAKEN_MARK = "icon_done.png";
    static constexpr double TAKEN_MARK_SCALE = 1.5;  // in art scales
    static constexpr double TAKEN_POP_SECONDS = 0.3;

    explicit DailyRewardIcon(GuiRequirements* p_modules);

    // p_pictures copies of the item's picture and the amount p_number.
    void setItem(const game::IDailyItem& p_item, int p_number, int p_pictures = 1);
    void hideReward();

    double width() const override { return m_back != nullptr ? m_back->width() : 0; }
    double height() const override { return m_back != nullptr ? m_back->height() : 0; }
    core::NormalSprite* back() const { return m_back; }
    core::iDisplayObject* rewardContainer() const { return m_rewardContainer.get(); }
    const std::vector<core::GuiElement*>& pictures() const { return m_pictures; }
    core::ShadowLabel* number() const { return m_number; }
    LightPuppet* light() const { return m_light; }
    core::iSprite* takenMark() const { return m_takenMark.get(); }

    // A click on the back.
    base::Signal<> signalOnMouseClick;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onBackClick() { signalOnMouseClick.dispatch(); }

    core::NormalSprite* m_back = nullptr;
    base::Owned<core::iDisplayObject> m_rewardContainer;
    std::vector<core::GuiElement*> m_pictures;
    core::ShadowLabel* m_number = nullptr;
    LightPuppet* m_light = nullptr;
    base::Owned<core::iSprite> m_takenMark;
};

}  // namespace gui
