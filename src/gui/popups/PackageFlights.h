// How a bought package reaches the player: its rewards are cut into pieces,
// each piece bursts out of the package's tile on a fan above it and flies on to
// its counter (power-ups to a point above the panel), crediting itself as it
// goes, with a star burst where they start. The pieces are kept by the shared
// flying rewards, so they still credit when the shop closes under them.
#pragma once

#include <vector>

#include "core/render/iDisplayObject.h"
#include "game/definitions/PaymentPackageDefinition.h"
#include "gui/GuiRequirements.h"

namespace gui {

class PackageFlights {
public:
    static constexpr int POWER_UP_RISE = 200;

    // One flying icon: a resource id (9 a power-up), the amount it credits and
    // the power-up's id.
    struct Piece {
        int id = 0;
        int cnt = 0;
        int powerUp = 0;
        bool operator==(const Piece&) const = default;
    };
    struct Point {
        double x = 0;
        double y = 0;
    };
    // Where each kind lands, in the flight layer's units.
    struct Targets {
        Point gems;
        Point gold;
        Point powerUps;
    };

    // The size of one piece of a resource for a reward of that count.
    static int pieceSize(int p_resourceId, int p_count);
    // Every reward cut into pieces, full ones first, in the rewards' order.
    static std::vector<Piece> cut(const std::vector<game::PaymentPackageDefinition::Reward>& p_rewards);
    // Launches the pieces into the layer and plays the star burst at the start;
    // returns the stagger of the whole burst in seconds.
    static double fly(GuiRequirements* p_modules, core::iDisplayObject* p_layer, Point p_start,
                      const std::vector<Piece>& p_pieces, const Targets& p_targets, bool p_showCount = false);
};

}  // namespace gui
