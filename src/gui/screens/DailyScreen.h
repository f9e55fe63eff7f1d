// The daily reward: once a day today's reward can be claimed plainly or, after
// a watched video, twice over; the coming days are shown below. A claim flies
// the reward home, takes today's entry off the calendar and asks the owner to
// close the screen once the icons have landed.
#pragma once

#include <optional>
#include <vector>

#include "base/Signal.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/BlueBox.h"
#include "gui/FlyingResource.h"
#include "gui/GuiScreen.h"
#include "gui/components/WinScreenPuppet.h"
#include "gui/components/objects/DailyCalendar.h"
#include "gui/components/objects/DailyClaimBox.h"

namespace gui {

class DailyScreen : public GuiScreen {
public:
    static constexpr int VIDEO_REWARD_MULTIPLIER = 2;
    static constexpr int GEMS_PIECE = 6;
    static constexpr double CLOSE_AFTER_BURST_S = 1;
    // Layout, from the screen's centre.
    // The dancers' feet stand low enough that the tallest one's hop stays
    // clear of the panel's bottom edge.
    static constexpr int CHARACTER_Y = 110;
    static constexpr int PANEL_Y = -100;
    static constexpr int PANEL_HEIGHT = 295;
    static constexpr double PANEL_SCALE = 0.9;
    static constexpr int CALENDAR_Y = 220;
    static constexpr int TITLE_Y = 40;
    static constexpr int DESCRIPTION_Y = 80;
    static constexpr int TEXT_MARGIN = 30;
    static constexpr int BOXES_Y = 210;
    static constexpr int BOX_X = 60;
    static constexpr int POWER_UP_ABOVE_GEMS = 30;
    static constexpr double TEXT_FONT_SIZE = 0.85;
    // The panel and the calendar are made for a screen this wide; a narrower one
    // draws them smaller, so that their ends stay on the screen.
    static constexpr double LAYOUT_WIDTH = 320;
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* TITLE_KEY = "main507";
    static constexpr const char* DESCRIPTION_KEY = "main536";
    static constexpr const char* REASON = "daily_reward";

    explicit DailyScreen(GuiRequirements* p_modules);

    // Builds the content for today's reward and shows the screen once the
    // pictures are in. Without a reward for today the screen asks to be
    // closed at once.
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;

    // Seconds to wait before hiding the screen.
    base::Signal<double> signalOnFunctionClose;
    base::Signal<> signalOnNoConnection;

    DailyClaimBox* plainBox() const { return m_trollSmall.live(); }
    DailyClaimBox* videoBox() const { return m_trollBig.live(); }
    DailyCalendar* calendar() const { return m_calendar.live(); }
    bool claimed() const { return m_claimed; }

protected:
    void _init() override;
    void _destroy() override;

private:
    void onAllLoaded();
    void destroyContent();
    void onClaimClick();
    void onWatchVideoClick();
    void onAdCompleted(int p_result);
    void claimReward(DailyClaimBox* p_main, DailyClaimBox* p_other, int p_multiplier);
    // The bar shows the amount before the claim and counts each icon in as it arrives.
    void holdCounter(int p_resourceId, int p_before, const std::vector<FlyingResource*>& p_icons);
    void onIconArrived(int p_id, int p_count, int p_boxId, int p_powerUpId);
    void releaseCounter();
    bool videosOff() const;
    // 1, or less on a screen narrower than the layout.
    double narrowFit() const;
    double panelScale() const;

    base::Ref<core::iDisplayObject> m_parent;
    base::Owned<core::iDisplayObject> m_centerContainer;
    base::Owned<core::iSprite> m_bg;
    base::Owned<WinScreenPuppet> m_character;
    // The panel and what stands on it go at every hide, before the screen.
    base::Ref<BlueBox> m_panel;
    base::Owned<core::iDisplayObject> m_panelContent;
    base::Ref<core::ShadowLabel> m_title;
    base::Ref<core::ShadowLabel> m_description;
    base::Ref<DailyClaimBox> m_trollSmall;
    base::Ref<DailyClaimBox> m_trollBig;
    base::Ref<DailyCalendar> m_calendar;
    bool m_listening = false;
    bool m_watching = false;
    bool m_claimed = false;
    // The resource whose counter is held back while its icons fly, and what it shows.
    std::optional<int> m_heldResource;
    int m_heldShown = 0;
};

}  // namespace gui
