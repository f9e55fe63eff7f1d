/*
 * Lets the player spin a prize wheel after a rewarded video, then makes them wait for the next
 * turn. A tap leads through onBtnRotateWheel(), onAdCompleted() and spin() to
 * onBtnRotateWheelComplete(), which pays out, and onWheelFadedOut(), which leaves the countdown.
 * Three flags mark the stage: m_ready when the wheel may be spun, m_adPending while the video is
 * awaited and m_spinning during the turn; with none set it is paying out or waiting. The time of
 * the next spin lives in the progress, so remaining() works it out anew on each call.
 */
#include "gui/popups/wheel_popup/WheelPopup.h"

#include <algorithm>
#include <numbers>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/LocalizationSystem.h"
#include "core/Metadata.h"
#include "core/iAdsSystem.h"
#include "core/render/CoreScreen.h"
#include "core/render/iRenderSystem.h"
#include "core/server/NetworkStatus.h"
#include "core/server/NetworkSystem.h"
#include "core/server/stats/ReasonStat.h"
#include "core/tweens/QMActuator.h"
#include "core/utils/MathUtil.h"
#include "core/utils/SystemUtil.h"
#include "game/definitions/BoxDefinition.h"
#include "game/definitions/DefinitionsSystem.h"
#include "game/definitions/wheel/WheelDefinitions.h"
#include "game/iGameSystemParts.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResource.h"
#include "gui/FontColor.h"
#include "gui/components/DoctorBubble.h"
#include "gui/effects/RewardBurst.h"
#include "gui/popups/PanelSize.h"

