// One offer of the energy shop: the energy icon, the offer's text and its
// button, a gold price or the wheel of fortune.
#pragma once

#include <string>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace gui {

class EnergyRow : public QMGuiElement {
public:
    static constexpr int REFILL = 1;
    static constexpr int UNLIMITED = 2;
    static constexpr int WHEEL = 4;
    static constexpr int REFILL_PRICE = 10;
    static constexpr int UNLIMITED_PRICE = 20;
    static constexpr int UNLIMITED_HOURS = 3;
    static constexpr double TEXT_SHARE = 0.4;
    static constexpr double TEXT_FONT_SIZE = 0.8;
    static constexpr double ICON_LEFT = 26;
    static constexpr double TEXT_LEFT = 52;
    static constexpr double BUTTON_RIGHT = 10;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr const char* PRICE_FACE = "btn_green_small.png";
    static constexpr const char* WHEEL_FACE = "Gr_Ui_Button_Menu_Wheel.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";
    static constexpr const char* ENERGY_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr const char* BACKGROUND = "Gr_Ui_Bar_Dark_Row.png";

    EnergyRow(int p_id, core::iGuiModules* p_modules, double p_width, double p_height);

    // The offer's text; none for an unknown offer.
    static std::string idToText(int p_id);
    // The offer's gold price; 0 for the wheel and unknown offers.
    static int priceOf(int p_id);

    void localize() override;
    void setEnabled(bool p_enabled);
    int id() const { return m_id; }
    core::Button* button() const { return m_button; }
    core::Label* text() const { return m_text.get(); }

    base::Signal<int> signalOnBuy;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onButton(core::Button*) { signalOnBuy.dispatch(m_id); }

    int m_id;
    double m_rowWidth;
    double m_rowHeight;
    base::Owned<core::iSprite> m_background;
    base::Owned<core::iSprite> m_icon;
    base::Owned<core::iSprite> m_goldIcon;
    base::Owned<core::Label> m_text;
    core::Button* m_button = nullptr;
};

}  // namespace gui
