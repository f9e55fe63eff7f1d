/*
 * Gives the level passed to setLevel extra moves, for gold or for a video, and then closes. _init
 * builds the widgets, localize fills and places their texts, and show starts the art loading and
 * lists the open goals. The video offer follows the cooldown time stored in the progress, which
 * refreshVideo turns into an enabled or disabled look; video taps, server replies and the timer in
 * onUpdate lead back to it. Both ways of getting moves go through addMoves, which saves and syncs,
 * and then onBtnClose.
 */
#include "gui/popups/BuyMovesPopup.h"

#include "base/Json.h"
#include "core/Debug.h"
#include "core/GfxLoader.h"
#include "core/LocalizationSystem.h"
#include "core/VideoOffAdsSystem.h"
#include "core/iAdsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkStatus.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/utils/SystemUtil.h"
#include "game/GameLevel.h"
#include "game/StatsSystem.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressLevels.h"
#include "game/progress/ProgressResources.h"
#include "gui/FontColor.h"
#include "gui/popups/ButtonCaption.h"
#include "gui/popups/LevelUiStats.h"
#include "gui/popups/PanelSize.h"

namespace gui {

BuyMovesPopup::BuyMovesPopup(core::iGuiModules* p_modules) : Popup(p_modules, NAME) { m_showGems = true; }

void BuyMovesPopup::_init() {
    const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
    setPanelProportion(HEIGHT_FACTOR);
    // Only the three choices lead out: the backdrop swallows taps without closing.
    m_backgroundClickEnabled = false;
    Popup::_init();
    if (!m_panelContainer) return;
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = metrics != nullptr ? metrics->assetsScale() : 1;
    const double buttons = metrics != nullptr ? metrics->buttonsScale() : 1;

    // Low on the screen, its bottom 20 units above the screen's; the character
    // stands in the space above it.
    m_panelContainer->setPosition(base::truncate(m_width / 2),
                                  base::truncate(m_height - BOTTOM_GAP - m_popupHeight / 2.0));
    closeButton()->setVisible(false);

    m_bgGoals = addElement(base::makeOwned<BlueBox>(m_modules, true, GOALS_HEIGHT));
    m_bgGoals->init();
    m_bgGoals->addToContainer(m_panelContainer.get());
    m_bgGoals->setPosition(0, GOALS_TOP);
    m_lblGoals = addLabel("goals");
    m_lblGoals->setFontSize(1);
    m_lblGoals->addToContainer(m_panelContainer.get());

    m_btnBuy = addButton("buy", BUY_FACE, m_panelContainer.get());
    m_btnBuy->setFaceScale(buttons, buttons);
    m_btnBuy->setLabel();
    m_btnBuy->setFontSize(CAPTION_FONT_SIZE);
    m_btnBuy->setSoundEnabled(true);
    m_btnBuy->setPosition(0, BUY_Y);
    m_btnBuy->signalOnMouseClick.add(this, &BuyMovesPopup::onBtnBuy);
    m_iconPrice = render->createSprite();
    m_iconPrice->initialize(GOLD_ICON);
    m_iconPrice->setScale(art * ICON_SCALE, art * ICON_SCALE);
    // The icon and the price are children of the buy button's container, so they move with the
    // button and their coordinates are relative to it.
    m_iconPrice->addToContainer(m_btnBuy->container());
    m_lblPrice = base::makeOwned<core::Label>();
    m_lblPrice->init(0, 0, m_btnBuy->container(), std::to_string(PRICE), render);
    m_lblPrice->setFontSize(PRICE_FONT_SIZE);

    m_btnGiveUp = addButton("giveup", GIVE_UP_FACE, m_panelContainer.get());
    m_btnGiveUp->setFaceScale(buttons, buttons);
    m_btnGiveUp->setLabel();
    m_btnGiveUp->setFontSize(CAPTION_FONT_SIZE);
    m_btnGiveUp->setSoundEnabled(true);
    m_btnGiveUp->signalOnMouseClick.add(this, &BuyMovesPopup::onBtnClose);

    m_btnVideoPanel = addButton("bg", VIDEO_PANEL_FACE, m_panelContainer.get());
    m_btnVideoPanel->setFaceScale(art, art);
    m_btnVideoPanel->faceEffect = false;
    m_btnVideoPanel->setSoundEnabled(true);
    // The drop is counted from the buy button's lower edge to the video panel's centre: a button
    // face 60 high puts the panel at 10 + 30 + 30 = 70.
    m_btnVideoPanel->setPosition(0, BUY_Y + m_btnBuy->faceHeight() / 2.0 + VIDEO_DROP);
    m_btnVideoPanel->signalOnMouseClick.add(this, &BuyMovesPopup::onBtnPlay);
    m_lblAd = addLabel("ad");
    m_lblAd->setFontSize(VIDEO_TEXT_FONT_SIZE);
    m_lblAd->setTextAlign(core::ShadowLabel::TEXT_ALIGN_LEFT);
    m_lblAd->setVerticalAlign(core::ShadowLabel::VERTICAL_ALIGN_TOP);
    m_lblAd->setWidth(VIDEO_TEXT_WRAP);
    m_lblAd->addToContainer(m_btnVideoPanel->container());
    m_btnPlay = addButton("play", VIDEO_BUTTON_FACE, m_btnVideoPanel->container());
    m_btnPlay->setFaceScale(art, art);
    m_btnPlay->faceEffect = true;
    m_btnPlay->setSoundEnabled(true);
    // The panel and the button on it share one handler, so a tap on either starts the video.
    m_btnPlay->signalOnMouseClick.add(this, &BuyMovesPopup::onBtnPlay);

    // The video-off ads system grants every video unseen: no offer then.
    core::iAdsSystem* ads = modules() != nullptr ? modules()->adsSystem() : nullptr;
    // Without an ads system there is no offer either. The panel is then only hidden, not left out,
    // so refreshVideo and localize can go on using its widgets.
    m_videoOffered = ads != nullptr && dynamic_cast<core::VideoOffAdsSystem*>(ads) == nullptr;
    m_btnVideoPanel->setVisible(m_videoOffered);
    localize();
}

// To be called before show, which reads the level's id and goals. The reference is resolved again
// with live() at each use, and each user copes with null: buying does nothing, and the statistics
// report level 0.
void BuyMovesPopup::setLevel(game::GameLevel& p_level) { m_level = base::Ref<game::GameLevel>(&p_level); }

void BuyMovesPopup::localize() {
    Popup::localize();
    if (!m_panelContainer) return;
    // Texts are set before positions here, because several positions depend on the measured size
    // of the text. _init calls this once all the widgets exist.
    setTitle(core::LocalizationSystem::trans("main114"), PanelSize::titleWrap(m_popupWidth));
    m_btnGiveUp->setText(core::LocalizationSystem::trans("main115"));
    m_btnGiveUp->setPosition(0, m_popupHeight / 2.0 - GIVE_UP_RISE);
    m_lblGoals->setText(core::LocalizationSystem::trans("main116"));
    m_lblGoals->setPosition(0, GOALS_TOP + GOALS_CAPTION_DROP + m_lblGoals->height() / 2);
    ButtonCaption::fitBesidePrice(*m_btnBuy, core::LocalizationSystem::trans("main117", {std::to_string(MOVES_PACK)}),
                                  CAPTION_FONT_SIZE, *m_iconPrice, *m_lblPrice, -m_lblPrice->height() / 2.0);
    refreshVideo();
    // Keeps the button's right edge 15 units inside the panel's: with a panel 300 wide and a
    // button 60 wide, x is 150 - 15 - 30 = 105.
    m_btnPlay->setPosition(m_btnVideoPanel->faceWidth() / 2.0 - VIDEO_BUTTON_INSET - m_btnPlay->faceWidth() / 2.0, 0);
}

void BuyMovesPopup::show(core::iDisplayObject* p_parent) {
    if (m_destroyed) return;
    // Connected before GfxLoader::start at the end of this method, so the end of loading cannot be
    // missed. The character is created only on the first show and reused later.
    core::GfxLoader::signalOnAllLoaded().add(this, &BuyMovesPopup::onAllLoaded);
    if (m_failScreenAnimation == nullptr && m_behindPanelContainer) {
        m_failScreenAnimation = addElement(base::makeOwned<FailScreenPuppet>(m_modules));
        m_failScreenAnimation->addToContainer(m_behindPanelContainer.get());
        // The clip is drawn about its middle: its feet stand on the line above
        // the screen's centre, just behind the panel's top edge, and the rest
        // of it shows over the panel.
        const core::CoreScreen* metrics = m_modules != nullptr ? m_modules->screen() : nullptr;
        const double art = metrics != nullptr ? metrics->assetsScale() : 1;
        m_failScreenAnimation->setPosition(0, -CLIP_RISE - FailScreenPuppet::HALF_HEIGHT * art);
    }
    Popup::show(p_parent);
    game::GameLevel* level = m_level.live();
    LevelUiStats::send(modules(), level != nullptr ? level->id() : 0, "buymoves");

    std::vector<std::pair<std::shared_ptr<const game::LevelConditionDefinition>, int>> open;
    if (level != nullptr) {
        for (const game::GameGoal& goal : level->conditions()) {
            // A goal's count is what is still left to do, so finished goals are not listed.
            if (goal.count > 0) open.emplace_back(goal.definition, goal.count);
        }
    }
    if (m_panelContainer) m_goals.build(*this, m_panelContainer.get(), -m_popupHeight / 2.0 + GOALS_LINE, open);

    refreshVideo();
    core::GfxLoader::start();
}

void BuyMovesPopup::onAllLoaded() {
    // Disconnects itself, since the loader's signal is shared: later loads elsewhere would
    // otherwise restart the animation. Each show connects it again.
    core::GfxLoader::signalOnAllLoaded().remove(this, &BuyMovesPopup::onAllLoaded);
    if (m_failScreenAnimation != nullptr) m_failScreenAnimation->playOutOfMovesAnimation();
}

void BuyMovesPopup::hide(bool p_withFade) {
    if (m_destroyed || !m_active) return;
    // show builds the goal row anew each time, so it is emptied here. The guard above makes a
    // second hide do nothing.
    m_goals.clear();
    Popup::hide(p_withFade);
}

void BuyMovesPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    if (m_destroyed) return;
    m_refreshCountdown -= p_milliseconds;
    if (m_refreshCountdown > 0) return;
    // The countdown starts over at a full second, and any overshoot is dropped. Only a disabled
    // offer is refreshed: this keeps the remaining time on the label current and enables the video
    // once the cooldown runs out.
    m_refreshCountdown = REFRESH_MS;
    if (!m_videoEnabled) refreshVideo();
}

