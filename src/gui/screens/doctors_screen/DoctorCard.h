// One page of the doctors screen: a doctor's portrait, name and level over a
// panel with the training and boosts tabs, an info view with the doctor's
// story and a close button. The page trains its doctor for gems by itself,
// asks the screen to have a boost upgrade confirmed and carries it out when
// the confirmation comes back, and runs the guide to the first boost upgrade.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "gui/BlueBox.h"
#include "gui/QMGuiElement.h"
#include "gui/screens/doctors_screen/DoctorBoostsCard.h"
#include "gui/screens/doctors_screen/DoctorUpgradeCard.h"
#include "gui/tutorial/TutorialSteps.h"

namespace game {
struct BoostLevelDefinition;
class DoctorBoostDefinition;
class ProgressDoctor;
}  // namespace game

namespace gui {

class iTutorial;

class DoctorCard : public QMGuiElement {
public:
    static constexpr const char* PANEL_TOP = "bg_blue_top.png";
    static constexpr const char* PANEL_CENTER = "bg_blue_center.png";
    static constexpr const char* PANEL_BOTTOM = "bg_blue_bottom.png";
    static constexpr const char* TAB_TRAINING = "bg_blue_top1.png";
    static constexpr const char* TAB_BOOSTS = "bg_blue_top2.png";
    static constexpr const char* TAB_SHADOW = "Gr_Ui_Button_Bookmark_Shadow.png";
    static constexpr const char* NOTIFICATION = "Gr_Ui_Icon_Notification.png";
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* INFO_CLOSE_FACE = "btn_round_x_small.png";
    static constexpr const char* UPGRADE_SOUND = "sfx_ui_hero_upgrade_01";
    static constexpr const char* DAMAGE_UP_TEXT = "main62";
    static constexpr const char* LEVEL_UP_TEXT = "main63";
    static constexpr const char* LEVEL_TEXT = "main390";
    static constexpr const char* TRAINING_TEXT = "main460";
    static constexpr const char* BOOSTS_TEXT = "main461";
    static constexpr const char* UPGRADE_CLIP = "An_Ui_Doctor_Upgrade_1_transform";
    static constexpr const char* UPGRADE_CLIP_JSON = "exports/ANIMATION/UI/An_Ui/An_Ui_Doctor_Upgrade_1_transform.json";
    static constexpr const char* UPGRADE_CLIP_PAGE = "UI/An_Ui/An_Ui";
    static constexpr const char* UPGRADE_CLIP_ATLAS = "exports/ANIMATION/UI/An_Ui/An_Ui.atlas";
    static constexpr double UPGRADE_CLIP_SCALE = 2.5;
    static constexpr double PANEL_SHARE = 0.5;
    static constexpr double PANEL_RATIO = 1.05;
    static constexpr double PANEL_BOTTOM_GAP = 20;
    // On a screen narrower than the panel, the page keeps this much room each
    // side: the close button, which stands out past the panel's corner, stays
    // whole and clear of the window's edge.
    static constexpr double NARROW_MARGIN = 15;
    static constexpr double PORTRAIT_SCALE = 0.6;
    static constexpr double NAME_TOP = 58;
    static constexpr double PORTRAIT_GAP = 46;
    static constexpr double TAB_ROOM = 30;
    static constexpr double NAME_FONT_SIZE = 0.9;
    static constexpr double LEVEL_FONT_SIZE = 0.7;
    static constexpr double TAB_FONT_SIZE = 0.85;
    static constexpr double INFO_BOX_HEIGHT = 320;
    static constexpr double INFO_BOX_SCALE = 0.75;
    static constexpr int INFO_WRAP = 170;
    static constexpr double INFO_FONT_SIZE = 0.8;
    static constexpr double RISE_SECONDS = 1;
    static constexpr double RISE_FONT_SIZE = 2;
    static constexpr double RISE_ALPHA = 0.6;
    static constexpr double LEVEL_UP_DELAY = 0.4;
    static constexpr int TRAINING_DAMAGE = 3;
    static constexpr int TOP_BOOST_LEVEL = 5;
    static constexpr int BOOST_GUIDE_DIALOG = TutorialSteps::DIALOG_26;
    static constexpr double GUIDE_DIALOG_DELAY = 0.5;
    static constexpr double GUIDE_STEP_DELAY = 2;
    static constexpr int ORDER_BOOSTS = 1001;
    static constexpr int ORDER_UPGRADE_BOOST = 1002;
    static constexpr double POINT_LEFT = 50;

    DoctorCard(GuiRequirements* p_modules, double p_width, double p_height, core::iDisplayObject* p_strip);

    void show(int p_doctorId, double p_x, double p_y);
    void refreshNotificationIcon();
    bool isNotification() const;
    void checkTutorial();
    void onUpgradeBoostConfirmed(const std::shared_ptr<game::DoctorBoostDefinition>& p_slot);
    void onUpgradeBoostCanceled();
    // Shows the guide's layer again if this page hid it (info view, boost request).
    void restoreTutorialLayer();
    // While the guide holds the player to a training, the ways to the boosts
    // and the info view (which would hide the guide's pointer) wait; let go,
    // the grey boosts button follows the doctor's essences again.
    void holdForTraining(bool p_held);
    void onBtnClose(core::Button* = nullptr) { signalOnClose.dispatch(); }
    void localize() override;

