// The box wheel sells one treasure kit of the current disease for gems: the
// kit's grade is drawn by the grades' weights, the wheel turns to it, and the
// kit flies out to the player's kits before the progress is sent to the
// server. It stands at the foot of the screen over the boxes screen; below
// level 8 it is shown locked. A paid spin always ends with its kit: the buy
// button stays locked until the kit has landed, also if the popup was closed
// and opened again meanwhile.
#pragma once

#include <memory>
#include <vector>

#include "gui/popups/Popup.h"
#include "gui/tutorial/TutorialSteps.h"

namespace game {
class BoxDefinition;
class DiseaseDefinition;
}  // namespace game

namespace gui {

class BoxesWheel;
class ButtonBuy;

class BuyBoxPopup : public Popup {
public:
    static constexpr int UNLOCK_LEVEL = 8;
    static constexpr int LAST_BOX_DISEASE = 4;
    static constexpr int TITLE_WRAP = 220;
    static constexpr int TIP_WRAP = 200;
    static constexpr double TIP_FONT_SIZE = 0.8;
    static constexpr double LANDING_PAUSE_S = 0.5;
    static constexpr double BACK_FADE_S = 0.5;
    static constexpr int BACK_STEP = TutorialSteps::STEP_BTN_BACK_TO_MAP;
    static constexpr double KIT_TARGET_LEFT = 50;
    static constexpr double KIT_TARGET_BELOW = 200;
    static constexpr const char* REASON = "spin_box";
    // Layout in interface units, from the panel's centre.
    static constexpr double WHEEL_Y = -20;
    static constexpr double TIP_BELOW_WHEEL = 6;
    static constexpr double BUY_LEFT = 20;  // the buy button's left edge inside the panel
    static constexpr double BUY_BOTTOM = 14;

    explicit BuyBoxPopup(core::iGuiModules* p_modules);

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;

    // The first buyable box of each grade that the current disease's wheel can give.
    std::vector<std::shared_ptr<game::BoxDefinition>> candidates() const;
    bool spinning() const { return m_spinning; }
    BoxesWheel* wheel() const { return m_wheel; }
    ButtonBuy* buyButton() const { return m_buy.get(); }
    core::Label* tip() const { return m_tip.get(); }

    base::Signal<> signalOnBuyBox;

protected:
    void _init() override;
    void _destroy() override;

private:
    const game::DiseaseDefinition* disease() const;
    void onBuyBox();
    void onWheelComplete();
    void onLanded();
    void showTutorialBack();
    void onBackShown();

    BoxesWheel* m_wheel = nullptr;
    base::Owned<ButtonBuy> m_buy;
    base::Owned<core::Label> m_tip;
    std::shared_ptr<game::BoxDefinition> m_drawn;
    int m_price = 0;
    bool m_spinning = false;
};

}  // namespace gui
