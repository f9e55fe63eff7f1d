#include "gui/popups/PackageFlights.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "base/Random.h"
#include "core/render/CoreScreen.h"
#include "game/progress/Progress.h"
#include "game/progress/ProgressPowerUps.h"
#include "game/progress/ProgressResources.h"
#include "gui/FlyingResource.h"
#include "gui/FlyingResources.h"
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
            for (int i = 0; i < reward.cnt; ++i) pieces.push_back({FlyingResource::KIND_POWER_UP, 1, reward.id_reward});
            continue;
        }
        const int size = pieceSize(reward.id_reward, reward.cnt);
        for (int i = 0; i < reward.cnt / size; ++i) pieces.push_back({reward.id_reward, size, 0});
        if (reward.cnt % size != 0) pieces.push_back({reward.id_reward, reward.cnt % size, 0});
    }
    return pieces;
}

double PackageFlights::fly(GuiRequirements* p_modules, core::iDisplayObject* p_layer, Point p_start,
                           const std::vector<Piece>& p_pieces, const Targets& p_targets, bool p_showCount) {
    if (p_modules == nullptr) return 0;
    FlyingResources* keeper = p_modules->flyingResources();
    for (std::size_t i = 0; i < p_pieces.size(); ++i) {
        const Piece& piece = p_pieces[i];
        if (keeper == nullptr || p_layer == nullptr) {
            // Nothing can show the flight: the reward still reaches the player.
            if (game::Progress* progress = p_modules->progress()) {
                if (piece.id == FlyingResource::KIND_POWER_UP) {
                    progress->powerUps().addPowerUp(piece.powerUp, piece.cnt, false, std::nullopt);
                } else {
                    progress->resources().addResource(piece.id, piece.cnt, std::nullopt);
                }
            }
            continue;
        }
        const double degrees = base::Random::shared().range(FAN_MIN_DEGREES, FAN_MAX_DEGREES);
        const double radius = base::Random::shared().range(FAN_MIN_RADIUS, FAN_MAX_RADIUS);
        const double radians = degrees * std::numbers::pi / 180;
        const Point fan{p_start.x + std::cos(radians) * radius, p_start.y + std::sin(radians) * radius};
        const Point end = piece.id == FlyingResource::KIND_POWER_UP ? p_targets.powerUps
                          : piece.id == GOLD                        ? p_targets.gold
                                                                    : p_targets.gems;
        FlyingResource* flight = keeper->createFlyingResource();
        flight->init();
        flight->fly(STAGGER_S * static_cast<double>(i), p_showCount, base::truncate(p_start.x),
                    base::truncate(p_start.y), base::truncate(fan.x), base::truncate(fan.y), base::truncate(end.x),
                    base::truncate(end.y), piece.id, piece.cnt, std::nullopt, 0, piece.powerUp);
        p_layer->add(flight->container());
    }
    if (ExplosionEffect* stars = p_modules->explosionEffect()) {
        // The stars' layer is not scaled with the interface.
        const double guiScale = p_modules->screen() != nullptr ? p_modules->screen()->guiScale() : 1;
        stars->burst(base::truncate(p_start.x / guiScale), base::truncate(p_start.y / guiScale));
    }
    return STAGGER_S * static_cast<double>(p_pieces.size());
}

}  // namespace gui
