// The player's gift box: what friends, accepted invitations and the social
// login have left for the player, up to 20 at a time, each credited with a tap.
// Its two buttons lead on to inviting friends and sending them gifts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "base/Signal.h"
#include "core/gui/components/Button.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "gui/popups/gift_box_popup/Gift.h"
#include "gui/popups/gift_box_popup/GiftsRow.h"
#include "gui/popups/scrolling_list/ListPopup.h"

namespace gui {

class GiftBoxPopup : public ListPopup {
public:
    static constexpr const char* NAME = "gift_box_popup";
    static constexpr const char* ACTION_GET_GIFTS = "game:act_get_gifts";
    static constexpr const char* ACTION_COLLECT_GIFT = "game:act_collect_gift";
    static constexpr const char* TITLE = "main122";
    static constexpr const char* INVITE_TEXT = "main123";
    static constexpr const char* SEND_GIFTS_TEXT = "main124";
    static constexpr const char* LOADING_TEXT = "main125";
    static constexpr std::size_t MAX_GIFTS = 20;
    static constexpr int ROWS = 7;
    static constexpr double LIST_HEIGHT = 270;
    static constexpr double ROW_RATIO = 0.191;
    static constexpr double PANEL_RATIO = 1.85;
    static constexpr double TITLE_FONT_SIZE = 1.4;
    static constexpr double LIST_TOP = 96;
    static constexpr const char* BUTTON_FACE = "btn_blue.png";
    static constexpr double BUTTON_FONT_SIZE = 0.8;
    static constexpr double BUTTONS_BOTTOM = 52;
    static constexpr double BUTTONS_APART = 140;
    static constexpr double FLY_RISE = -100;
    static constexpr const char* REASON_INVITE = "gift_invite";
    static constexpr const char* REASON_FB_REWARD = "gift_fb_reward";
    static constexpr const char* REASON_FRIEND = "gift_friend";

    explicit GiftBoxPopup(core::iGuiModules* p_modules) : ListPopup(p_modules, NAME) {}

    // Asks the server for the gifts afresh; the list shows when they come.
    void show(core::iDisplayObject* p_parent) override;
    void localize() override;
    void invalidate(bool p_dragging = true) override;

    const std::vector<Gift>& gifts() const { return m_gifts; }
    GiftsRow* row(int p_i) const { return m_rows.at(static_cast<std::size_t>(p_i)); }

    base::Signal<> signalOnInvite;
    base::Signal<> signalOnSendGifts;

protected:
    void _init() override;

private:
    void onListReply(const nlohmann::ordered_json& p_reply) override;
    void onCollect(int p_index, GiftsRow* p_row);
    void credit(const Gift& p_gift);
    void refreshCounter();
    void refreshRows();
    void onInvite(core::Button*) { signalOnInvite.dispatch(); }
    void onSendGifts(core::Button*) { signalOnSendGifts.dispatch(); }

    std::vector<Gift> m_gifts;
    std::vector<GiftsRow*> m_rows;
    core::Button* m_invite = nullptr;
    core::Button* m_sendGifts = nullptr;
};

}  // namespace gui