int BuyMovesPopup::remainingCoolDown() const {
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr) return 0;
    // The stored value is the server time at which the next free move is due, not a duration. With
    // 10000 stored and a server time of 9400, 600 seconds remain; at 10100 the result is -100,
    // which counts as available. Missing progress also counts as available.
    return static_cast<int>(progress->free_turn_cooldown() - core::NetworkSystem::server_time_fake());
}

void BuyMovesPopup::refreshVideo() {
    // The panel is null until _init has built it.
    if (!m_btnVideoPanel) return;
    if (remainingCoolDown() > 0) {
        disableVideo();
    } else {
        enableVideo();
        // The panel still answers a tap without a connection, with the no-internet notice.
        if (core::NetworkStatus::isConnected() == 0) m_btnPlay->setEnabled(false);
    }
}

void BuyMovesPopup::enableVideo() {
    m_videoEnabled = true;
    m_btnVideoPanel->setEnabled(true);
    m_btnPlay->setEnabled(true);
    // The colour channels are fractions, while the label takes whole numbers up to 255: 0.5 gives
    // 127.5, cut to 127.
    m_lblAd->setColor(base::truncate(FontColor::TEXT.r * 255), base::truncate(FontColor::TEXT.g * 255),
                      base::truncate(FontColor::TEXT.b * 255));
    m_lblAd->setText(core::LocalizationSystem::trans("main451"));
    placeVideoText();
}

