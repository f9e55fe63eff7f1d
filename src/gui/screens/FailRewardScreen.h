// The screen after a level that ended without a win: moves out ("fail"), no
// chain left ("fail_stuck") or given up ("exit"). It credits what the level
// collected, offers the consolation box the level gave, and leads back to the
// map after a give-up or to another try of the same level otherwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/definitions/level/LevelDefinition.h"
#include "gui/components/FailScreenPuppet.h"
#include "gui/screens/iLevelScreens.h"

namespace gui {

class FailRewardScreen : public iFailRewardScreen {
public:
    static constexpr int ROW_START = -95;
    static constexpr int BOX_SHIFT_Y = 20;
    static constexpr double TITLE_FONT_SIZE = 2;
    static constexpr double HINT_FONT_SIZE = 0.8;
    static constexpr int HINT_MARGIN = 50;
    // With nothing collected and no box, a short panel holds the name, the hint
    // and the close button, so no empty box stands where the row would be.
    static constexpr int SHORT_PANEL_HEIGHT = 168;
    static constexpr int SHORT_HINT_Y = -18;
    static constexpr int SHORT_CLOSE_Y = 46;
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* MUSIC = "mus_level_fail_01";
    static constexpr const char* TITLE_KEY = "main445";
    static constexpr const char* HINT_KEY = "main70";
    static constexpr const char* RESULT_EXIT = "exit";

    explicit FailRewardScreen(GuiRequirements* p_modules) : iFailRewardScreen(p_modules) {}

    // The level that ended, the attempt's boosts, the name under the title and
    // how it ended; the price is not shown.
    void prepareShow(std::shared_ptr<game::LevelDefinition> p_levelDefinition, std::vector<int> p_selectedBoosts,
                     const std::string& p_levelName, int p_energyPrice, const std::string& p_result) override;
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;
    // The retry has been taken over by the controller.
    void onRestartConfirmed() override;

    const std::string& result() const { return m_result; }
    FailScreenPuppet* character() const { return m_failScreenAnimation.get(); }
    // The "collected" heading and the row's frame, shown while the row has something or a box is offered.
    bool showsCollectedRow() const { return m_rowFrame != nullptr && m_rowFrame->visible(); }

protected:
    void _init() override;
    void _destroy() override;
    void onAllLoaded() override;
    void onCloseFinished() override;
    bool showsZeroCounts() const override { return true; }
    int shortPanelHeight() const override { return SHORT_PANEL_HEIGHT; }

private:
    std::shared_ptr<game::LevelDefinition> m_levelDefinition;
    std::vector<int> m_selectedBoosts;
    std::string m_result;
    base::Owned<FailScreenPuppet> m_failScreenAnimation;
    base::Owned<core::Label> m_hint;
    bool m_short = false;

    // Sets the hint and the close button in the tall panel or in the short one.
    void placeHintAndClose();
};

}  // namespace gui
