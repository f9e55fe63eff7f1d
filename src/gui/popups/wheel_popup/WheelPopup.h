// The wheel of fortune: one free prize every three hours. A tap on the spin
// button asks for a rewarded video; the wheel then turns for five seconds and
// stops with the prize under the pointer, the prize flies out to the counters
// and is credited piece by piece, and a countdown stands in for the wheel until
// the next spin. A player's very first spin is fixed: energy for an empty
// energy bar, else gold. The cooldown is kept on the estimated server clock.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/components/WheelPointer.h"
#include "gui/popups/wheel_popup/iWheelPopup.h"

namespace game {
class iWheelSystem;
struct WheelRewardDefinition;
}  // namespace game

namespace gui {

class DoctorBubble;

class WheelPopup : public iWheelPopup {
public:
    static constexpr int WHEEL_SPIN_DELAY = 10800;  // s
    static constexpr int SECTORS = 7;
    static constexpr int DOCTOR_ID = 5;
    static constexpr double ROTATION_S = 5;
    static constexpr double FULL_TURNS_DEG = 1800;
    static constexpr int REFRESH_MS = 250;
    static constexpr double FADE_OUT_S = 1;
    static constexpr double TIME_FADE_DELAY_S = 0.5;
    static constexpr double TIME_FADE_S = 0.5;
    static constexpr double ICON_SCALE = 0.75;  // of the art scale
    static constexpr double PRIZE_HOME_ABOVE = 100;

    static constexpr double PANEL_HEIGHT_OF_WIDTH = 1.6;
    static constexpr double PANEL_DROP = 24;  // below the screen's centre, clear of the counters
    // Layout in interface units, from the panel's centre.
    static constexpr double WHEEL_Y = 60;
    static constexpr double DOCTOR_Y = -62;
    static constexpr double DOCTOR_SCALE = 0.8;  // of the art scale, clear of the title
    static constexpr double LABEL_RADIUS = 88;
    static constexpr double ICON_RADIUS = 58;
    static constexpr double TOP_ICON_RADIUS = 92;
    static constexpr double ARROW_PIVOT_RADIUS = 116;
    static constexpr double ARROW_HANG = 9;  // the pivot lies this far above the pointer's middle
    static constexpr double LABEL_FONT_SIZE = 0.9;
    static constexpr double TIME_FONT_SIZE = 1.6;
    static constexpr double SHADOW_DROP = 1;

    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* WHEEL_BACK = "img_spinn_bg.png";
    static constexpr const char* ARROW = "img_spinn_arow.png";
    static constexpr const char* SPIN_FACE = "btn_round_spinn.png";
    static constexpr const char* SECTOR_LIGHT = "img_wheel_light.png";
    static constexpr const char* SECTOR_DARK = "img_wheel_dark.png";
    static constexpr const char* SECTOR_TOP = "img_wheel_orange.png";
    static constexpr const char* PLACEHOLDER_ICON = "Gr_Ui_Button_Menu_Gifts.png";
    static constexpr const char* PLACEHOLDER_TEXT = "???";
    static constexpr const char* ENERGY_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr const char* FULL_ENERGY_ICON = "Gr_Ui_Bar_Menu_Energy_2.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";
    static constexpr const char* VIDEO_SOURCE = "wheel_of_fortune";

    // What a sector pays: a resource (1 energy, 2 gems, 3 gold) or power-up
    // (9 and its id), the amount, and how the sector shows it.
    struct Prize {
        int id = 0;
        int powerUpId = 0;
        int amount = 0;
        std::string label;
        std::string icon;
    };

    WheelPopup(core::iGuiModules* p_modules, game::iWheelSystem* p_wheelSystem);

    void show(core::iDisplayObject* p_parent) override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;
    // How the rewarded video ended.
    void onAdCompleted(int p_result);

    // The prize of a sector now; none for a kind this wheel does not know or a
    // box the current disease lacks.
    std::optional<Prize> prizeOf(const game::WheelRewardDefinition& p_reward) const;

    bool ready() const { return m_ready; }
    bool spinning() const { return m_spinning; }
    int chosenReward() const { return m_chosenId; }
    core::Button* spinButton() const { return m_spinButton; }
    core::iDisplayObject* rotatingPart() const { return m_rotating.get(); }
    core::Label* timeLabel() const { return m_time.get(); }
    core::Label* sectorLabel(int p_index) const { return m_sectors.at(p_index).label.get(); }
    DoctorBubble* doctor() const { return m_doctor; }
    const std::string& doctorText() const { return m_doctorText; }
    // The wheel's centre in the popup's content.
    double wheelX() const;
    double wheelY() const;

    // The pointer's swing, stepped on each update of its slowing tween.
    double arrowSpeed() const { return m_arrowSpeed; }
    void setArrowSpeed(double p_speed) { m_arrowSpeed = p_speed; }
    double arrowAngle() const { return m_pointer.angle; }

protected:
    void _init() override;
    void _destroy() override;

private:
    struct Sector {
        base::Owned<core::iDisplayObject> group;
        base::Owned<core::iSprite> back;
        base::Owned<core::iSprite> icon;
        base::Owned<core::Label> shadow;
        base::Owned<core::Label> label;
    };

    void buildWheel();
    void buildSector(Sector& p_sector, double p_degrees, const std::string& p_back);
    void setSector(Sector& p_sector, const std::string& p_text, const std::string& p_icon);
    void drawWheel();
    void onBtnRotateWheel(core::Button* p_button);
    void spin();
    int chooseReward() const;
    void rotateArrow();
    void onBtnRotateWheelComplete();
    void fadeWheelOut();
    void onWheelFadedOut();
    void fadeTimeIn();
    void showWheel();
    void hideWheel();
    void refreshTime();
    void setDoctorText(const std::string& p_text);
    int remaining() const;
    GuiRequirements* bag() const { return modules(); }

    game::iWheelSystem* m_wheelSystem;
    base::Owned<core::iDisplayObject> m_wheel;
    base::Owned<core::iSprite> m_wheelBack;
    base::Owned<core::iDisplayObject> m_rotating;
    std::array<Sector, SECTORS> m_sectors;
    Sector m_top;
    base::Owned<core::iDisplayObject> m_arrowPivot;
    base::Owned<core::iSprite> m_arrow;
    core::Button* m_spinButton = nullptr;
    base::Owned<core::Label> m_time;
    DoctorBubble* m_doctor = nullptr;
    std::string m_doctorText;

    bool m_ready = false;
    bool m_spinning = false;
    bool m_adPending = false;
    int m_chosenId = 0;
    int m_refreshCountdown = 0;
    double m_arrowSpeed = 0;
    WheelPointer m_pointer;
};

}  // namespace gui
