/*
 * Turns a list of prizes into flights, one per piece, each with its own delay, random turning
 * point and destination. The amount, the ids and the reason are handed to the flight, so this code
 * does not credit a piece that flies. Only a piece that cannot fly is credited here, through
 * creditNow.
 */
#include "gui/PrizeBurst.h"

#include <cmath>
#include <numbers>

#include "base/Numbers.h"
#include "core/render/iDisplayObject.h"
#include "core/utils/MathUtil.h"
#include "game/progress/Progress.h"
#include "gui/FlyingResource.h"
#include "gui/FlyingResources.h"
#include "gui/GuiRequirements.h"

namespace gui {

namespace {

// Boxes and power-ups both take the default branch and fly to the boxes point.
PrizeBurst::Point home(const PrizeBurst::Piece& p_piece, const PrizeBurst::Targets& p_targets) {
    switch (p_piece.id) {
        case 1:
            return p_targets.energy;
        case 2:
            return p_targets.gems;
        case 3:
            return p_targets.gold;
        default:
            return p_targets.boxes;
    }
}

// Boxes and power-ups are told apart by their own ids, so cnt goes with boxId or powerUpId; for
// other pieces the piece's id is itself the resource.
void creditNow(game::Progress& p_progress, const PrizeBurst::Piece& p_piece,
               const std::optional<core::ReasonStat>& p_reason) {
    if (p_piece.id == FlyingResource::KIND_BOX) {
        p_progress.resources().addBox(p_piece.boxId, p_piece.cnt, false, p_reason);
    } else if (p_piece.id == FlyingResource::KIND_POWER_UP) {
        p_progress.powerUps().addPowerUp(p_piece.powerUpId, p_piece.cnt, false, p_reason);
    } else {
        p_progress.resources().addResource(p_piece.id, p_piece.cnt, p_reason);
    }
}

}  // namespace

double PrizeBurst::fly(GuiRequirements& p_modules, core::iDisplayObject* p_container, bool p_showCount, double p_x,
                       double p_y, const std::vector<Piece>& p_pieces, const std::optional<core::ReasonStat>& p_reason,
                       const Targets& p_targets) {
    FlyingResources* flights = p_modules.flyingResources();
    for (std::size_t i = 0; i < p_pieces.size(); ++i) {
        const Piece& piece = p_pieces[i];
        FlyingResource* reward = flights != nullptr ? flights->createFlyingResource() : nullptr;
        // Checked for each piece, so one piece without a flight is credited while the others still
        // fly. Either path must handle the piece exactly once, or the player would lose it or get
        // it twice.
        if (reward == nullptr || p_container == nullptr) {
            // Nothing draws the flight: the reward must still reach the player.
            if (p_modules.progress() != nullptr) creditNow(*p_modules.progress(), piece, p_reason);
            continue;
        }
        // With y growing downwards, the sine of 200 to 340 degrees is negative, so a piece pops
        // out upwards: 270 is straight up, lower angles lean left and higher ones right.
        const double angle = core::MathUtil::intervalRandomInt(ANGLE_MIN, ANGLE_MAX) * std::numbers::pi / 180;
        const double distance = core::MathUtil::intervalRandomInt(DISTANCE_MIN, DISTANCE_MAX);
        const Point end = home(piece, p_targets);
        reward->init();
        // The start, the turning point and the end are all cut to whole numbers. The delay grows
        // with the index, so the third piece starts after 0.1 s.
        reward->fly(STAGGER_S * static_cast<double>(i), p_showCount, base::truncate(p_x), base::truncate(p_y),
                    base::truncate(p_x + std::cos(angle) * distance), base::truncate(p_y + std::sin(angle) * distance),
                    base::truncate(end.x), base::truncate(end.y), piece.id, piece.cnt, p_reason, piece.boxId,
                    piece.powerUpId);
        p_container->add(reward->container());
    }
    // Three pieces answer 0.15, one step after the last start. The flight time is not included,
    // and pieces credited at once count too.
    return STAGGER_S * static_cast<double>(p_pieces.size());
}

}  // namespace gui
