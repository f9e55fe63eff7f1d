/*
 * Builds the daily reward screen for today's entry, pays the claim and plays its icons out to the
 * resource bar. show() creates the content and starts the loader, and onAllLoaded() lays it out
 * and shows it, because the layout measures the loaded panel. Both claim buttons lead to
 * claimReward(), the video one by way of onAdCompleted(). Once m_claimed is set it stays set, so
 * one screen object pays once. destroyContent() undoes show() and takes the listeners off the
 * loader and the ads system; hide() and _destroy() both begin with it.
 */
#include "gui/screens/DailyScreen.h"

#include <algorithm>

#include "base/Json.h"
#include "core/GfxLoader.h"
#include "core/Switches.h"
#include "core/VideoOffAdsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkStatus.h"
#include "game/StatsSystem.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResources.h"
#include "gui/RewardBurst.h"
#include "gui/screens/SceneUiStats.h"

namespace gui {

using game::ProgressResources;

DailyScreen::DailyScreen(GuiRequirements* p_modules) : GuiScreen(p_modules) { m_showGems = true; }

void DailyScreen::_init() {
    GuiScreen::_init();
    GuiRequirements* bag = modules();
    if (bag == nullptr || bag->renderSystem() == nullptr) return;
    m_centerContainer = bag->renderSystem()->createContainer();
    // The container's origin is the middle of the screen, so positions set in it are offsets from
    // there. claimReward() subtracts this same position to turn the bar's coordinates into the
    // container's.
    m_centerContainer->setPosition(m_width / 2, m_height / 2);
    m_contentContainer->add(m_centerContainer.get(), 0);
    m_bg = bag->renderSystem()->createSprite();
    m_bg->initialize(BACKGROUND);
    if (m_bg->width() > 0 && m_bg->height() > 0) {
        // Wide enough for the screen and, on a phone taller than the picture, high
        // enough too: the dancers then stand on its floor at every height.
        const double scale = m_bg->scaleX() * std::max((m_width + 5) / m_bg->width(), (m_height + 5) / m_bg->height());
        // The larger of the two ratios wins: 0.8 across and 1.2 down give 1.2, which covers both
        // ways, while the smaller would leave a strip bare.
        m_bg->setScale(scale, scale);
    }
    m_bg->setPosition(m_width / 2, m_height / 2);
    m_bg->addToContainer(m_bgContainer.get());
}

void DailyScreen::_destroy() {
    destroyContent();
    // A show() after the destroy still reports that there is nothing to claim.
    signalOnFunctionClose.removeAll();
    m_bg = nullptr;
    // The claimed rewards may still be flying in the centre.
    if (GuiRequirements* bag = modules(); bag != nullptr && bag->flyingResources() != nullptr && m_centerContainer) {
        bag->flyingResources()->leave(*m_centerContainer);
    }
    m_centerContainer = nullptr;
    GuiScreen::_destroy();
}

// A screen 240 wide gives 240 / 320 = 0.75; from 320 upwards the cap keeps it at 1.
double DailyScreen::narrowFit() const { return std::min(1.0, m_width / LAYOUT_WIDTH); }

double DailyScreen::panelScale() const { return PANEL_SCALE * narrowFit(); }

// Videos count as off without an ads system or with the VideoOffAdsSystem one. show() then hides
// the video box and onAllLoaded() puts the plain one in the middle.
bool DailyScreen::videosOff() const {
    core::iAdsSystem* ads = modules() != nullptr ? modules()->adsSystem() : nullptr;
    return ads == nullptr || dynamic_cast<core::VideoOffAdsSystem*>(ads) != nullptr;
}

void DailyScreen::show(core::iDisplayObject* p_parent) {
    // While the pictures load the screen is not active yet, so m_listening is tested too; a second
    // call in that gap would build the content twice.
    if (m_active || m_listening) return;
    GuiRequirements* bag = modules();
    game::Progress* progress = bag != nullptr ? bag->progress() : nullptr;
    game::IDailyItem* today = progress != nullptr ? progress->daily().getFirst() : nullptr;
    if (today == nullptr) {
        // Nothing to claim: no screen that could never be left.
        m_claimed = true;
        signalOnFunctionClose.dispatch(0);
        return;
    }
    m_parent = p_parent;
    m_listening = true;
    // The listener goes on before start() at the end of this method, so an answer given within
    // start() is not missed.
    core::GfxLoader::signalOnAllLoaded().addOnce(this, &DailyScreen::onAllLoaded);
    core::iRenderSystem* render = bag->renderSystem();

    if (core::Switches::EFFECTS_ENABLED) {
        m_character = base::makeOwned<WinScreenPuppet>(bag);
        m_character->init();
        m_character->addToContainer(m_centerContainer.get());
    }
    auto panel = base::makeOwned<BlueBox>(bag, false, PANEL_HEIGHT, false, true);
    panel->init();
    panel->setScale(panelScale(), panelScale());
    panel->addToContainer(m_centerContainer.get());
    m_panel = addElement(std::move(panel));
    // A sibling of the panel, not its child: it gets the panel's position and scale by hand in
    // onAllLoaded().
    m_panelContent = render->createContainer();
    m_centerContainer->add(m_panelContent.get());

    auto title = base::makeOwned<core::ShadowLabel>(bag, core::LocalizationSystem::trans(TITLE_KEY));
    title->init();
    title->setFontSize(TEXT_FONT_SIZE);
    title->hideShadow();
    title->addToContainer(m_panelContent.get());
    m_title = addElement(std::move(title));
    auto description = base::makeOwned<core::ShadowLabel>(bag, core::LocalizationSystem::trans(DESCRIPTION_KEY));
    description->init();
    description->setFontSize(TEXT_FONT_SIZE);
    description->hideShadow();
    description->addToContainer(m_panelContent.get());
    m_description = addElement(std::move(description));

    // Both boxes are given the same entry; the doubling comes only at the claim, as p_multiplier.
    auto plain = base::makeOwned<DailyClaimBox>(bag, true);
    plain->init();
    plain->setReward(*today);
    plain->addToContainer(m_panelContent.get());
    plain->signalOnMouseClick.add(this, &DailyScreen::onClaimClick);
    m_trollSmall = addElement(std::move(plain));
    auto video = base::makeOwned<DailyClaimBox>(bag, false);
    video->init();
    video->setReward(*today);
    video->addToContainer(m_panelContent.get());
    video->signalOnMouseClick.add(this, &DailyScreen::onWatchVideoClick);
    // The box is built even when videos are off, since claiming locks both boxes without a check
    // for a missing one.
    video->setVisible(!videosOff());
    m_trollBig = addElement(std::move(video));

    auto calendar = base::makeOwned<DailyCalendar>(bag);
    calendar->init();
    calendar->addToContainer(m_centerContainer.get());
    calendar->setItems(progress->daily().getNFeatured(), progress->daily().getActualDay());
    m_calendar = addElement(std::move(calendar));
    core::GfxLoader::start();
}

void DailyScreen::onAllLoaded() {
    m_listening = false;
    if (!m_panel.live()) return;
    if (m_character) m_character->setPosition(0, CHARACTER_Y);
    // The panel is placed by its top edge: one drawn 260 high starts at -100 - 130 = -230. Its
    // content shares that origin, so TITLE_Y, DESCRIPTION_Y and BOXES_Y count down from the
    // panel's top.
    const double panelHeight = m_panel->height();
    const double panelTop = PANEL_Y - panelHeight / 2;
    m_panel->setPosition(0, panelTop);
    m_panelContent->setPosition(0, panelTop);
    m_panelContent->setScaleX(panelScale());
    m_panelContent->setScaleY(panelScale());
    m_calendar->setScale(narrowFit(), narrowFit());
    m_calendar->setPosition(0, CALENDAR_Y);
    // The text is scaled along with m_panelContent, so its wrap width is wanted in unscaled units:
    // a panel drawn 270 wide at 0.9 gives 300 - 30 = 270.
    const double wrap = m_panel->width() / panelScale() - TEXT_MARGIN;
    m_title->setPosition(0, TITLE_Y);
    m_description->setWidth(wrap);
    m_description->setPosition(0, DESCRIPTION_Y);
    if (videosOff()) {
        m_trollSmall->setPosition(0, BOXES_Y);
    } else {
        m_trollSmall->setPosition(-BOX_X, BOXES_Y);
        m_trollBig->setPosition(BOX_X, BOXES_Y);
    }
    GuiScreen::show(m_parent.live());
    if (m_character) m_character->playOpenAnimation();
}

void DailyScreen::onClaimClick() {
    DailyClaimBox* plain = m_trollSmall.live();
    DailyClaimBox* video = m_trollBig.live();
    // A running video holds both boxes locked, so the plain claim cannot slip in beside it.
    if (m_claimed || plain == nullptr || plain->locked()) return;
    SceneUiStats::send(modules(), "daily_claim_click");
    claimReward(plain, video, 1);
}

void DailyScreen::onWatchVideoClick() {
    if (m_claimed || !m_trollBig.live() || m_trollBig->locked()) return;
    // Checked before the locks: without a connection both boxes stay open and the reward can still
    // be claimed plainly.
    if (core::NetworkStatus::isConnected() == core::NetworkStatus::STATUS_DISCONNECTED) {
        signalOnNoConnection.dispatch();
        return;
    }
    m_trollSmall->lock();
    m_trollBig->lock();
    SceneUiStats::send(modules(), "daily_video_click");
    core::iAdsSystem* ads = modules()->adsSystem();
    if (ads == nullptr) return;
    // The flag and the listener are set before the request, in case the answer comes within the
    // call.
    m_watching = true;
    ads->signalAdCompleted().add(this, &DailyScreen::onAdCompleted);
    ads->requestRewardedVideoAds(core::iAdsSystem::SOURCE_DAILY_REWARD);
}

void DailyScreen::onAdCompleted(int p_result) {
    if (!m_watching) return;
    m_watching = false;
    modules()->adsSystem()->signalAdCompleted().remove(this, &DailyScreen::onAdCompleted);
    // An unavailable video pays as a watched one.
    if (p_result == core::iAdsSystem::VIDEO_FINISHED || p_result == core::iAdsSystem::VIDEO_UNAVAILABLE) {
        claimReward(m_trollBig.live(), m_trollSmall.live(), VIDEO_REWARD_MULTIPLIER);
        return;
    }
    // Any other result pays nothing and opens both boxes again, for another try or the plain
    // claim.
    m_trollSmall->unlock();
    m_trollBig->unlock();
}

void DailyScreen::claimReward(DailyClaimBox* p_main, DailyClaimBox* p_other, int p_multiplier) {
    GuiRequirements* bag = modules();
    game::Progress& progress = *bag->progress();
    game::IDailyItem* today = progress.daily().getFirst();
    if (today == nullptr || m_claimed) return;
    m_claimed = true;
    p_main->hideButton();
    p_main->hideReward();
    p_main->lock();
    p_other->lock();

    // The reward is credited and today's entry taken in this one frame, so
    // the store keeps both or neither: a game killed while the icons fly has
    // been paid. The icons only show the reward on its way to the bar, and
    // the bar counts it in as they arrive.
    const auto claim = progress.claimDailyReward(p_multiplier, core::ReasonStat(REASON));
    if (!claim) return;
    const bool powerUp = claim->powerUp;
    const int id = claim->id;
    const int amount = claim->amount;
    // Gems fly in sixes, other rewards one by one: 20 gems make one icon of 20 % 6 = 2 and three
    // of 6. For the others the remainder is 0 and entry() skips it.
    const int piece = !powerUp && id == ProgressResources::ID_GEMS ? GEMS_PIECE : 1;
    std::vector<RewardEntry> entries;
    auto entry = [&](int p_count) {
        if (p_count <= 0) return;
        entries.push_back(powerUp ? RewardEntry{FlyingResource::KIND_POWER_UP, p_count, 0, id}
                                  : RewardEntry{id, p_count, 0, 0});
    };
    entry(amount % piece);
    for (int k = 0; k < amount / piece; ++k) entry(piece);

    // The icons live in the centre container, the counters do not: on a screen 320 wide a counter
    // at x 250 becomes the target 250 - 160 = 90.
    const double offsetX = m_centerContainer->x(), offsetY = m_centerContainer->y();
    auto counterX = [](const Counter& p_counter) { return p_counter.group->x() + p_counter.icon->x(); };
    auto counterY = [](const Counter& p_counter) { return p_counter.group->y() + p_counter.icon->y(); };
    BurstTargets targets;
    targets.gemsX = counterX(gems()) - offsetX;
    targets.gemsY = counterY(gems()) - offsetY;
    targets.energyX = counterX(energy()) - offsetX;
    targets.energyY = counterY(energy()) - offsetY;
    targets.goldX = counterX(gold()) - offsetX;
    targets.goldY = counterY(gold()) - offsetY;
    targets.boxX = targets.gemsX;
    targets.boxY = targets.gemsY - POWER_UP_ABOVE_GEMS;
    std::vector<FlyingResource*> icons;
    const double time =
        RewardBurst::flyResources(true, p_main->x(), p_main->y(), entries, std::nullopt, bag, m_centerContainer.get(),
                                  targets, RewardBurst::Credit::Already, &icons);
    // A power-up's id is not a resource's id, so holding a counter by it could pick a wrong one.
    if (!powerUp) holdCounter(id, claim->before, icons);
    SceneUiStats::send(modules(), p_multiplier == 1 ? "daily_claim_rewarded" : "daily_video_rewarded");
    signalOnFunctionClose.dispatch(time + CLOSE_AFTER_BURST_S);
}

// Only the signal is sent, the store keeps its full amount. With 50 gems before and 12 won, the
// counter is sent 50, then 56 and 62 as the two icons arrive.
void DailyScreen::holdCounter(int p_resourceId, int p_before, const std::vector<FlyingResource*>& p_icons) {
    game::Progress* progress = modules()->progress();
    base::Signal<int>* counter = progress->resources().signal(p_resourceId);
    if (counter == nullptr || p_icons.empty()) return;
    m_heldResource = p_resourceId;
    m_heldShown = p_before;
    counter->dispatch(m_heldShown);
    for (FlyingResource* icon : p_icons) icon->onEndCallback.add(this, &DailyScreen::onIconArrived);
}

void DailyScreen::onIconArrived(int /*p_id*/, int p_count, int /*p_boxId*/, int /*p_powerUpId*/) {
    if (!m_heldResource || modules() == nullptr || modules()->progress() == nullptr) return;
    game::ProgressResources& resources = modules()->progress()->resources();
    // Capped at the stored amount, which may have dropped if some was spent in the meantime.
    m_heldShown = std::min(m_heldShown + p_count, resources.amount(*m_heldResource));
    if (base::Signal<int>* counter = resources.signal(*m_heldResource)) counter->dispatch(m_heldShown);
}

void DailyScreen::releaseCounter() {
    if (!m_heldResource) return;
    const int id = *m_heldResource;
    // Emptied first, so an icon arriving during the dispatch below does not set the counter back.
    m_heldResource.reset();
    // An icon that never arrived leaves no counter short of the amount.
    game::Progress* progress = modules() != nullptr ? modules()->progress() : nullptr;
    if (progress == nullptr || progress->isDestroyed()) return;
    if (base::Signal<int>* counter = progress->resources().signal(id))
        counter->dispatch(progress->resources().amount(id));
}

void DailyScreen::destroyContent() {
    releaseCounter();
    if (m_listening) core::GfxLoader::signalOnAllLoaded().remove(this, &DailyScreen::onAllLoaded);
    m_listening = false;
    if (m_watching && modules() != nullptr && modules()->adsSystem() != nullptr) {
        modules()->adsSystem()->signalAdCompleted().remove(this, &DailyScreen::onAdCompleted);
    }
    m_watching = false;
    m_character = nullptr;
    for (core::GuiElement* part :
         std::initializer_list<core::GuiElement*>{m_panel.live(), m_title.live(), m_description.live(),
                                                  m_trollSmall.live(), m_trollBig.live(), m_calendar.live()}) {
        if (part != nullptr) part->destroy();
    }
    m_panelContent = nullptr;
}

void DailyScreen::hide(bool p_withFade) {
    // This also calls off a show() still waiting for its pictures.
    destroyContent();
    GuiScreen::hide(p_withFade);
}

}  // namespace gui
