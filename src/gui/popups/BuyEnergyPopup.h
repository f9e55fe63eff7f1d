// The energy shop, the doctor's coffee machine: a full refill or three hours of
// unlimited energy for gold, and from level 15 a spin of the wheel of fortune.
// The shop only checks the gold and reports the chosen offer; its owner asks
// for confirmation, charges and credits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/components/DoctorBubble.h"
#include "gui/popups/EnergyRow.h"
#include "gui/popups/Popup.h"

namespace game {
class Progress;
}

namespace gui {

class BuyEnergyPopup : public Popup {
public:
    static constexpr const char* NAME = "energy_popup";
    static constexpr const char* TITLE = "main111";
    static constexpr const char* DOCTOR_TEXT = "main408";
    static constexpr int DOCTOR = 2;
    static constexpr int WHEEL_LEVEL = 15;
    static constexpr double HEIGHT_FACTOR = 1.6;
    static constexpr double ROW_WIDTH = 272;
    static constexpr double ROW_HEIGHT = 62;
    static constexpr double ROW_GAP = 6;
    static constexpr double BAR_TOP = 100;
    static constexpr double ROWS_TOP = 126;
    static constexpr double DOCTOR_BOTTOM = 12;
    static constexpr double BAR_FONT_SIZE = 0.9;
    static constexpr const char* BAR_EMPTY = "Gr_Ui_Bar_EssenceUPG_Bottom.png";
    static constexpr const char* BAR_FILL = "Gr_Ui_Bar_Energy.png";
    static constexpr const char* BAR_FRAME = "Gr_Ui_Bar_EssenceUPG_Top.png";
    static constexpr const char* BAR_ICON = "Gr_Object_Resource_Energy_1.png";
    static constexpr int GOLD = 3;
    static constexpr unsigned KEY_BACK_DEVICE = 16777238;
    static constexpr unsigned KEY_ESCAPE = 27;
    static constexpr unsigned KEY_BACKSPACE = 8;

    // What the owner is asked to confirm and charge.
    struct PurchaseRequest {
        int id = 0;
        int price = 0;
        std::string text;
    };

    static constexpr int UNLIMITED_SECONDS = 10800;
    static constexpr const char* REASON = "buy_energy";

    explicit BuyEnergyPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) {}

    // What a confirmed purchase does: the refill is paid only when it adds
    // energy (energy may have come back while the player confirmed); unlimited
    // energy is paid, fills up and runs three hours from the server time. True
    // when the shop is to close.
    static bool confirmPurchase(const PurchaseRequest& p_request, game::Progress& p_progress,
                                std::int64_t p_serverTime);

    void show(core::iDisplayObject* p_parent) override;
    void localize() override;
    void onKeyUp(unsigned p_code) override;
    // Redraws the bar for that much energy.
    void onEnergy(int p_energy);

    EnergyRow* row(int p_id) const;
    core::Label* barLabel() const { return m_barLabel.get(); }
    core::iSprite* barEmpty() const { return m_barEmpty.get(); }
    double barWidth() const { return m_barWidth; }

    base::Signal<const PurchaseRequest&> signalOnBtnBuy;
    base::Signal<> signalOnWheel;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onRow(int p_id);
    void refresh();

    std::vector<EnergyRow*> m_rows;
    DoctorBubble* m_doctor = nullptr;
    base::Owned<core::iSprite> m_barEmpty;
    base::Owned<core::iSprite> m_barFill;
    base::Owned<core::iSprite> m_barFrame;
    base::Owned<core::iSprite> m_barIcon;
    base::Owned<core::Label> m_barLabel;
    double m_barWidth = 0;
    double m_barLeft = 0;
    double m_fillScaleY = 1;
};

}  // namespace gui