namespace gui {

namespace {

constexpr double degToRad(double p_degrees) { return p_degrees * std::numbers::pi / 180; }

// Both the stored time of the next spin and the countdown to it are taken from this clock, so they
// can be subtracted from each other.
std::int64_t serverNow() { return core::NetworkSystem::server_time_fake(); }

// Null as soon as one link of the chain is missing, so callers need a single check. The pointer is
// borrowed and must not be deleted.
const game::WheelDefinition* wheelOf(const GuiRequirements* p_bag) {
    if (p_bag == nullptr || p_bag->definitionsSystem() == nullptr) return nullptr;
    const game::WheelDefinitions* wheels = p_bag->definitionsSystem()->wheelDefinitions();
    return wheels != nullptr ? wheels->getWheel().get() : nullptr;
}

}  // namespace

// The wheel system is kept as a plain pointer and may be null; its users here then fall back to
// angles of their own.
WheelPopup::WheelPopup(core::iGuiModules* p_modules, game::iWheelSystem* p_wheelSystem)
    : iWheelPopup(p_modules), m_wheelSystem(p_wheelSystem) {
    setName("WheelPopup");
    m_showGems = true;
}

void WheelPopup::_init() {
    // Shorter than the default, so the resource bar stays in sight above it.
    setPanelProportion(PANEL_HEIGHT_OF_WIDTH);
    Popup::_init();
    // Both containers take the same drop, so the panel and what lies behind it stay together.
    // wheelY() and the payout add PANEL_DROP again to find the panel's place.
    if (m_panelContainer) m_panelContainer->setY(m_panelContainer->y() + PANEL_DROP);
    if (m_behindPanelContainer) m_behindPanelContainer->setY(m_behindPanelContainer->y() + PANEL_DROP);
    core::iRenderSystem* render = m_modules != nullptr ? m_modules->renderSystem() : nullptr;
    if (render == nullptr) return;

    // The game's own backdrop hides the map; a tap on it closes like the button.
    coverBackdrop(BACKGROUND, 0);

    // The doctor has to exist before hideWheel() below: that call sets the waiting text, and
    // setDoctorText() remembers a text even when there is no bubble to show it.
    m_doctor = addElement(base::makeOwned<DoctorBubble>(m_modules, DOCTOR_ID, "", m_popupWidth));
    m_doctor->addToContainer(m_panelContainer.get());
    m_doctor->setPosition(0, DOCTOR_Y);
    m_doctor->setDoctorScale(DOCTOR_SCALE);

    buildWheel();
    hideWheel();
}

// Parts are added from back to front: disc, turning ring, pointer, button, clock. Only the sectors
// go into m_rotating, so the disc, the button and the clock stay still while the ring turns and
// fades.
void WheelPopup::buildWheel() {
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;

    m_wheel = render->createContainer();
    m_wheel->setPosition(0, WHEEL_Y);
    m_panelContainer->add(m_wheel.get());

    m_wheelBack = render->createSprite();
    m_wheelBack->initialize(std::string(WHEEL_BACK));
    m_wheelBack->setScale(art, art);
    m_wheelBack->addToContainer(m_wheel.get());

    m_rotating = render->createContainer();
    m_wheel->add(m_rotating.get());
    for (int i = 0; i < SECTORS; ++i) {
        // The wheel system decides the angle of each sector, and spin() asks the same system where
        // to stop, so the picture and the stop agree. Without it all sectors lie at angle 0.
        const double centre = m_wheelSystem != nullptr ? m_wheelSystem->rewardDeg(i) : 0;
        buildSector(m_sectors[i], centre, i % 2 == 0 ? SECTOR_LIGHT : SECTOR_DARK);
        setSector(m_sectors[i], PLACEHOLDER_TEXT, PLACEHOLDER_ICON);
    }
    // Built last, at angle 0, so it lies over its neighbours. It shows an icon only, at a radius
    // of its own; setSector() changes an icon's texture and scale but not its position, so that
    // radius survives redrawing.
    buildSector(m_top, 0, SECTOR_TOP);
    m_top.label->setVisible(false);
    m_top.shadow->setVisible(false);
    m_top.icon->setY(-TOP_ICON_RADIUS);
    setSector(m_top, "", PLACEHOLDER_ICON);

    // The pointer hangs from its pivot above the top sector.
    m_arrowPivot = render->createContainer();
    // The sprite hangs below the pivot by ARROW_HANG, so turning the pivot swings the pointer
    // about a point outside its own origin.
    m_arrowPivot->setPosition(0, -ARROW_PIVOT_RADIUS);
    m_wheel->add(m_arrowPivot.get());
    m_arrow = render->createSprite();
    m_arrow->initialize(std::string(ARROW));
    m_arrow->setScale(art, art);
    m_arrow->setPosition(0, ARROW_HANG);
    m_arrow->addToContainer(m_arrowPivot.get());

    m_spinButton = addButton("spin", SPIN_FACE, m_wheel.get());
    m_spinButton->setFaceScale(art, art);
    m_spinButton->signalOnMouseClick.add(this, &WheelPopup::onBtnRotateWheel);

    m_time = base::makeOwned<core::Label>();
    m_time->init(0, 0, m_wheel.get(), "00:00", render);
    m_time->setFontSize(TIME_FONT_SIZE);
    m_time->setColor(FontColor::H1);
    m_time->hAlignCenter();
}

// Parts are placed as if the sector pointed straight up, at negative y, and the group's rotation
// carries them to their angle. That way setSector() never has to deal with angles. The shadow is
// added before the label and so lies under it.
void WheelPopup::buildSector(Sector& p_sector, double p_degrees, const std::string& p_back) {
    core::iRenderSystem* render = m_modules->renderSystem();
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    p_sector.group = render->createContainer();
    p_sector.group->setRotation(degToRad(p_degrees));
    m_rotating->add(p_sector.group.get());

    p_sector.back = render->createSprite();
    p_sector.back->initialize(p_back);
    p_sector.back->setScale(art, art);
    p_sector.back->addToContainer(p_sector.group.get());

    p_sector.icon = render->createSprite();
    p_sector.icon->initialize(std::string(PLACEHOLDER_ICON));
    p_sector.icon->setPosition(0, -ICON_RADIUS);
    p_sector.icon->addToContainer(p_sector.group.get());

    p_sector.shadow = base::makeOwned<core::Label>();
    p_sector.shadow->init(0, 0, p_sector.group.get(), "", render);
    p_sector.shadow->setFontSize(LABEL_FONT_SIZE);
    p_sector.shadow->setColor(FontColor::SHADOW);
    p_sector.shadow->hAlignCenter();
    p_sector.label = base::makeOwned<core::Label>();
    p_sector.label->init(0, 0, p_sector.group.get(), "", render);
    p_sector.label->setFontSize(LABEL_FONT_SIZE);
    p_sector.label->setColor(FontColor::H1);
    p_sector.label->hAlignCenter();
}

void WheelPopup::setSector(Sector& p_sector, const std::string& p_text, const std::string& p_icon) {
    const double art = m_modules->screen() != nullptr ? m_modules->screen()->assetsScale() : 1;
    p_sector.label->setText(p_text);
    p_sector.shadow->setText(p_text);
    // The label can be measured only once its text is set. A text 40 wide starts at x -20, and the
    // shadow takes the same x and sits SHADOW_DROP lower.
    const double x = -p_sector.label->width() / 2.0, y = -LABEL_RADIUS - p_sector.label->height() / 2.0;
    p_sector.label->setPosition(x, y);
    p_sector.shadow->setPosition(x, y + SHADOW_DROP);
    p_sector.icon->setTexture(p_icon);
    p_sector.icon->setScale(art * ICON_SCALE, art * ICON_SCALE);
}

void WheelPopup::localize() {
    setTitle(core::LocalizationSystem::trans("main391"), PanelSize::titleWrap(m_popupWidth));
    // Only the ready text is set here. A waiting wheel gets its text from refreshTime(), which
    // onUpdate() calls again shortly.
    if (m_ready) setDoctorText(core::LocalizationSystem::trans("main550"));
}

double WheelPopup::wheelX() const { return m_width / 2.0; }
// PANEL_DROP is not scaled, as _init() adds it to the container's own position; WHEEL_Y is a
// distance inside the panel and follows fitScale().
double WheelPopup::wheelY() const { return m_height / 2.0 + PANEL_DROP + WHEEL_Y * fitScale(); }

// Turns a reward definition into what is shown and what is paid, without changing the progress.
// The result depends on the current disease and energy, so it is worked out again when the wheel
// stops. An unknown type or missing data gives an empty optional.
std::optional<WheelPopup::Prize> WheelPopup::prizeOf(const game::WheelRewardDefinition& p_reward) const {
    using Reward = game::WheelRewardDefinition;
    const GuiRequirements* modules = bag();
    if (modules == nullptr || modules->progress() == nullptr || modules->definitionsSystem() == nullptr) return {};
    game::Progress& progress = *modules->progress();
    Prize prize;
    if (p_reward.value_type == Reward::TYPE_NORMAL) {
        // Diseases past the fourth pay as the fourth: the boxes end there.
        const int disease = std::min(progress.current_disease(), 4);
        const game::BoxDefinitions* boxes = modules->definitionsSystem()->boxDefinitions();
        const auto box = boxes != nullptr ? boxes->getByDiseaseAndGrade(disease, p_reward.box_grade) : nullptr;
        if (!box) return {};
        prize.id = game::BoxDefinition::getResourceByID(p_reward.value_id);
        // Fractions are dropped: a box count of 5 with a multiplier of 1.5 pays 7. The label is
        // made from that whole amount, so the sector shows what is paid.
        prize.amount = base::truncate(box->getCntByID(p_reward.value_id) * p_reward.multiplier);
        prize.label = std::to_string(prize.amount);
        prize.icon = game::BoxDefinition::getAssetByID(p_reward.value_id);
    } else if (p_reward.value_type == Reward::TYPE_ENERGY) {
        prize.id = game::ProgressResources::ID_ENERGY;
        if (p_reward.value == Reward::VALUE_FULL) {
            const game::ProgressResources& resources = progress.resources();
            // A refill pays only what is missing: 12 of 30 gives 18. Energy above the capacity
            // would give a negative amount and is held at 0.
            prize.amount = std::max(0, resources.energy_capacity() - resources.energy());
            prize.label = core::LocalizationSystem::trans("main8");
            prize.icon = FULL_ENERGY_ICON;
        } else {
            prize.amount = base::textToInt(p_reward.value);
            prize.label = p_reward.value;
            prize.icon = ENERGY_ICON;
        }
    } else if (p_reward.value_type == Reward::TYPE_POWERUP) {
        // The id says only that this is a power-up; powerUpId says which one. If its definition
        // has no asset, the icon name stays empty and the prize still counts.
        prize.id = FlyingResource::KIND_POWER_UP;
        prize.powerUpId = p_reward.value_id;
        prize.amount = base::textToInt(p_reward.value);
        prize.label = p_reward.value;
        const game::PowerUpsDefinitions* powerUps = modules->definitionsSystem()->powerUpsDefinitions();
        const auto powerUp = powerUps != nullptr ? powerUps->get(p_reward.value_id) : nullptr;
        if (powerUp && powerUp->asset) prize.icon = powerUp->asset->file + ".png";
    } else if (p_reward.value_type == Reward::TYPE_GOLD) {
        // The top sector pays exactly one gold, whatever the file says.
        prize.id = game::ProgressResources::ID_GOLD;
        prize.amount = 1;
        prize.icon = GOLD_ICON;
    } else {
        return {};
    }
    return prize;
}

// Fills the ring from the list in order and the top sector from the gold reward, which is found by
// type wherever it stands in the list.
void WheelPopup::drawWheel() {
    const game::WheelDefinition* wheel = wheelOf(bag());
    if (wheel == nullptr || bag()->progress() == nullptr) return;
    // The size becomes an int before 1 is taken off, so an empty list gives -1 and the loop does
    // not run; an unsigned size would wrap round. The last reward gets no place in the ring.
    const int sectors = std::min<int>(SECTORS, static_cast<int>(wheel->rewards.size()) - 1);
    for (int i = 0; i < sectors; ++i) {
        const game::WheelRewardDefinition& reward = wheel->rewards[i];
        const std::optional<Prize> prize = prizeOf(reward);
        if (!prize && reward.value_type == game::WheelRewardDefinition::TYPE_NORMAL) {
            core::Debug::warning(
                "Undefined wheel reward box type diseaseId: ", std::to_string(bag()->progress()->current_disease()),
                ", box_grade:", std::to_string(reward.box_grade));
            // A missing box ends the drawing, and the remaining sectors and the top keep what they
            // showed. An unknown type, below, skips just its own sector.
            return;
        }
        if (!prize) {
            core::Debug::warning("Unknown wheel reward type ", reward.value_type);
            continue;
        }
        setSector(m_sectors[i], prize->label, prize->icon);
    }
    if (const game::WheelRewardDefinition* gold = wheel->getRewardByType(game::WheelRewardDefinition::TYPE_GOLD)) {
        if (const std::optional<Prize> prize = prizeOf(*gold)) setSector(m_top, "", prize->icon);
    }
}

void WheelPopup::show(core::iDisplayObject* p_parent) {
    // Redrawn on each opening, since the amounts follow the player's disease and energy.
    drawWheel();
    // A spin that runs on behind the closed popup keeps its look.
    if (!m_spinning && !m_adPending) {
        if (remaining() > 0) {
            hideWheel();
        } else {
            showWheel();
        }
    }
    Popup::show(p_parent);
}

// Seconds until the next spin. A stored time of 1000 gives 60 at 940 and 0 at 1100 or without a
// progress, and 0 means the wheel may be spun.
int WheelPopup::remaining() const {
    const game::Progress* progress = bag() != nullptr ? bag()->progress() : nullptr;
    if (progress == nullptr) return 0;
    return static_cast<int>(std::max<std::int64_t>(0, progress->wheel_spin() - serverNow()));
}

void WheelPopup::onBtnRotateWheel(core::Button*) {
    if (core::NetworkStatus::isConnected() == core::NetworkStatus::STATUS_DISCONNECTED) {
        signalOnNoConnection.dispatch();
        return;
    }
    if (m_adPending || m_spinning || !m_ready) return;
    m_spinButton->setEnabled(false);
    // Has to be set before the request: onAdCompleted() drops a result when none is awaited, and
    // the answer can arrive before this method returns.
    m_adPending = true;
    core::iAdsSystem* ads = bag() != nullptr ? bag()->adsSystem() : nullptr;
    if (ads == nullptr) {
        // No video service at all: the spin is free, as with videos switched off.
        onAdCompleted(core::iAdsSystem::VIDEO_FINISHED);
        return;
    }
    // The video-off service answers inside the request: listen first.
    ads->signalAdCompleted().add(this, &WheelPopup::onAdCompleted);
    ads->requestRewardedVideoAds(VIDEO_SOURCE);
}

void WheelPopup::onAdCompleted(int p_result) {
    // Clearing the flag and removing the listener make a result count once, and keep videos
    // requested elsewhere from turning this wheel.
    if (!m_adPending) return;
    m_adPending = false;
    if (core::iAdsSystem* ads = bag() != nullptr ? bag()->adsSystem() : nullptr) {
        ads->signalAdCompleted().remove(this, &WheelPopup::onAdCompleted);
    }
    m_rotating->setRotation(0);
    m_spinButton->setVisible(false);
    // An aborted or failed video gives the ready wheel back with its button, and no waiting time
    // begins because spin() was not reached. Any other result spins.
    if (p_result == core::iAdsSystem::VIDEO_ABORTED || p_result == core::iAdsSystem::VIDEO_ERROR) {
        showWheel();
        if (p_result == core::iAdsSystem::VIDEO_ERROR) signalOnVideoError.dispatch();
        return;
    }
    spin();
}

// Returns the reward's id_def, not its place in the list, and 0 when nothing can be chosen. spin()
// checks the progress before calling, which the first-wheel branch relies on.
int WheelPopup::chooseReward() const {
    const game::WheelDefinition* wheel = wheelOf(bag());
    if (wheel == nullptr || wheel->rewards.empty()) return 0;
    // The first wheel is not left to chance: energy for a player who has none, otherwise gold. The
    // mark is written at once, so later calls go by the weights.
    if (base::textToInt(core::Metadata::getItem(core::Metadata::FIRST_WHEEL)) <= 0) {
        core::Metadata::setItem(core::Metadata::FIRST_WHEEL, "1");
        const bool empty = bag()->progress()->resources().energy() <= 0;
        const game::WheelRewardDefinition* first = wheel->getRewardByType(
            empty ? game::WheelRewardDefinition::TYPE_ENERGY : game::WheelRewardDefinition::TYPE_GOLD);
        return first != nullptr ? first->id_def : 0;
    }
    // One weight per reward in list order, so the chosen index leads straight back to the reward.
    std::vector<double> weights;
    for (const game::WheelRewardDefinition& reward : wheel->rewards) weights.push_back(reward.chance);
    const int index = core::MathUtil::randomIndexByWeights(weights);
    if (index < 0 || index >= static_cast<int>(wheel->rewards.size())) return 0;
    return wheel->rewards[index].id_def;
}

void WheelPopup::spin() {
    game::Progress* progress = bag() != nullptr ? bag()->progress() : nullptr;
    if (progress == nullptr) return;
    // The waiting time starts with the turn, not with the payout. The prize is also settled before
    // anything moves; the animation only leads to it.
    progress->setWheel_spin(static_cast<int>(serverNow() + WHEEL_SPIN_DELAY));
    m_chosenId = chooseReward();
    m_spinning = true;
    m_ready = false;

    // Reward 8 is the top sector (index -1): five full turns and no more.
    const double end = m_wheelSystem != nullptr ? m_wheelSystem->rewardRad(8 - m_chosenId - 1, FULL_TURNS_DEG)
                                                : degToRad(FULL_TURNS_DEG);
    base::Ref<core::QMActuator> turn = core::QMActuator::create(
        m_rotating.get(), ROTATION_S,
        {base::prop(&core::iDisplayObject::rotation, &core::iDisplayObject::setRotation, end)});
    if (core::QMActuator* tween = turn.live()) {
        tween->ease(base::ease::expoOut).onComplete(this, &WheelPopup::onBtnRotateWheelComplete);
    }

    m_pointer.start();
    // The speed falls from 1 to 0 over the same time and curve as the turn, so the pointer calms
    // down together with the ring. Each update of this tween moves the pointer through
    // rotateArrow().
    m_arrowSpeed = 1;
    base::Ref<core::QMActuator> slow = core::QMActuator::create(
        this, ROTATION_S, {base::prop(&WheelPopup::arrowSpeed, &WheelPopup::setArrowSpeed, 0)});
    if (core::QMActuator* tween = slow.live())
        tween->ease(base::ease::expoOut).onUpdate(this, &WheelPopup::rotateArrow);
}

void WheelPopup::rotateArrow() {
    if (m_arrowPivot) m_arrowPivot->setRotation(degToRad(m_pointer.step(m_arrowSpeed)));
}

void WheelPopup::onBtnRotateWheelComplete() {
    // The turn is over but m_ready stays false. Until the ring has faded and is hidden, its
    // visibility keeps onUpdate() from touching the wheel.
    m_spinning = false;
    const game::WheelDefinition* wheel = wheelOf(bag());
    const game::WheelRewardDefinition* reward = wheel != nullptr ? wheel->getRewardByID(m_chosenId) : nullptr;
    const std::optional<Prize> prize = reward != nullptr ? prizeOf(*reward) : std::nullopt;
    if (!prize) {
        core::Debug::warning("Unknown wheel reward type", reward != nullptr ? reward->value_type : std::string());
        return;
    }
    // The whole prize is reported once, before any of it is credited.
    game::Progress& progress = *bag()->progress();
    using Reward = game::WheelRewardDefinition;
    if (reward->value_type == Reward::TYPE_POWERUP) {
        progress.powerUps().sendStats(prize->powerUpId, prize->amount, core::ReasonStat("wheel_spin_powerup"));
    } else if (reward->value_type == Reward::TYPE_GOLD) {
        progress.resources().sendResourceStats(prize->id, prize->amount, core::ReasonStat("wheel_spin_gold"));
    } else {
        progress.resources().sendResourceStats(prize->id, prize->amount,
                                               core::ReasonStat("wheel_spin_resource", wheel->id_def()));
    }

    std::vector<RewardEntry> pieces;
    // A negative amount must not reach the conversion to size_t, where it would become a huge
    // number.
    pieces.reserve(static_cast<std::size_t>(std::max(0, prize->amount)));
    // An amount of 3 becomes three pieces of 1, each flying by itself. A full refill with nothing
    // missing makes no pieces.
    for (int i = 0; i < prize->amount; ++i) pieces.push_back({prize->id, 1, 0, prize->powerUpId});
    const double centreX = m_width / 2.0, centreY = m_height / 2.0 + PANEL_DROP;
    const double aboveY = centreY - PRIZE_HOME_ABOVE * fitScale();
    // An icon's position is relative to its group, so the two are added: a group at (300, 20) with
    // its icon at (-15, 5) gives (285, 25). A counter that was not built is replaced by a point
    // above the panel's centre.
    const auto counter = [centreX, aboveY](const Counter& p_counter) {
        if (!p_counter.group) return std::pair{centreX, aboveY};
        const double iconX = p_counter.icon != nullptr ? p_counter.icon->x() : 0;
        const double iconY = p_counter.icon != nullptr ? p_counter.icon->y() : 0;
        return std::pair{p_counter.group->x() + iconX, p_counter.group->y() + iconY};
    };
    const auto [gemsX, gemsY] = counter(gems());
    const auto [energyX, energyY] = counter(energy());
    const BurstTargets targets{gemsX, gemsY, energyX, energyY, centreX, aboveY, centreX, aboveY};
    const double stagger =
        RewardBurst::flyResources(false, centreX, centreY, pieces, std::nullopt, bag(), m_topContainer.get(), targets);

    // Sets the clock's text and place while it is still hidden, so it fades in with the right
    // time.
    refreshTime();
    base::Ref<core::QMActuator> fade = core::QMActuator::create(
        m_rotating.get(), FADE_OUT_S, {base::prop(&core::iDisplayObject::alpha, &core::iDisplayObject::setAlpha, 0.0)});
    if (core::QMActuator* tween = fade.live()) {
        // Both fades wait for the delay that the flight returned, and the clock's waits
        // TIME_FADE_DELAY_S longer.
        tween->delay(stagger).ease(base::ease::expoIn).onComplete(this, &WheelPopup::onWheelFadedOut);
    }
    // The countdown fades in over the fading wheel.
    m_time->setVisible(true);
    m_time->setAlpha(0);
    base::Ref<core::QMActuator> timeIn = core::QMActuator::create(
        m_time.get(), TIME_FADE_S, {base::prop(&core::Label::alpha, &core::Label::setAlpha, 1.0)});
    if (core::QMActuator* tween = timeIn.live()) tween->delay(stagger + TIME_FADE_DELAY_S).ease(base::ease::expoIn);
}

// The popup may have been opened again during the fade with the waiting time over; hiding the
// wheel then would undo showWheel().
void WheelPopup::onWheelFadedOut() {
    if (!m_ready) hideWheel();
}

void WheelPopup::showWheel() {
    m_ready = true;
    m_rotating->setRotation(0);
    // A spin fades the sectors out; the ready wheel shows them whole again.
    m_rotating->setAlpha(1);
    m_rotating->setVisible(true);
    m_arrowPivot->setVisible(true);
    m_arrowPivot->setRotation(0);
    m_spinButton->setVisible(true);
    m_spinButton->setEnabled(true);
    m_time->setVisible(false);
    setDoctorText(core::LocalizationSystem::trans("main550"));
}

// The waiting look. The ring's invisibility is also a signal: onUpdate() runs the countdown only
// while m_rotating is hidden.
void WheelPopup::hideWheel() {
    m_ready = false;
    m_rotating->setVisible(false);
    m_arrowPivot->setVisible(false);
    m_spinButton->setVisible(false);
    m_spinButton->setEnabled(false);
    m_time->setVisible(true);
    m_time->setAlpha(1);
    refreshTime();
}

void WheelPopup::refreshTime() {
    const int left = remaining();
    m_time->setText(core::SystemUtil::convertTimeWithDays(left));
    // The width changes with the digits, so the clock is centred again after each text.
    m_time->setPosition(-m_time->width() / 2.0, -m_time->height() / 2.0);
    // The doctor is given whole minutes, rounded down: 3599 seconds read as 59, and the last
    // minute as 0.
    setDoctorText(core::LocalizationSystem::trans("main395", {std::to_string(left / 60)}));
}

void WheelPopup::setDoctorText(const std::string& p_text) {
    // The countdown calls this on each refresh, while its minutes change far less often; an
    // unchanged text leaves the bubble alone.
    if (p_text == m_doctorText) return;
    m_doctorText = p_text;
    if (m_doctor != nullptr) m_doctor->setBubbleText(p_text);
}

void WheelPopup::onUpdate(int p_milliseconds) {
    Popup::onUpdate(p_milliseconds);
    // The time passed is collected, and the wheel is looked at once per REFRESH_MS. A long frame
    // causes one refresh, not several.
    m_refreshCountdown -= p_milliseconds;
    if (m_refreshCountdown > 0) return;
    m_refreshCountdown = REFRESH_MS;
    // Only the waiting wheel counts down; a turning or paying one waits its end.
    if (m_ready || m_spinning || m_rotating->visible()) return;
    if (remaining() > 0) {
        refreshTime();
    } else {
        // The wait ended while the popup was open, so the wheel becomes ready without being opened
        // again.
        showWheel();
    }
}

void WheelPopup::_destroy() {
    m_time = nullptr;
    // The sectors' groups hang in m_rotating and the pointer in its pivot, so contents are
    // released before their containers.
    for (Sector& sector : m_sectors) sector = Sector{};
    m_top = Sector{};
    m_arrow = nullptr;
    m_arrowPivot = nullptr;
    m_rotating = nullptr;
    m_wheelBack = nullptr;
    Popup::_destroy();
    // The spin button hangs in the wheel and went with the base's children.
    m_wheel = nullptr;
}

}  // namespace gui
