// Asks before a doctor's boost is raised one level for five essences: the
// boost's icon on its dark button with its present level, a short question and
// one button that agrees.
#pragma once

#include <memory>

#include "core/gui/components/Label.h"
#include "core/gui/components/ShadowLabel.h"
#include "core/render/iSprite.h"
#include "game/definitions/hero/DoctorBoostDefinition.h"
#include "gui/popups/Popup.h"

namespace gui {

// The owner shows the popup, passes the boost with setBoost() and listens to signalOnUpgrade to
// carry out the upgrade.
class UpgradeBoostPopup : public Popup {
public:
    static constexpr const char* NAME = "upgrade_boost_popup";
    static constexpr const char* LEVEL_TEXT = "main481";
    static constexpr const char* INFO_TEXT = "main466";
    static constexpr const char* UPGRADE_TEXT = "main131";
    static constexpr const char* BOOST_BACKGROUND = "Gr_Ui_Button_Boost_Dark.png";
    static constexpr const char* LEVEL_BADGE = "Gr_Ui_Button_Boost_LVL.png";
    static constexpr const char* UPGRADE_FACE = "btn_green_mid.png";
    static constexpr double HEIGHT_FACTOR = 0.95;
    // Wrapping width of the question; starting at INFO_X = -12, its lines reach to about 128 right
    // of the panel's centre.
    static constexpr int INFO_WRAP = 140;
    static constexpr double INFO_FONT_SIZE = 0.9;
    // Positions are measured from the panel's centre, negative to the left and upwards. The icon,
    // its background and the badge share this x.
    static constexpr double BOOST_X = -62;
    static constexpr double BOOST_Y = -22;
    static constexpr double INFO_X = -12;
    // How far the button's position lies above the panel's lower edge: on a panel 300 high it is
    // at 150 - 44 = 106.
    static constexpr double BUTTON_BOTTOM = 44;
    static constexpr double CAPTION_FONT_SIZE = 1.1;

    explicit UpgradeBoostPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    // Shows that boost at its present level.
    void setBoost(std::shared_ptr<const game::DoctorBoostDefinition> p_boost);
    void localize() override;

    core::Button* upgradeButton() const { return m_upgrade; }
    core::ShadowLabel* levelLabel() const { return m_level; }
    core::iSprite* icon() const { return m_icon.get(); }

    // Carries the boost last given to setBoost(), which is null if none was given, so listeners
    // should check it.
    base::Signal<std::shared_ptr<const game::DoctorBoostDefinition>> signalOnUpgrade;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onUpgrade(core::Button*) { signalOnUpgrade.dispatch(m_boost); }

    std::shared_ptr<const game::DoctorBoostDefinition> m_boost;
    base::Owned<core::iSprite> m_background;
    base::Owned<core::iSprite> m_icon;
    base::Owned<core::iSprite> m_badge;
    // Plain pointer to a label made by addLabel(); it is null until _init() has run, which is why
    // setBoost() tests it.
    core::ShadowLabel* m_level = nullptr;
    base::Owned<core::Label> m_infoShadow;
    base::Owned<core::Label> m_info;
    core::Button* m_upgrade = nullptr;
    // True once m_icon has been initialized with a first texture.
    bool m_iconMade = false;
};

}  // namespace gui
