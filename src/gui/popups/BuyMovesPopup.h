// The last chance of a level that ran out of moves: five more moves for gold,
// one free move for a video at most every two hours of server time, or giving
// up. The goals still open are listed, and the sleepy character shows behind
// the panel. The popup changes the level's moves and asks to be closed; the
// level screen then tells the level whether it goes on.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/gui/components/Button.h"
#include "core/gui/components/ShadowLabel.h"
#include "gui/BlueBox.h"
#include "gui/components/FailScreenPuppet.h"
#include "gui/popups/GoalRow.h"
#include "gui/popups/Popup.h"

namespace game {
class GameLevel;
}

namespace gui {

class BuyMovesPopup : public Popup {
public:
    static constexpr const char* NAME = "buy_moves_popup";
    static constexpr int PRICE = 10;
    static constexpr int PRICE_TYPE = 3;
    static constexpr int MOVES_PACK = 5;
    static constexpr int VIDEO_MOVES = 1;
    static constexpr int COOLDOWN_S = 7200;
    static constexpr const char* VIDEO_SOURCE = "buy_moves";
    static constexpr const char* ACTION_FREE_TURN = "game:act_free_turn";
    static constexpr const char* STATUS_APPROVED = "approved";
    static constexpr double HEIGHT_FACTOR = 1.3;
    static constexpr double BOTTOM_GAP = 20;
    static constexpr double GOALS_TOP = -140;
    static constexpr double GOALS_HEIGHT = 110;
    static constexpr double GOALS_CAPTION_DROP = 10;
    static constexpr double GOALS_LINE = 125;  // below the panel's top edge
    static constexpr double BUY_Y = 10;
    static constexpr double CAPTION_FONT_SIZE = 1.1;
    static constexpr double PRICE_FONT_SIZE = 1;
    static constexpr double ICON_SCALE = 0.7;
    static constexpr double GIVE_UP_RISE = 45;
    static constexpr double VIDEO_DROP = 30;
    static constexpr double VIDEO_TEXT_INSET = 20;
    static constexpr double VIDEO_TEXT_FONT_SIZE = 0.7;
    static constexpr int VIDEO_TEXT_WRAP = 160;
    static constexpr double VIDEO_BUTTON_INSET = 15;
    static constexpr double CLIP_RISE = 110;
    static constexpr int REFRESH_MS = 1000;
    static constexpr const char* BUY_FACE = "btn_green_long.png";
    static constexpr const char* GIVE_UP_FACE = "btn_red.png";
    static constexpr const char* VIDEO_PANEL_FACE = "bg_shop_new.png";
    static constexpr const char* VIDEO_BUTTON_FACE = "Gr_Ui_Button_Menu_Wheel.png";
    static constexpr const char* GOLD_ICON = "Gr_Object_Resource_Gold_1.png";

    explicit BuyMovesPopup(core::iGuiModules* p_modules);

    void setLevel(game::GameLevel& p_level);
    void show(core::iDisplayObject* p_parent) override;
    void hide(bool p_withFade = false) override;
    void onUpdate(int p_milliseconds) override;
    void localize() override;

    void onBtnBuy(core::Button* p_button = nullptr);
    void onBtnPlay(core::Button* p_button = nullptr);
    void onAdCompleted(int p_result);
    void onGetCoolDown(const nlohmann::ordered_json& p_reply);

    // Seconds of server time until the free move; 0 or less: available.
    int remainingCoolDown() const;
    bool videoEnabled() const { return m_videoEnabled; }
    bool videoOffered() const { return m_videoOffered; }

    core::Button* buyButton() const { return m_btnBuy; }
    FailScreenPuppet* failScreenAnimation() const { return m_failScreenAnimation; }
    core::Label* price() const { return m_lblPrice.get(); }
    core::iSprite* priceIcon() const { return m_iconPrice.get(); }
    core::Button* giveUpButton() const { return m_btnGiveUp; }
    core::Button* videoPanel() const { return m_btnVideoPanel; }
    core::Button* videoButton() const { return m_btnPlay; }
    core::ShadowLabel* videoText() const { return m_lblAd; }
    const GoalRow& goalRow() const { return m_goals; }
    FailScreenPuppet* character() const { return m_failScreenAnimation; }

    base::Signal<> signalOnNoConnection;

protected:
    void _init() override;
    void _destroy() override;

private:
    void onAllLoaded();
    void updateCoolDown();
    void enableVideo();
    void disableVideo();
    void placeVideoText();
    void refreshVideo();
    void addMoves(int p_count);

    base::Ref<game::GameLevel> m_level;
    core::Button* m_btnBuy = nullptr;
    core::Button* m_btnGiveUp = nullptr;
    core::Button* m_btnVideoPanel = nullptr;
    core::Button* m_btnPlay = nullptr;
    base::Owned<core::iSprite> m_iconPrice;
    base::Owned<core::Label> m_lblPrice;
    BlueBox* m_bgGoals = nullptr;
    core::ShadowLabel* m_lblGoals = nullptr;
    core::ShadowLabel* m_lblAd = nullptr;
    FailScreenPuppet* m_failScreenAnimation = nullptr;
    GoalRow m_goals;
    bool m_videoOffered = true;
    bool m_videoEnabled = true;
    // The free move's reply signal while a reply is awaited; the server client
    // keeps it for the whole run.
    int m_refreshCountdown = REFRESH_MS;
};

}  // namespace gui