    game::ProgressDoctor* doctor() const { return m_doctor; }
    bool locked() const { return m_locked; }
    core::Button* btnClose() const { return m_btnClose; }
    core::Button* btnBoosts() const { return m_btnBoosts; }
    core::Button* btnDoctor() const { return m_btnDoctor; }
    core::Button* btnUpgrade() const { return m_doctorCard != nullptr ? m_doctorCard->btnUpgrade() : nullptr; }
    DoctorUpgradeCard* upgradeCard() const { return m_doctorCard; }
    DoctorBoostsCard* boostsCard() const { return m_boostCard; }
    bool boostsShown() const { return m_boostCard != nullptr && m_boostCard->visible(); }
    bool infoShown() const { return m_infoBG != nullptr && m_infoBG->visible(); }
    core::Label* heroLevel() const { return m_lblHeroLevel.get(); }
    core::iSprite* boostsDot() const { return m_iconNotificationBoost.get(); }
    core::iSprite* trainingDot() const { return m_iconNotificationDoctor.get(); }
    double btnUpgradeX() const;
    double btnUpgradeY() const;
    double btnCloseX() const;
    double btnCloseY() const;
    // The next training's row of the training table; none once the doctor is fully trained.
    const game::BoostLevelDefinition* nextTraining() const;
    // The player has the gems for the next training.
    bool canPayTraining() const;
    void disableUpgradeBtn();
    void enableUpgradeBtn();
    void addBtnUpgradeToBlackContainer();
    void removeBtnUpgradeFromBlackContainer();
    void addBtnUpgradeBoostToBlackContainer();
    void removeBtnUpgradeBoostFromBlackContainer();
    void addBtnBuyUpgradeBoostToBlackContainer();
    void removeBuyBtnUpgradeBoostFromBlackContainer();
    void addBtnCloseToBlackContainer();
    void removeBtnCloseToBlackContainer();

    base::Signal<> signalOnClose;
    base::Signal<> signalOnBuyGems;
    base::Signal<> signalOnUpgradeDoctor;
    base::Signal<std::shared_ptr<game::DoctorBoostDefinition>> signalOnUpgradeBoost;
    base::Signal<int, int, int> signalOnMissing;
    base::Signal<game::ProgressDoctor*> signalOnBtnDetail;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onChangeDamage(int p_damage);
    void onChangeEssences(int p_essences);
    void onBtnDoctor(core::Button*);
    void onBtnBoosts(core::Button*);
    void showBoostsTab();
    void showTrainingTab();
    void onInfo();
    void onInfoClose(core::Button*);
    void setInfoView(bool p_shown);
    void onBtnUpgrade(core::Button*);
    void afterTraining();
    void rise(core::Label& p_label);
    void startLevelUp();
    void playUpgradeClip();
    void onUpgradeClipEnd(core::iPuppet&);
    void onBtnUpgradeBoostRequest(core::Button*);
    void showBoostStep();
    bool hasUpgradableSlot() const;
    void sendStats(const std::string& p_action, nlohmann::ordered_json p_data) const;
    void syncProgress() const;
    void fireWork(double p_yShift) const;
    iTutorial* guide() const;
    // A point of the card in the screen's units.
    double screenX(double p_x) const;
    double screenY(double p_y) const;
    // Lifts a button above the dark layer at the same place on screen, or puts it back.
    void lift(core::Button* p_button, core::iDisplayObject* p_panel);
    void putBack(core::Button* p_button, core::iDisplayObject* p_home, core::iDisplayObject* p_panel);

    int m_heroID = 0;
    game::ProgressDoctor* m_doctor = nullptr;
    double m_cardHeight;
    base::Ref<core::iDisplayObject> m_parentContainer;
    int m_popupWidth;
    int m_popupHeight;
    // The page's scale: 1, or less on a screen narrower than the panel.
    double m_fit;
    double m_panelTop = 0;
    bool m_locked = false;

    base::Owned<core::iSprite> m_heroSprite;
    base::Owned<core::Label> m_lblHeroName;
    base::Owned<core::Label> m_lblHeroLevel;
    base::Owned<core::iDisplayObject> m_upgradeContainer;
    base::Owned<core::iDisplayObject> m_buttonsContainer;
    base::Owned<core::iSprite> m_panelTopBG;
    base::Owned<core::iSprite> m_panelCenterBG;
    base::Owned<core::iSprite> m_panelBottomBG;
    core::Button* m_btnDoctor = nullptr;
    core::Button* m_btnBoosts = nullptr;
    base::Owned<core::iSprite> m_iconShadow;
    base::Owned<core::iSprite> m_iconNotificationDoctor;
    base::Owned<core::iSprite> m_iconNotificationBoost;
    DoctorUpgradeCard* m_doctorCard = nullptr;
    DoctorBoostsCard* m_boostCard = nullptr;
    core::Button* m_btnClose = nullptr;
    BlueBox* m_infoBG = nullptr;
    base::Owned<core::Label> m_bubbleText;
    core::Button* m_btnInfoClose = nullptr;
    base::Owned<core::Label> m_lblDamageUp;
    base::Owned<core::Label> m_lblLevelUp;
    base::Owned<core::iPuppet> m_upgradeClip;
    bool m_tutorialHidden = false;
    bool m_heldForTraining = false;
};

}  // namespace gui
