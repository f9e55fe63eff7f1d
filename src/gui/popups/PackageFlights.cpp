/*
 * Turns package rewards into flying pieces in two steps: cut splits the amounts, and fly hands the
 * pieces to the shared reward burst and adds the stars. The piece size grows with the amount,
 * which limits the number of icons.
 */
#include "gui/popups/PackageFlights.h"

#include "base/Numbers.h"
#include "core/render/CoreScreen.h"
#include "gui/FlyingResource.h"
#include "gui/RewardBurst.h"
#include "gui/effects/ExplosionEffect.h"

namespace gui {

namespace {
constexpr int GOLD = 3;

struct PieceBand {
    int upTo;
    int gold;
    int other;
};
constexpr PieceBand BANDS[] = {{20, 5, 5}, {50, 8, 8}, {600, 9, 99}, {4500, 9, 199}};
constexpr PieceBand ABOVE{0, 9, 399};
}  // namespace

int PackageFlights::pieceSize(int p_resourceId, int p_count) {
    // The first matching band wins, so the table must stay in ascending order. For 47 gold the
    // second band gives 8.
    for (const PieceBand& band : BANDS) {
        if (p_count <= band.upTo) return p_resourceId == GOLD ? band.gold : band.other;
    }
    return p_resourceId == GOLD ? ABOVE.gold : ABOVE.other;
}

std::vector<PackageFlights::Piece> PackageFlights::cut(
    const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards) {
    std::vector<Piece> pieces;
    for (const auto& reward : p_rewards) {
        if (reward.cnt <= 0) continue;
        if (reward.type != game::PaymentPackageDefinition::REWARD_TYPE_RESOURCE) {
            // Power-ups fly singly, with the power-up's id in the third field.
            for (int i = 0; i < reward.cnt; ++i) pieces.push_back({FlyingResource::KIND_POWER_UP, 1, reward.id_reward});
            continue;
        }
        const int size = pieceSize(reward.id_reward, reward.cnt);
        // The pieces add up exactly to the reward: 47 gold gives five pieces of 8 and one of 7,
        // and 130 of another resource gives 99 and 31.
        for (int i = 0; i < reward.cnt / size; ++i) pieces.push_back({reward.id_reward, size, 0});
        if (reward.cnt % size != 0) pieces.push_back({reward.id_reward, reward.cnt % size, 0});
    }
    return pieces;
}

double PackageFlights::fly(GuiRequirements* p_modules, core::iDisplayObject* p_layer, Point p_start,
                           const std::vector<Piece>& p_pieces, const Targets& p_targets, bool p_showCount) {
    if (p_modules == nullptr) return 0;
    std::vector<RewardEntry> entries;
    entries.reserve(p_pieces.size());
    for (const Piece& piece : p_pieces) entries.push_back({piece.id, piece.cnt, 0, piece.powerUp});
    BurstTargets targets;
    // Energy shares the gems' target, as Targets has no point for it.
    targets.gemsX = targets.energyX = p_targets.gems.x;
    targets.gemsY = targets.energyY = p_targets.gems.y;
    targets.goldX = p_targets.gold.x;
    targets.goldY = p_targets.gold.y;
    targets.boxX = p_targets.powerUps.x;
    targets.boxY = p_targets.powerUps.y;
    // The shop has reported the purchase already: the icons credit without a second report.
    const double stagger = RewardBurst::flyResources(p_showCount, p_start.x, p_start.y, entries, std::nullopt,
                                                     p_modules, p_layer, targets);
    if (ExplosionEffect* stars = p_modules->explosionEffect()) {
        // The stars' layer is not scaled with the interface.
        const double guiScale = p_modules->screen() != nullptr ? p_modules->screen()->guiScale() : 1;
        // With a guiScale of 1.5, a start at x 300 becomes 200.
        stars->burst(base::truncate(p_start.x / guiScale), base::truncate(p_start.y / guiScale));
    }
    return stagger;
}

}  // namespace gui
