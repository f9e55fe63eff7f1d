/*
 * Turns a list of rewards into flying icons and decides where each lands and whether it credits
 * what it carries. flyResources walks the list, draws a fan point and picks an end point per
 * entry, then hands over to flyResource, which borrows an icon from the bag's shared keeper and
 * launches it. When no icon can be had, the reward goes straight to the player's progress instead.
 * openedRewards prepares such a list from an opened box. No state is kept between calls.
 */
#include "gui/RewardBurst.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/utils/MathUtil.h"
#include "game/definitions/BoxInstance.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResources.h"

namespace gui {

namespace {

// Boxes and power-ups share one end point, since neither has a counter of its own among the
// targets. The results are cut to whole units, like the origin and the fan point.
RewardBurst::Point endPoint(int p_id, const BurstTargets& p_targets, RewardBurst::Point p_origin) {
    auto point = [](double p_x, double p_y) {
        return RewardBurst::Point{static_cast<int>(base::truncate(p_x)), static_cast<int>(base::truncate(p_y))};
    };
    switch (p_id) {
        case game::ProgressResources::ID_GEMS:
            return point(p_targets.gemsX, p_targets.gemsY);
        case game::ProgressResources::ID_ENERGY:
            return point(p_targets.energyX, p_targets.energyY);
        case game::ProgressResources::ID_GOLD:
            return point(p_targets.goldX, p_targets.goldY);
        case FlyingResource::KIND_BOX:
        case FlyingResource::KIND_POWER_UP:
            return point(p_targets.boxX, p_targets.boxY);
        default:
            // Nothing on the bar counts it: the icon comes back to where it rose.
            return p_origin;
    }
}

// What an icon would have credited, for a bag without the shared keeper.
void creditAtOnce(GuiRequirements* p_modules, const RewardEntry& p_entry,
                  const std::optional<core::ReasonStat>& p_reason) {
    // Without a bag or a progress there is no place to credit, so the entry is skipped.
    game::Progress* progress = p_modules != nullptr ? p_modules->progress() : nullptr;
    if (progress == nullptr) return;
    // The kind decides which id field counts: id_box for a box, id_power_up for a power-up, and
    // id_def itself for a plain resource.
    if (p_entry.id_def == FlyingResource::KIND_BOX) {
        progress->resources().addBox(p_entry.id_box, p_entry.cnt, false, p_reason);
    } else if (p_entry.id_def == FlyingResource::KIND_POWER_UP) {
        progress->powerUps().addPowerUp(p_entry.id_power_up, p_entry.cnt, false, p_reason);
    } else {
        progress->resources().addResource(p_entry.id_def, p_entry.cnt, p_reason);
    }
}

}  // namespace

// Screen y grows downwards, so angles between 200 and 340 degrees, whose sine is negative, lie
// above the origin. From (300, 400), 225 degrees and radius 100 give 300 - 70.7 and 400 - 70.7,
// cut to (229, 329).
RewardBurst::Point RewardBurst::fanPoint(double p_originX, double p_originY) {
    const int degrees = core::MathUtil::intervalRandomInt(FAN_MIN_DEGREES, FAN_MAX_DEGREES);
    const int radius = core::MathUtil::intervalRandomInt(FAN_MIN_RADIUS, FAN_MAX_RADIUS);
    const double angle = degrees * std::numbers::pi / 180.0;
    return {static_cast<int>(base::truncate(p_originX + std::cos(angle) * radius)),
            static_cast<int>(base::truncate(p_originY + std::sin(angle) * radius))};
}

double RewardBurst::flyResources(bool p_showCount, double p_actualX, double p_actualY,
                                 const std::vector<RewardEntry>& p_resources,
                                 const std::optional<core::ReasonStat>& p_reason, GuiRequirements* p_modules,
                                 core::iDisplayObject* p_topContainer, const BurstTargets& p_targets, Credit p_credit,
                                 std::vector<FlyingResource*>* p_icons) {
    const Point origin{static_cast<int>(base::truncate(p_actualX)), static_cast<int>(base::truncate(p_actualY))};
    // The delay follows the entry's index: three entries start at 0, 0.05 and 0.10 s, and the
    // method returns 0.15. An entry without an icon still uses up its turn.
    for (std::size_t i = 0; i < p_resources.size(); ++i) {
        const RewardEntry& entry = p_resources[i];
        const Point fan = fanPoint(p_actualX, p_actualY);
        FlyingResource* icon =
            flyResource(p_modules, p_showCount, origin, fan, endPoint(entry.id_def, p_targets, origin), entry,
                        static_cast<double>(i) * STAGGER_S, p_reason, p_topContainer, p_credit);
        // Entries without an icon are left out, so p_icons can end up shorter than p_resources and
        // its indexes need not match.
        if (icon != nullptr && p_icons != nullptr) p_icons->push_back(icon);
    }
    return static_cast<double>(p_resources.size()) * STAGGER_S;
}

FlyingResource* RewardBurst::flyResource(GuiRequirements* p_modules, bool p_showCount, Point p_origin, Point p_fan,
                                         Point p_end, const RewardEntry& p_entry, double p_delay,
                                         const std::optional<core::ReasonStat>& p_reason,
                                         core::iDisplayObject* p_container, Credit p_credit) {
    FlyingResources* keeper = p_modules != nullptr ? p_modules->flyingResources() : nullptr;
    FlyingResource* icon = keeper != nullptr ? keeper->createFlyingResource() : nullptr;
    if (icon == nullptr) {
        // The caller has credited this reward already; going on to creditAtOnce would pay it
        // twice.
        if (p_credit == Credit::Already) return nullptr;
        core::Debug::warning("[Rewa] no flying rewards to show a reward: credited at once");
        creditAtOnce(p_modules, p_entry, p_reason);
        return nullptr;
    }
    icon->init();
    // Set before the launch, so that the icon knows from the start of its flight whether it has to
    // credit.
    icon->add_reward = p_credit == Credit::OnTheWay;
    icon->fly(p_delay, p_showCount, p_origin.x, p_origin.y, p_fan.x, p_fan.y, p_end.x, p_end.y, p_entry.id_def,
              p_entry.cnt, p_reason, p_entry.id_box, p_entry.id_power_up);
    // Without a container the icon is still launched and returned, but not added to a parent here.
    if (p_container != nullptr) p_container->add(icon->container());
    return icon;
}

std::vector<RewardEntry> RewardBurst::openedRewards(game::Progress& p_progress, const game::BoxInstance& p_box) {
    std::vector<RewardEntry> items;
    // Power-ups are read from the box itself, while the piles come from giveRewardsFromBox. Counts
    // of zero or less are dropped, so power-ups {2: 1, 5: 0} yield a single entry, for id 2.
    for (const auto& [powerUpId, count] : p_box.powerUps) {
        if (count > 0) items.push_back({FlyingResource::KIND_POWER_UP, count, 0, powerUpId});
    }
    for (const game::Progress::Pile& pile : p_progress.giveRewardsFromBox(p_box)) {
        // The fields are filled by position, so their order in RewardEntry must stay id_def, cnt,
        // id_box, id_power_up.
        items.push_back({pile.id_def, pile.cnt, pile.id_box, 0});
    }
    return items;
}

}  // namespace gui