void BuyMovesPopup::disableVideo() {
    m_videoEnabled = false;
    m_btnVideoPanel->setEnabled(false);
    m_btnPlay->setEnabled(false);
    m_lblAd->setColor(base::truncate(FontColor::TEXT_DISABLED2.r * 255),
                      base::truncate(FontColor::TEXT_DISABLED2.g * 255),
                      base::truncate(FontColor::TEXT_DISABLED2.b * 255));
    m_lblAd->setText(core::LocalizationSystem::trans("main467", {core::SystemUtil::convertTime(remainingCoolDown())}));
    placeVideoText();
}

void BuyMovesPopup::placeVideoText() {
    const double halfWidth = m_btnVideoPanel->faceWidth() / 2.0;
    const double halfHeight = m_btnVideoPanel->faceHeight() / 2.0;
    // The label is aligned left and top, so it is placed from the panel's upper left corner: 20
    // units in from the side and 10 down from the top.
    m_lblAd->setPosition(-halfWidth + VIDEO_TEXT_INSET, -halfHeight + VIDEO_TEXT_INSET / 2);
}

void BuyMovesPopup::onBtnBuy(core::Button*) {
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    game::GameLevel* level = m_level.live();
    if (progress == nullptr || level == nullptr) return;
    // Too little gold leads to the gold shop, and the popup stays open so the player can come back
    // and buy.
    if (!progress->resources().isEnoughResource(PRICE_TYPE, PRICE)) {
        signalOnBuyGold.dispatch();
        return;
    }
    // The gold is taken before addMoves, because addMoves exports the progress to the server: this
    // way one sync carries both the payment and the moves.
    progress->resources().addResource(PRICE_TYPE, -PRICE, core::ReasonStat("buy_moves", 1, MOVES_PACK));
    addMoves(MOVES_PACK);
    if (game::StatsSystem* stats = modules()->statsSystem()) stats->stateData().incExtraMovesBuy(MOVES_PACK);
    onBtnClose(nullptr);
}

