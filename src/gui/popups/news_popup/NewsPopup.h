// A one-off announcement after the player's saved game was brought up to date,
// with what it promises: a gift of gold and power-ups ("news_13_5"), or the gems
// that stored boxes, experience and theory became ("news_13_6"). Continue is the
// only way out; it hands the rewards out, and the popup ends itself.
#pragma once

#include <string>
#include <vector>

#include "core/gui/components/Label.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/BlueBox.h"
#include "gui/popups/PackageFlights.h"
#include "gui/popups/Popup.h"
#include "gui/popups/news_popup/RewardRow.h"

namespace gui {

class NewsPopup : public Popup {
public:
    static constexpr const char* NEWS_13_5 = "news_13_5";
    static constexpr const char* NEWS_13_6 = "news_13_6";
    static constexpr const char* TITLE = "main58";
    static constexpr const char* TEXT_13_5 = "main59";
    static constexpr const char* TEXT_13_6 = "main539";
    static constexpr const char* COLUMN_BEFORE = "main65";
    static constexpr const char* COLUMN_NOW = "main69";
    static constexpr const char* CONTINUE_TEXT = "main60";
    static constexpr const char* CONTINUE_FACE = "btn_green_mid.png";
    static constexpr const char* BOXES_ICON = "Gr_Ui_Button_Menu_Boxes.png";
    static constexpr double HEIGHT_FACTOR = 1.1;
    static constexpr double HEIGHT_FACTOR_13_6 = 1.45;
    static constexpr double SHORT_FACTOR = 0.8;
    static constexpr double TEXT_TOP = 54;
    static constexpr double TEXT_FONT_SIZE = 0.9;
    static constexpr double BOX_HEIGHT = 170;
    static constexpr double ROW_STEP = 46;
    static constexpr double ICON_STEP = 56;
    static constexpr double BUTTON_BOTTOM = 40;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr double END_DELAY_S = 1;
    static constexpr int GIFT_GOLD = 15;
    static constexpr int GIFT_POWER_UPS = 3;
    static constexpr int GEMS_PIECE = 6;

    NewsPopup(const std::string& p_id, core::iGuiModules* p_modules) : Popup(p_modules, p_id) {}

    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void localize() override;
    // Hands the rewards out once; the popup ends a second after the last sets off.
    void giveRewards();

    // One reward as icons: the remainder first, then one icon per whole piece.
    static std::vector<PackageFlights::Piece> cut(int p_resourceId, int p_amount, int p_powerUp = 0);
    // The gems before the colon of a flag's "gems:amount" text, and the amount after it.
    static std::pair<int, int> readFlag(int p_flag);

    bool conversion() const { return m_name == NEWS_13_6; }
    core::Button* continueButton() const { return m_continue; }
    const std::vector<RewardRow*>& rows() const { return m_rows; }
    // The gift's pictures, gold first, in the order of their counts "gift_count_0" on.
    const std::vector<core::GuiElement*>& giftIcons() const { return m_giftIcons; }
    bool rewardsGiven() const { return m_given; }

protected:
    void _init() override;
    void _destroy() override;

private:
    void onContinue(core::Button*) { signalOnClose.dispatch(this); }
    double fly(int p_resourceId, int p_amount, int p_powerUp = 0);
    void end();
    PackageFlights::Targets targets() const;

    BlueBox* m_box = nullptr;
    base::Owned<core::Label> m_text;
    core::ShadowLabel* m_before = nullptr;
    core::ShadowLabel* m_now = nullptr;
    core::Button* m_continue = nullptr;
    std::vector<RewardRow*> m_rows;
    std::vector<core::GuiElement*> m_giftIcons;
    double m_placeX = 0;
    double m_placeY = 0;
    bool m_given = false;
    bool m_ended = false;
};

}  // namespace gui
