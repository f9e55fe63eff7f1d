// One way to claim the daily reward: the plain box shows the reward once with
// its claim button under it, the video box shows it doubled. A click on the
// button or on the reward is reported unless the box is locked.
#pragma once

#include "base/Signal.h"
#include "game/daily/IDailyItem.h"
#include "gui/DynamicContainer.h"
#include "gui/components/buttons/daily/ClaimButton.h"
#include "gui/components/objects/DailyRewardIcon.h"

namespace gui {

class DailyClaimBox : public DynamicContainer {
public:
    static constexpr int BIG_BUTTON_RAISE = 23;
    static constexpr int DOUBLED = 2;

    // p_small: the plain claim, else the video claim.
    DailyClaimBox(GuiRequirements* p_modules, bool p_small);

    void setReward(const game::IDailyItem& p_item);
    void lock();
    void unlock();
    void hideButton();
    void hideReward();

    bool small() const { return m_small; }
    bool locked() const { return m_locked; }
    ClaimButton* button() const { return m_button; }
    DailyRewardIcon* icon() const { return m_icon; }

    base::Signal<> signalOnMouseClick;

protected:
    void _init() override;
    void handleOnLoaded() override { placeParts(); }

private:
    void placeParts();
    void onClick();

    bool m_small;
    bool m_locked = false;
    ClaimButton* m_button = nullptr;
    DailyRewardIcon* m_icon = nullptr;
};

}  // namespace gui
