// The one shared show of rewards picked up during a level: a reward tile
// collected on the board, each gem of the end-of-level move rewards. The icon
// rises and drifts with its count and a sparkle trail, and fades; it credits
// nothing, its callers credit the reward themselves.
//
// It also keeps every FlyingResource in flight, so that a flight outlives the
// screen that started it and is let go once it is home, and it draws the
// pick-up pictures of the player's resources: a box collected on the board and
// the count of a gift's reward.
#pragma once

#include <cstddef>
#include <vector>

#include "base/Object.h"
#include "core/gui/components/Label.h"
#include "core/render/iSprite.h"
#include "game/iFlyingResources.h"
#include "game/progress/iResourceEffects.h"
#include "gui/FlyingResource.h"
#include "gui/QMGuiElement.h"
#include "gui/effects/RewardStarsEffect.h"

namespace gui {

class FlyingResources : public QMGuiElement, public game::iFlyingResources, public game::iResourceEffects {
public:
    static constexpr double RISE_S = 0.5;
    static constexpr int RISE = 60;   // px
    static constexpr int DRIFT = 20;  // px, leftward right of DRIFT_LEFT_FROM
    static constexpr int DRIFT_LEFT_FROM = 240;
    static constexpr int COUNT_GAP = 5;
    static constexpr double COUNT_FONT_SIZE = 0.8;
    static constexpr double FADED = 0.3;
    static constexpr double GROWN = 1.5;
    static constexpr double REWARD_COUNT_FONT_SIZE = 0.75;
    static constexpr int REWARD_COUNT_GAP = 20;  // px right of the reward's icon

    explicit FlyingResources(GuiRequirements* p_modules);

    // After p_delay seconds on the tween clock: the reward's icon and count at
    // (p_x, p_y) in p_container, rising for half a second.
    void flyTweenResource(int p_resourceId, int p_count, core::iDisplayObject* p_container, double p_x, double p_y,
                          double p_delay = 0) override;

    void showCollectedBox(core::iDisplayObject& p_container, const game::BoxDefinition& p_box, double p_x,
                          double p_y) override;
    void showRewardCount(core::iDisplayObject& p_container, const game::RewardDefinition& p_reward, int p_count,
                         double p_x, double p_y, double p_offsetX, double p_offsetY) override;
    std::unique_ptr<game::iTweenSprite> createTweenSprite(core::iDisplayObject* p_container, const std::string& p_file,
                                                          double p_x, double p_y, double p_scale) override;

    // A new reward flight, kept here until it is home (or this is destroyed).
    FlyingResource* createFlyingResource();
    // The flights shown in p_layer step out of it: its owner is about to let
    // it go, and they fly on unseen and are credited all the same.
    void leave(core::iDisplayObject& p_layer);
    std::size_t numFlights() const;
    // Icons, counts and trails showing now.
    std::size_t numShown() const { return m_shown.size(); }

protected:
    void _destroy() override;

private:
    struct Pending {
        int resourceId = 0;
        int count = 0;
        base::Ref<core::iDisplayObject> container;
        double x = 0, y = 0;
    };
    void show(const Pending& p_pending);
    bool canShow() const;
    // A sprite of the file at (x, y) of the container at the given scale.
    base::Owned<core::iSprite> makeSprite(const std::string& p_file, core::iDisplayObject& p_container, double p_x,
                                          double p_y, double p_scale) const;
    void release(const base::Object* p_object);
    void riseAndFade(core::iDisplayObject& p_picture, double p_x, double p_y, double p_scale);
    void onTick(int p_milliseconds);

    std::vector<base::Owned<FlyingResource>> m_flights;
    std::vector<base::Owned<base::Object>> m_shown;
};

}  // namespace gui
