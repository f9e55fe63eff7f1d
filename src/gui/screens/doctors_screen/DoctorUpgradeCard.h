// The training tab of a doctor's page: the doctor's damage, the essences
// gathered towards the next boost upgrade with a count of the upgrades payable
// now, the gem price of the next training, and the train, boosts and info
// buttons that the page handles. It changes no progress itself.
#pragma once

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/QMGuiElement.h"

namespace game {
class ProgressDoctor;
}

namespace gui {

class DoctorUpgradeCard : public QMGuiElement {
public:
    static constexpr int TRAINING_TABLE = 1;
    static constexpr const char* ROW_BG = "bg_shop_new.png";
    static constexpr const char* INFO_FACE = "btn_round_blue2.png";
    static constexpr const char* INFO_ICON = "icon_info.png";
    static constexpr const char* BAR_BACK = "Gr_Ui_Bar_EssenceUPG_Bottom.png";
    static constexpr const char* BAR_FILL = "hpBar2.png";
    static constexpr const char* BAR_FRAME = "Gr_Ui_Bar_EssenceUPG_Top.png";
    static constexpr const char* BOOSTS_FACE = "btn_green_shop.png";
    static constexpr const char* BADGE = "Gr_Ui_Icon_Notification_Empty.png";
    static constexpr const char* EXPERIENCE_ICON = "Gr_Object_Resource_Experience_1.png";
    static constexpr const char* GEMS_ICON = "Gr_Object_Resource_Gem_1.png";
    static constexpr const char* TRAIN_FACE = "btn_green_mid.png";
    static constexpr const char* DAMAGE_TEXT = "main240";
    static constexpr const char* BOOSTS_TEXT = "main462";
    static constexpr const char* SUBTITLE_TEXT = "main147";
    static constexpr const char* TRAIN_TEXT = "main57";
    // The bar's fill is inset by this much of the back's size.
    static constexpr double FILL_INSET = 2;
    // The damage row is a slimmer strip above the essence row, clear of it.
    static constexpr double DAMAGE_ROW_SHARE = 0.75;
    static constexpr double DAMAGE_ROW_HEIGHT = 0.6;
    static constexpr double DAMAGE_Y = 32;
    // The doctor's board monster beside its damage, about 30 units across.
    static constexpr double UNIT_SCALE = 1.4;
    static constexpr double ESSENCE_Y = 100;
    // The subtitle and the amounts share the price row.
    static constexpr double PRICE_ROW_Y = 185;
    static constexpr double SUBTITLE_Y = 160;
    // Dark on the light price row.
    static constexpr core::TextColor SUBTITLE_COLOUR{0.1, 0.15, 0.4};
    static constexpr double PRICE_Y = 202;
    static constexpr double TRAIN_BOTTOM = 36;
    static constexpr double SHADOW_OFFSET = 1.5;

    DoctorUpgradeCard(GuiRequirements* p_modules, double p_width, double p_height);

    void setDoctor(game::ProgressDoctor* p_doctor);
    void onChangeDamage(int p_damage);
    void onChangeEssences(int p_count);
    void drawUpgradePrice();
    void localize() override;

    core::Button* btnUpgrade() const { return m_btnUpgrade; }
    core::Button* btnUpgradeBoost() const { return m_btnUpgradeBoost; }
    core::Button* btnInfo() const { return m_btnInfo; }
    core::Label* gemPrice() const { return m_lbl_price_theory.get(); }
    core::Label* essenceCount() const { return m_lblEssences.get(); }
    core::iSprite* essenceFill() const { return m_upgBarEssence.get(); }
    core::iSprite* unit() const { return m_unit.get(); }
    // The fill's full width, in interface units.
    double fullFillWidth() const;
    double width() const override { return m_panelWidth; }
    double height() const override { return m_panelHeight; }

    base::Signal<> signalOnBtnDetail;

protected:
    void _init() override;
    void _destroy() override;

private:
    base::Owned<core::iSprite> sprite(const char* p_texture, double p_x, double p_y, double p_scale = 1);
    base::Owned<core::Label> label(double p_size);
    void setShadowed(core::Label& p_label, core::Label& p_shadow, const std::string& p_text);
    void onInfo(core::Button*) { signalOnBtnDetail.dispatch(); }

    double m_panelWidth;
    double m_panelHeight;
    game::ProgressDoctor* m_doctor = nullptr;
    base::Owned<core::iSprite> m_damageBG;
    core::Button* m_btnInfo = nullptr;
    base::Owned<core::iSprite> m_infoIcon;
    base::Owned<core::iSprite> m_unit;
    base::Owned<core::Label> m_lblDamage;
    base::Owned<core::Label> m_lblDamageShadow;
    base::Owned<core::iSprite> m_thermometer;
    base::Owned<core::iSprite> m_upgBarBottom;
    base::Owned<core::iSprite> m_upgBarEssence;
    base::Owned<core::iSprite> m_upgBarTop;
    core::Button* m_btnUpgradeBoost = nullptr;
    base::Owned<core::iSprite> m_cntBG;
    base::Owned<core::Label> m_lblEssences;
    base::Owned<core::Label> m_lblSubTitle;
    base::Owned<core::iSprite> m_priceBG;
    base::Owned<core::iSprite> m_spriteExperiences;
    base::Owned<core::Label> m_lbl_price_experiences;
    base::Owned<core::Label> m_lbl_price_experiences_shadow;
    base::Owned<core::iSprite> m_spriteTheory;
    base::Owned<core::Label> m_lbl_price_theory;
    base::Owned<core::Label> m_lbl_price_theory_shadow;
    core::Button* m_btnUpgrade = nullptr;
};

}  // namespace gui
