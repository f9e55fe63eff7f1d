// Shown over a paused level: the level's name, the five doctors with the boost
// each brought and its grade, one doctor's panel at a time, the effects and
// music switches, restart with its energy price, give up and continue. It
// decides nothing about the level: restart and give up go out as signals.
#pragma once

#include <vector>

#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/popups/Popup.h"
#include "gui/popups/pause_popup/BoostItem.h"
#include "gui/popups/pause_popup/DoctorItem.h"

namespace game {
class Game;
class GameLevel;
}  // namespace game

namespace gui {

// Buttons and doctor panels are plain pointers to elements the base class keeps; the Owned members
// belong to this class and are released in _destroy().
class PausePopup : public Popup {
public:
    static constexpr const char* NAME = "pause_popup";
    // Divides the scaled screen height, not its width, to give the panel's width.
    static constexpr double WIDTH_RATIO = 1.85;
    // Height per unit of width, so the panel is always taller than wide.
    static constexpr double HEIGHT_FACTOR = 1.6;
    static constexpr double TITLE_SIZE = 1.6;
    static constexpr double LEVEL_NAME_FONT_SIZE = 1;
    static constexpr int LEVEL_NAME_WRAP = 250;
    // Measured down from the middle of the title, not from its lower edge.
    static constexpr double LEVEL_NAME_DROP = 15;
    static constexpr double BOOST_STEP = 45;
    // Row positions count from the panel's centre, with positive values below it.
    static constexpr double BOOST_ROW_Y = 15;
    static constexpr double MIDDLE_ROW_Y = 95;
    static constexpr double MIDDLE_ROW_GAP = 10;
    // Distance from the panel's lower edge up to the centres of the bottom buttons.
    static constexpr double BOTTOM_ROW_RISE = 45;
    // Runs from the panel's side to a button's outer edge, not to its centre.
    static constexpr double ROW_INSET = 20;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    // Shifts the restart caption slightly left when no price stands beside it.
    static constexpr int RESTART_CAPTION_FREE = -5;
    // Only half of this is applied, so the price moves up by 3.5.
    static constexpr double PRICE_RISE = 7;
    static constexpr double ICON_SCALE = 0.7;
    static constexpr double SWITCH_OFF_ALPHA = 0.5;
    static constexpr const char* SWITCH_FACE = "btn_round_blue.png";
    static constexpr const char* EFFECTS_ICON = "icon_repro.png";
    static constexpr const char* MUSIC_ICON = "icon_note.png";
    static constexpr const char* CONTINUE_FACE = "btn_round_x.png";
    static constexpr const char* GIVE_UP_FACE = "btn_blue.png";
    static constexpr const char* RESTART_FACE = "btn_green_mid.png";
    static constexpr const char* ENERGY_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr const char* MENU_MUSIC = "mus_menu_01";
    static constexpr const char* LEVEL_MUSIC = "mus_level_01";
    static constexpr const char* SHOW_ERROR = "Unsupported show function, use showFromGame!";

    explicit PausePopup(core::iGuiModules* p_modules);

    // Works before or after initialisation: the level is remembered, and the name is written once
    // the label exists.
    void setLevel(game::GameLevel& p_level);
    // The only way to show the popup.
    void showFromGame(core::iDisplayObject* p_parent, game::Game& p_game);
    // Refused with an error in the log: the popup needs its game.
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;

    void onBtnSound(core::Button* p_button = nullptr);
    void onBtnMusic(core::Button* p_button = nullptr);
    void onBtnRestart(core::Button* p_button = nullptr);
    void onBtnGiveUp(core::Button* p_button = nullptr);
    // Takes an index from 0, not a doctor's id. A number outside the list is ignored.
    void onBoostClick(int p_doctorNum);

    // Runs parallel to boosts(): the same index means the same doctor.
    const std::vector<DoctorItem*>& doctors() const { return m_doctors; }
    const std::vector<base::Owned<BoostItem>>& boosts() const { return m_boosts; }
    core::Button* soundButton() const { return m_btnSound; }
    core::Button* restartButton() const { return m_btnRestart; }
    core::Button* giveUpButton() const { return m_btnGiveUp; }
    core::Button* continueButton() const { return m_btnContinue; }
    // Null until _init() has built the label, and again after _destroy().
    core::Label* levelPrice() const { return m_lblLevelPrice.get(); }
    core::iSprite* energyIcon() const { return m_iconEnergy.get(); }

    // Neither signal hides the popup; closing it is left to whoever listens.
    base::Signal<> signalOnRestart;
    base::Signal<> signalOnGiveUp;

protected:
    void _init() override;
    void _destroy() override;

private:
    core::Button* makeSwitch(const char* p_name, const char* p_icon);
    void placePrice();
    void sendStats(const char* p_type);

    // The popup does not own the level, so each use asks live() first and copes with null.
    base::Ref<game::GameLevel> m_level;
    std::vector<DoctorItem*> m_doctors;
    std::vector<base::Owned<BoostItem>> m_boosts;
    // Not reset by hide(), so the next opening shows the doctor picked last.
    int m_selectedDoctorNum = 0;
    base::Owned<core::Label> m_lblLevelName;
    core::Button* m_btnSound = nullptr;
    core::Button* m_btnMusic = nullptr;
    core::Button* m_btnRestart = nullptr;
    core::Button* m_btnGiveUp = nullptr;
    core::Button* m_btnContinue = nullptr;
    // Holds four sprites, an "on" and an "off" icon for each switch.
    std::vector<base::Owned<core::iSprite>> m_switchIcons;
    base::Owned<core::iSprite> m_iconEnergy;
    base::Owned<core::Label> m_lblLevelPrice;
    bool m_freeRestart = false;
};

}  // namespace gui