void BuyMovesPopup::addMoves(int p_count) {
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    game::GameLevel* level = m_level.live();
    if (progress == nullptr || level == nullptr) return;
    level->addMoves(p_count);
    // Saved first and then sent, after the level has its new moves. Without progress or a live
    // level nothing is added.
    progress->levels().save();
    if (core::NetworkSystem* network = modules()->networkSystem()) network->sync(progress->exportData());
}

void BuyMovesPopup::onBtnPlay(core::Button*) {
    if (core::NetworkStatus::isConnected() == 0) {
        signalOnNoConnection.dispatch();
        return;
    }
    // Checked again at the tap, because the look of the button may be up to a second old.
    if (remainingCoolDown() > 0) return;
    game::GameLevel* level = m_level.live();
    LevelUiStats::send(modules(), level != nullptr ? level->id() : 0, "videomove");
    if (core::NetworkSystem* network = modules() != nullptr ? modules()->networkSystem() : nullptr) {
        network->addAction(ACTION_FREE_TURN, nlohmann::ordered_json::object(), true, false)
            .add(this, &BuyMovesPopup::onGetCoolDown);
    }
    // The cooldown starts locally at once, without waiting for the server or for the video. A
    // second tap is then stopped by the check above, so the ad handler is not connected twice and
    // no second video is requested.
    updateCoolDown();
    if (core::iAdsSystem* ads = modules() != nullptr ? modules()->adsSystem() : nullptr) {
        ads->signalAdCompleted().add(this, &BuyMovesPopup::onAdCompleted);
        ads->requestRewardedVideoAds(VIDEO_SOURCE);
    }
}

void BuyMovesPopup::updateCoolDown() {
    if (game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr) {
        // The new due time is two hours ahead: at server time 1000 it becomes 8200.
        progress->setFree_turn_cooldown(static_cast<int>(core::NetworkSystem::server_time_fake() + COOLDOWN_S));
    }
    refreshVideo();
}

void BuyMovesPopup::onAdCompleted(int) {
    if (core::iAdsSystem* ads = modules() != nullptr ? modules()->adsSystem() : nullptr) {
        // The ads system's signal outlasts this one video, so the handler is removed before the
        // move is given. Otherwise the next completed ad would give another move.
        ads->signalAdCompleted().remove(this, &BuyMovesPopup::onAdCompleted);
    }
    // Whatever the video's outcome, the move is given: the cooldown is spent already.
    addMoves(VIDEO_MOVES);
    if (game::StatsSystem* stats = modules()->statsSystem()) stats->stateData().incExtraMovesAd();
    onBtnClose(nullptr);
}

void BuyMovesPopup::onGetCoolDown(const nlohmann::ordered_json& p_reply) {
    if (!p_reply.is_object()) return;
    const std::string status = base::json::text(p_reply, "status");
    if (status.empty()) return;
    if (game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr) {
        // The server's time replaces the local estimate from updateCoolDown, whether the request
        // was approved or refused. A reply that is not an object or has no status leaves the
        // estimate in place. A refusal is only logged and does not stop the video or its move.
        progress->setFree_turn_cooldown(base::json::integer(p_reply, "free_turn_cooldown"));
    }
    if (status != STATUS_APPROVED) core::Debug::info("[BuyMoves] free move refused: " + status);
    refreshVideo();
}

void BuyMovesPopup::_destroy() {
    // hide clears the row too; this covers a popup destroyed while it is still shown.
    m_goals.clear();
    // The price hangs in the buy button.
    m_iconPrice = nullptr;
    m_lblPrice = nullptr;
    Popup::_destroy();
}

}  // namespace gui
