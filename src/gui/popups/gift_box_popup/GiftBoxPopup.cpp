/*
 * Fetches the player's waiting gifts, lists them in a few reused rows and credits each one as it
 * is collected. show asks the server, onListReply replaces m_gifts with the answer, and
 * refreshRows hands the new length to the list and redraws. A tap comes back from a row as an
 * index into m_gifts, so the rows must be refilled whenever that vector changes. onCollect then
 * removes the gift, credits it locally and reports it to the server.
 */
#include "gui/popups/gift_box_popup/GiftBoxPopup.h"

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/ConfigDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressResources.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"

namespace gui {

namespace {

// What one gift pays: the resource id, the amount and the reason passed on with it.
struct Credit {
    int reward = 0;
    int count = 0;
    const char* reason = "";
};

}  // namespace

void GiftBoxPopup::_init() {
    const core::CoreScreen* screen = m_modules != nullptr ? m_modules->screen() : nullptr;
    const double guiScale = screen != nullptr ? screen->guiScale() : 1;
    // The height follows the screen and the width follows the height: a panel 740 high is 740 /
    // 1.85 = 400 wide. Without a screen both are 0.
    m_popupHeight = base::truncate((screen != nullptr ? screen->appHeight() - PANEL_MARGIN : 0) * guiScale);
    m_popupWidth = base::truncate(m_popupHeight / PANEL_RATIO);
    Popup::_init();
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (!m_panelContainer || render == nullptr) return;
    for (core::Label* label : {title(), titleShadow()}) label->setFontSize(TITLE_FONT_SIZE);
    const double top = -m_popupHeight / 2.0;
    const double rowHeight = rowWidth() * ROW_RATIO;
    buildList(top + LIST_TOP, LIST_HEIGHT, rowHeight);
    // These seven rows serve up to 20 gifts, because invalidate moves and refills them as the list
    // scrolls. They stay hidden until there is a gift to show. addElement takes ownership, so
    // m_rows holds plain pointers.
    for (int i = 0; i < ROWS; ++i) {
        auto row = base::makeOwned<GiftsRow>(m_modules, rowWidth(), rowHeight);
        row->addToContainer(list()->content());
        row->setVisible(false);
        row->signalOnCollect.add(this, &GiftBoxPopup::onCollect);
        m_rows.push_back(addElement(std::move(row)));
    }

    const double scale = screen != nullptr ? screen->buttonsScale() : 0.5;
    auto button = [&](const char* p_name, double p_x) {
        core::Button* made = addButton(p_name, BUTTON_FACE, m_panelContainer.get());
        made->setFaceScale(scale, scale);
        made->setPosition(p_x, m_popupHeight / 2.0 - BUTTONS_BOTTOM);
        made->setLabel();
        made->setFontSize(BUTTON_FONT_SIZE);
        return made;
    };
    // The buttons stand evenly about the panel's centre, at -70 and 70.
    m_invite = button("invite", -BUTTONS_APART / 2);
    m_invite->signalOnMouseClick.add(this, &GiftBoxPopup::onInvite);
    m_sendGifts = button("send_gifts", BUTTONS_APART / 2);
    m_sendGifts->signalOnMouseClick.add(this, &GiftBoxPopup::onSendGifts);
    refreshCounter();
}

void GiftBoxPopup::show(core::iDisplayObject* p_parent) {
    Popup::show(p_parent);
    // Drops the gifts of the last showing, so the counter reads 0/20 until the reply comes.
    m_gifts.clear();
    refreshCounter();
    ask(ACTION_GET_GIFTS);
}

// Replaces the whole list rather than adding to it; a reply without a "gifts" array leaves the box
// empty.
void GiftBoxPopup::onListReply(const nlohmann::ordered_json& p_reply) {
    m_gifts.clear();
    if (const nlohmann::ordered_json* gifts = base::json::find(p_reply, "gifts");
        gifts != nullptr && gifts->is_array()) {
        for (const nlohmann::ordered_json& entry : *gifts) {
            if (m_gifts.size() == MAX_GIFTS) break;
            m_gifts.push_back(Gift::fromReply(entry));
        }
    }
    refreshCounter();
    refreshRows();
}

void GiftBoxPopup::refreshRows() {
    // The list must know the new row count before invalidate asks it for the first visible row.
    if (list() != nullptr) list()->setRowCount(m_gifts.size());
    invalidate(false);
}

void GiftBoxPopup::refreshCounter() { setCounter(std::to_string(m_gifts.size()) + "/" + std::to_string(MAX_GIFTS)); }

// Row i shows gift first + i, placed at that index times the row height. With 20 gifts and the
// first visible row at 15, rows 0 to 4 show gifts 15 to 19 and rows 5 and 6 are hidden.
void GiftBoxPopup::invalidate(bool p_dragging) {
    if (!firstRowChanged(p_dragging)) return;
    const int first = list()->firstRow();
    const double rowHeight = list()->rowHeight();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        GiftsRow* row = m_rows[i];
        const std::size_t index = static_cast<std::size_t>(first) + i;
        if (index >= m_gifts.size()) {
            row->setVisible(false);
            continue;
        }
        row->setVisible(true);
        row->setData(static_cast<int>(index), m_gifts[index].type, m_gifts[index].name);
        row->show(0, static_cast<double>(index) * rowHeight);
    }
}

