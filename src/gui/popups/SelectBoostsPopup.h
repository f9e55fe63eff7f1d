// Before a level from the fourth on: the level's number, name, goals and
// moves, one boost selector per doctor, and Start with the level's energy
// price. Start keeps the choice in the settings, tells the server and hands
// the five choices to the GUI controller; Back returns to the map.
#pragma once

#include <vector>

#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/popups/BoostSpin.h"
#include "gui/popups/GoalRow.h"
#include "gui/popups/Popup.h"
#include "gui/tutorial/TutorialSteps.h"

namespace game {
class GameLevel;
}

namespace gui {

class SelectBoostsPopup : public Popup {
public:
    static constexpr const char* NAME = "select_boosts_popup";
    static constexpr int DOCTORS = 5;
    static constexpr int HEIGHT_MARGIN = 40;
    static constexpr double HEIGHT_FACTOR = 1.69;
    static constexpr double TITLE_SIZE = 1.3;
    static constexpr int TITLE_WRAP = 250;
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr double BACKGROUND_OVERSIZE = 5;
    static constexpr double SPIN_WIDTH = 90;    // times the art scale
    static constexpr double SPIN_HEIGHT = 195;  // times the art scale
    static constexpr double SPIN_STEP = 110;    // times the art scale
    static constexpr double SPIN_LEFT = 15;
    static constexpr double SPIN_TOP = 30;  // below the panel's centre
    static constexpr double MASK_INSET = 4;
    static constexpr double GOALS_TOP = 50;  // below the panel's top edge
    static constexpr double GOALS_HEIGHT = 130;
    static constexpr double GOALS_CAPTION_DROP = 14;
    static constexpr double GOALS_CAPTION_FONT_SIZE = 0.9;
    static constexpr double GOALS_LINE = 138;  // below the panel's top edge
    static constexpr double MOVES_FONT_SIZE = 1;
    static constexpr double CHOOSE_FONT_SIZE = 1.1;
    static constexpr double START_FONT_SIZE = 1;
    static constexpr int CAPTION_SHIFT_FREE = -5;
    static constexpr int CAPTION_SHIFT_PRICED = -23;
    static constexpr double PRICE_X = 23;
    static constexpr double ICON_SCALE = 0.7;
    static constexpr double BOTTOM_RISE = 45;
    static constexpr const char* START_FACE = "btn_green_mid.png";
    static constexpr const char* BACK_FACE = "btn_round_x.png";
    static constexpr const char* ENERGY_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr int TUTORIAL_STEP = TutorialSteps::STEP_BTN_PLAY;
    static constexpr int TUTORIAL_UNTIL_LEVEL = 4;
    static constexpr int STATS_UNTIL_LEVEL = 20;

    explicit SelectBoostsPopup(core::iGuiModules* p_modules);

    void setLevel(game::GameLevel& p_level);
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void onBtnBack(core::Button* p_button = nullptr);
    void showTutorial();
    void localize() override;

    // Fed by the GUI controller's input fan-out, in GUI units.
    void onMouseDown(double, double) override {}
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;

    // The boosts a selector lists for a doctor: the open ones, the bought
    // ones, then those that open later.
    std::vector<std::shared_ptr<game::DoctorBoostDefinition>> listedBoosts(int p_doctorId) const;
    // One chosen id per doctor, doctor 1 first.
    std::vector<int> chosenIds() const;

    const std::vector<BoostSpin*>& spins() const { return m_boostSpins; }
    core::Button* playButton() const { return m_btnPlay; }
    core::iSprite* energyIcon() const { return m_iconEnergy.get(); }
    const GoalRow& goalRow() const { return m_goals; }

    base::Signal<const std::vector<int>&> signalOnPlay;
    base::Signal<> signalOnBack;

protected:
    void _init() override;
    void _destroy() override;
    void showCompleted() override { showTutorial(); }

private:
    void onBtnPlay(core::Button* p_button);
    void refreshMoves();

    base::Ref<game::GameLevel> m_level;
    std::vector<BoostSpin*> m_boostSpins;
    GoalRow m_goals;
    core::Button* m_btnPlay = nullptr;
    core::Button* m_btnBack = nullptr;
    base::Owned<core::iSprite> m_iconEnergy;
    base::Owned<core::Label> m_lblLevelPrice;
    BlueBox* m_bgGoals = nullptr;
    core::ShadowLabel* m_lblGoals = nullptr;
    core::ShadowLabel* m_lblLevelMoves = nullptr;
    core::ShadowLabel* m_lblChoose = nullptr;
    base::Owned<core::iDisplayObject> m_spinsContainer;
};

}  // namespace gui
