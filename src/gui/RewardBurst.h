// The burst in which rewards reach the player: the icons pop out of one point
// on a random fan above it, one after another, and each flies on to its
// counter in the resource bar (or to the point for boxes and power-ups),
// crediting its reward on the way. Opened kits, the daily reward and the
// shops' rewards all arrive this way.
#pragma once

#include <optional>
#include <vector>

#include "core/render/iDisplayObject.h"
#include "core/server/stats/ReasonStat.h"
#include "gui/FlyingResource.h"
#include "gui/GuiRequirements.h"

namespace game {
class Progress;
class BoxInstance;
}  // namespace game

namespace gui {

// One icon of a burst: a resource id (0 a box, 9 a power-up) and the amount it
// carries and credits.
struct RewardEntry {
    int id_def = 0;
    int cnt = 0;
    int id_box = 0;
    int id_power_up = 0;
};

// Where the icons of each kind end, in the burst container's units.
struct BurstTargets {
    double gemsX = 0, gemsY = 0;
    double energyX = 0, energyY = 0;
    double goldX = 0, goldY = 0;
    double boxX = 0, boxY = 0;
};

class RewardBurst {
public:
    static constexpr double STAGGER_S = 0.05;
    static constexpr int FAN_MIN_DEGREES = 200;
    static constexpr int FAN_MAX_DEGREES = 340;
    static constexpr int FAN_MIN_RADIUS = 90;
    static constexpr int FAN_MAX_RADIUS = 160;

    // Whether the icons credit what they carry on their way, or only show the
    // way home of a reward that its caller credited already, in the same frame
    // as whatever the reward pays for, so that a kill while they fly loses nothing.
    enum class Credit { OnTheWay, Already };

    // Flies every entry from the origin into p_topContainer and returns the
    // entries times the stagger, in seconds: the last icon credits 0.2 s and
    // is gone 0.45 s after that time. p_icons, when given, receives the icons
    // that fly (an entry without a picture has none).
    static double flyResources(bool p_showCount, double p_actualX, double p_actualY,
                               const std::vector<RewardEntry>& p_resources,
                               const std::optional<core::ReasonStat>& p_reason, GuiRequirements* p_modules,
                               core::iDisplayObject* p_topContainer, const BurstTargets& p_targets,
                               Credit p_credit = Credit::OnTheWay, std::vector<FlyingResource*>* p_icons = nullptr);

    // A point of the fan above the origin, in whole units.
    struct Point {
        int x = 0;
        int y = 0;
    };
    static Point fanPoint(double p_originX, double p_originY);

    // Reports the opened box's rewards once and lists them as flying icons
    // that credit themselves: its power-ups first, in id order, then its piles.
    static std::vector<RewardEntry> openedRewards(game::Progress& p_progress, const game::BoxInstance& p_box);

    // Launches one icon, kept by the shared flying rewards so that it outlives
    // the caller's screen; none when the bag has no keeper, and then the
    // reward is credited at once (unless it was already) so that nothing is lost.
    static FlyingResource* flyResource(GuiRequirements* p_modules, bool p_showCount, Point p_origin, Point p_fan,
                                       Point p_end, const RewardEntry& p_entry, double p_delay,
                                       const std::optional<core::ReasonStat>& p_reason,
                                       core::iDisplayObject* p_container, Credit p_credit = Credit::OnTheWay);
};

}  // namespace gui