void GiftBoxPopup::onCollect(int p_index, GiftsRow*) {
    // The index is the one the row was last given, and m_gifts may have been emptied or shortened
    // since, so one out of range is ignored.
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= m_gifts.size()) return;
    // A copy, not a reference: the erase below would leave a reference on the next gift or past
    // the end, and the gift is still needed for the credit and the server action.
    const Gift gift = m_gifts[static_cast<std::size_t>(p_index)];
    // Removed before it is credited, and the later gifts move down by one. refreshRows must
    // follow, or the rows would go on sending the old indices.
    m_gifts.erase(m_gifts.begin() + p_index);
    refreshCounter();
    refreshRows();
    credit(gift);
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->networkSystem() != nullptr) {
        bag->networkSystem()->addAction(ACTION_COLLECT_GIFT, {{"id_friend", gift.id_friend}, {"type", gift.type}});
    }
}

// Chooses resource, amount and reason by the gift's type, then starts the flying effect and adds
// the resource. An unknown type pays nothing, and so do invitation and friend gifts without the
// config; the reward for linking the account is a constant and needs none.
void GiftBoxPopup::credit(const Gift& p_gift) {
    GuiRequirements* bag = modules();
    game::DefinitionsSystem* definitions = bag != nullptr ? bag->definitionsSystem() : nullptr;
    const game::ConfigDefinition* config = definitions != nullptr ? definitions->configDefinition() : nullptr;
    if (bag == nullptr || bag->progress() == nullptr) return;

    std::optional<Credit> credit;
    if (p_gift.type == Gift::TYPE_INVITE && config != nullptr) {
        credit = Credit{config->invite_reward_id, config->invite_reward_cnt, REASON_INVITE};
    } else if (p_gift.type == Gift::TYPE_FB_REWARD) {
        credit = Credit{game::ProgressResources::ID_GEMS, game::ConfigDefinition::FB_REWARD, REASON_FB_REWARD};
    } else if (p_gift.type == Gift::TYPE_FRIEND && config != nullptr) {
        std::vector<double> weights;
        for (const game::ConfigDefinition::GiftReward& entry : config->gift_rewards) {
            weights.push_back(entry.probability);
        }
        // The weights stand in the same order as gift_rewards, so the drawn index fits both. A
        // negative index means nothing could be drawn.
        const int drawn = core::MathUtil::randomIndexByWeights(weights);
        if (drawn >= 0) {
            const game::ConfigDefinition::GiftReward& entry = config->gift_rewards[static_cast<std::size_t>(drawn)];
            credit = Credit{entry.id, entry.cnt, REASON_FRIEND};
        } else {
            core::Debug::warning("[Gift] no gift reward to give for a friend's gift");
        }
    }
    if (!credit) return;
    game::ProgressResources& resources = bag->progress()->resources();
    resources.flyResource(credit->reward, credit->count, m_panelContainer.get(), 0, 0, 0, FLY_RISE);
    resources.addResource(credit->reward, credit->count, core::ReasonStat(credit->reason));
}

void GiftBoxPopup::localize() {
    using core::LocalizationSystem;
    setTitle(LocalizationSystem::trans(TITLE));
    // The buttons and the list are null if _init stopped early for want of a panel or a render
    // system, hence the checks here.
    if (m_invite != nullptr) ButtonCaption::fit(*m_invite, LocalizationSystem::trans(INVITE_TEXT), BUTTON_FONT_SIZE);
    if (m_sendGifts != nullptr) {
        ButtonCaption::fit(*m_sendGifts, LocalizationSystem::trans(SEND_GIFTS_TEXT), BUTTON_FONT_SIZE);
    }
    if (list() != nullptr) list()->setLoadingText(LocalizationSystem::trans(LOADING_TEXT));
    refreshCounter();
}

}  // namespace gui
