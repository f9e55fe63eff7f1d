// A card set's cards, one to a page, and the only place where cards join the
// player's collection: every opening of a set grants its cards that have
// become due. When that completes the set, its reward is credited with the
// completing cards, and the set's card flies in; closing it sends the reward
// icons off.
#pragma once

#include <memory>
#include <vector>

#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "game/definitions/LevelRewardDefinition.h"
#include "gui/BlueBox.h"
#include "gui/GuiScreen.h"
#include "gui/components/PageStrip.h"
#include "gui/popups/CardDetail.h"
#include "gui/popups/RewardsHelper.h"

namespace game {
class CardSetDefinition;
}

namespace gui {

class CardDetailPopup : public GuiScreen {
public:
    static constexpr const char* BACKGROUND = "Gr_Ui_Background.png";
    static constexpr const char* ARROW = "img_arrow_side.png";
    static constexpr const char* CLOSE_FACE = "btn_round_x.png";
    static constexpr const char* MISSING_TEXT = "main246";
    static constexpr const char* COMPLETE_TEXT = "main392";
    static constexpr const char* REASON = "set_completed";
    static constexpr double TITLE_FONT_SIZE = 1.6;
    static constexpr double TITLE_Y = 18;
    static constexpr double SUBTITLE_FONT_SIZE = 1;
    static constexpr int SUBTITLE_WRAP = 200;
    static constexpr double ARROW_INSET = 22;
    static constexpr double BOX_HEIGHT = 120;
    static constexpr double BOX_BOTTOM = 8;
    static constexpr double REWARD_SCALE = 0.7;
    static constexpr double REWARD_STEP = 100;
    static constexpr double REWARD_LEFT = 120;
    static constexpr double REWARD_ROW_FROM_BOTTOM = 32;
    // Icons of the set reward: pieces of this many.
    static constexpr int ICON_PIECE = 7;
    static constexpr double ICON_STAGGER = 0.05;
    static constexpr double ICON_START_X = -60;
    static constexpr double ICON_START_Y = 140;
    static constexpr int ARC_MIN_DEGREES = 200;
    static constexpr int ARC_MAX_DEGREES = 340;
    static constexpr int ARC_MIN_RADIUS = 90;
    static constexpr int ARC_MAX_RADIUS = 160;
    static constexpr double FADE_SECONDS = 0.2;

    explicit CardDetailPopup(GuiRequirements* p_modules);

    // Prepares the popup for a set and grants its due cards.
    void setCardSet(const std::shared_ptr<game::CardSetDefinition>& p_set);
    void scrollToLast();
    void showReward();
    void showNextCard(core::Button* = nullptr);
    void showPrevCard(core::Button* = nullptr);
    void localize() override;

    void onMouseDown(double p_x, double p_y) override;
    void onMouseMove(double p_x, double p_y) override;
    void onMouseUp(double p_x, double p_y) override;

    int page() const { return 1 - m_index; }
    int pageCount() const { return m_pageCount; }
    const std::vector<CardDetail*>& pages() const { return m_pageItems; }
    core::Button* closeButton() const { return m_btnClose; }
    core::Button* btnNext() const { return m_btnNext; }
    core::Button* btnPrev() const { return m_btnPrev; }
    core::Label* subtitle() const { return m_subtitle.get(); }
    core::Label* title() const { return m_title.get(); }
    std::size_t rewardRowSize() const { return m_rewardIcons.size(); }
    RewardsHelper* rewardsHelper() const { return m_rewardsHelper.get(); }
    core::iDisplayObject* strip() const { return m_strip.get(); }
    // The set's reward as icons: whole pieces of seven, then the rest.
    // Where this popup and the collection beneath put their close buttons.
    static std::pair<double, double> closePosition(double p_width, double p_height);
    // The bottom box's width share on a screen narrower than the box (1 elsewhere),
    // so that it keeps BOX_MARGIN each side.
    static double boxFit(double p_screenWidth, double p_boxWidth);
    static constexpr double BOX_MARGIN = 4;
    static std::vector<std::pair<int, int>> rewardIcons(const std::vector<game::LevelRewardDefinition>& p_rewards);

    base::Signal<> signalOnClose;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onBtnClose(core::Button*) { signalOnClose.dispatch(); }
    void goTo(int p_page);
    void refreshArrows();
    void onCloseCardSet(std::shared_ptr<game::CardSetDefinition> p_set, EventPopup* p_popup);
    void onFadeStart();
    void onFaded();
    void clearRewardRow();

    std::shared_ptr<game::CardSetDefinition> m_set;
    int m_pageCount = 0;
    int m_owned = 0;
    int m_index = 0;
    base::Owned<PageStrip> m_pages;
    base::Owned<core::iDisplayObject> m_strip;
    std::vector<base::Owned<CardDetail>> m_cardPages;
    std::vector<CardDetail*> m_pageItems;
    base::Owned<core::Label> m_title;
    core::Button* m_btnNext = nullptr;
    core::Button* m_btnPrev = nullptr;
    BlueBox* m_box = nullptr;
    double m_boxFit = 1;
    base::Owned<core::Label> m_subtitle;
    std::vector<base::Owned<core::iSprite>> m_rewardIcons;
    std::vector<base::Owned<core::Label>> m_rewardCounts;
    core::Button* m_btnClose = nullptr;
    base::Owned<RewardsHelper> m_rewardsHelper;
    // The reward card being faded out once its icons are off.
    base::Owned<EventPopup> m_closingCard;
};

}  // namespace gui
