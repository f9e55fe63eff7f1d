// The boosts tab of a doctor's page: a row of selectors, one per boost slot,
// the picked boost shown large with its level, five level pips, what it does
// now and what the next upgrade adds, and the upgrade button that the page
// handles. It changes no progress itself.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/QMGuiElement.h"
#include "gui/screens/doctors_screen/DoctorBoostButton.h"

namespace game {
class DoctorBoostDefinition;
class ProgressBoost;
class ProgressDoctor;
}  // namespace game

namespace gui {

class DoctorBoostsCard : public QMGuiElement {
public:
    static constexpr int SELECTORS = 5;
    static constexpr int TOP_LEVEL = 5;
    static constexpr const char* PIPS_BG = "Gr_Ui_Bar_Set_Cards.png";
    static constexpr const char* PIP_ON = "Gr_Ui_Icon_Essence_Small.png";
    static constexpr const char* PIP_OFF = "Gr_Ui_Button_Hole.png";
    static constexpr const char* LEVEL_BADGE = "Gr_Ui_Button_Boost_LVL.png";
    static constexpr const char* UPGRADE_FACE = "btn_green_mid.png";
    static constexpr const char* UPGRADE_TEXT = "main463";
    static constexpr const char* LEVEL_TEXT = "main481";
    static constexpr const char* INCREASE_TEXT = "main482";
    static constexpr const char* LOCKED_TEXT = "main52";
    static constexpr double BOX_HEIGHT = 110;
    static constexpr int DESCRIPTION_WRAP = 155;
    static constexpr double DESCRIPTION_FONT_SIZE = 0.6;
    static constexpr double SELECTORS_Y = 42;
    static constexpr double SELECTOR_GAP = 8;
    static constexpr double BOX_TOP = 80;
    static constexpr double PIPS_GAP = 26;
    static constexpr double PIP_STEP = 26;
    static constexpr double UPGRADE_BOTTOM = 36;
    static constexpr double LARGE_ICON_SIZE = 60;
    // The palette's light blue: it reads on the dark blue well.
    static constexpr core::TextColor INCREASE_COLOUR{166 / 255.0, 236 / 255.0, 1};
    static constexpr core::TextColor BADGE_COLOUR{0.1, 0.15, 0.4};

    DoctorBoostsCard(GuiRequirements* p_modules, double p_width, double p_height);

    void setDoctor(game::ProgressDoctor* p_doctor);
    void refresh();
    void onBtnBoost(DoctorBoostButton* p_button, bool p_unlocked);
    void onChangeEssences(int p_count);
    void drawUpgradePrice();

    std::shared_ptr<game::DoctorBoostDefinition> getSelectedBoost() const;
    DoctorBoostButton* selectedButton() const { return m_selectedButton; }
    core::Button* btnUpgrade() const { return m_btnUpgrade; }
    const std::vector<std::shared_ptr<game::DoctorBoostDefinition>>& boosts() const { return m_boosts; }
    DoctorBoostButton* boostButton(int p_index) const { return m_boostButtons.at(p_index); }
    core::iSprite* levelIcon(int p_index) const { return m_levelIcons.at(p_index).get(); }
    core::iSprite* boostLock() const { return m_boostLock.get(); }
    core::Label* description() const { return m_boostDescLbl.get(); }
    core::Label* increase() const { return m_boostUpgradeLbl.get(); }
    core::Label* levelText() const { return m_boostLevelLbl.get(); }
    double width() const override { return m_panelWidth; }
    double height() const override { return m_panelHeight; }

    // A slot the player can upgrade now: open by level, or bought.
    static bool isOpen(const game::DoctorBoostDefinition& p_slot, int p_completedLevel, game::ProgressBoost* p_boost);
    // A boost's sentence and the gain of its next level, for its type.
    struct Description {
        std::string text;
        double increase = 0;
    };
    static Description describe(const std::string& p_type, int p_level, int p_power, int p_nextPower,
                                double p_multiplier, double p_nextMultiplier, int p_colour);

protected:
    void _init() override;
    void _destroy() override;

private:
    int nextLevel() const;
    game::ProgressBoost* progressOf(const game::DoctorBoostDefinition& p_slot) const;

    double m_panelWidth;
    double m_panelHeight;
    game::ProgressDoctor* m_doctor = nullptr;
    std::vector<std::shared_ptr<game::DoctorBoostDefinition>> m_boosts;
    std::array<DoctorBoostButton*, SELECTORS> m_boostButtons{};
    DoctorBoostButton* m_selectedButton = nullptr;
    std::array<base::Owned<core::iSprite>, TOP_LEVEL> m_levelIcons;
    base::Owned<core::iSprite> m_levelsBG;
    BlueBox* m_blueBox = nullptr;
    base::Owned<core::iSprite> m_boostIcon;
    // The padlock over the large icon of a locked boost.
    base::Owned<core::iSprite> m_boostLock;
    base::Owned<core::iSprite> m_boostLevelBG;
    base::Owned<core::Label> m_boostLevelLbl;
    base::Owned<core::Label> m_boostDescLbl;
    base::Owned<core::Label> m_boostUpgradeLbl;
    core::Button* m_btnUpgrade = nullptr;
};

}  // namespace gui
