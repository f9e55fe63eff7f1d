// The screen after every won level: it credits what the level collected, shows
// it in a row, lets the player pick and open the box the level gave (from
// completed level 5; before that a greyed box tells when boxes come), and
// closes back towards the map with the collected gems and energy flying home.
#pragma once

#include <string>

#include "gui/components/WinScreenPuppet.h"
#include "gui/screens/ResultScreen.h"
#include "gui/tutorial/TutorialSteps.h"

namespace gui {

class WinRewardScreen : public ResultScreen {
public:
    static constexpr int BOX_FROM_LEVEL = 5;
    static constexpr int ROW_START = -100;
    static constexpr int HINT_STEP = TutorialSteps::STEP_BTN_BOX2;
    static constexpr int HINT_ORDER = 1100;
    static constexpr int UNLOCK_WRAP = 80;
    static constexpr double UNLOCK_FONT_SIZE = 0.6;
    static constexpr int GREY_BOX_GRADE = 4;
    static constexpr double GREY_BOX_SCALE = 1.5;  // in art scales
    static constexpr double GREY_RED = 0, GREY_GREEN = 1.0 / 6, GREY_BLUE = 1.0 / 3;
    static constexpr const char* GREY_BOX_SHADOW = "shadow_1";
    // The padlock on the greyed box's lid, above the unlock text.
    static constexpr const char* GREY_BOX_LOCK = "Gr_Ui_Icon_Lock.png";
    static constexpr double GREY_BOX_LOCK_RAISE = 30;
    // The panel ends this far below the close button, whatever it holds.
    static constexpr int PANEL_BELOW_CLOSE = PANEL_TOP + PANEL_HEIGHT - CLOSE_Y;
    // The close button under the row when no box follows it, and under the
    // level's name when there is neither.
    static constexpr int ROW_CLOSE_GAP = 45;
    static constexpr int SHORT_CLOSE_Y = -20;
    static constexpr const char* CLOSE_FACE = "btn_round_green_medium.png";
    static constexpr const char* CLOSE_ICON = "icon_done.png";
    static constexpr const char* MUSIC = "mus_level_win_01";
    static constexpr const char* TITLE_KEY = "main444";
    static constexpr const char* UNLOCK_KEY = "main52";

    explicit WinRewardScreen(GuiRequirements* p_modules) : ResultScreen(p_modules) {}

    // The level's id and the name shown under the title ("5: ...").
    void setLevel(int p_levelId, const std::string& p_levelName);
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;

    WinScreenPuppet* character() const { return m_winScreenPuppet.get(); }
    core::Label* unlocks() const { return m_unlocks.get(); }
    core::iSprite* greyBoxLock() const { return m_greyLock.get(); }

protected:
    void _init() override;
    void _destroy() override;
    void onAllLoaded() override;
    void onShakeCycle() override { showTutorial(); }
    void onPicked() override;
    void onCloseFinished() override;

private:
    void showTutorial();
    void buildGreyBox();
    void placeUnlocks();
    // The panel as tall as what it shows: the row when the level collected
    // something or a box is offered, the box area when a box stands there.
    void fitPanel();

    int m_id_level = 0;
    base::Owned<WinScreenPuppet> m_winScreenPuppet;
    base::Owned<core::Label> m_unlocks;
    base::Owned<core::iSprite> m_greyLock;
    base::Owned<core::iSprite> m_closeIcon;
    int m_tutorial_index = 0;
    bool m_set_hint = false;
    bool m_is_tutorial = false;
    bool m_greyBox = false;
};

}  // namespace gui
