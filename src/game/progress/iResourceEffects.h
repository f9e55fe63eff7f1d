// The pictures that the resources part asks for but cannot draw itself: a box
// picked up on the board rising and fading, a reward's icon and count drifting
// away, and the plain growing sprite of a resource tween. The GUI implements it
// over the render system; without one nothing is shown and nothing changes.
#pragma once

#include <memory>
#include <string>

#include "base/Object.h"

namespace core {
class iDisplayObject;
}

namespace game {

class BoxDefinition;
class RewardDefinition;

// A sprite the resource tween grows and fades.
class iTweenSprite {
public:
    virtual ~iTweenSprite() = default;
    virtual double scale() const = 0;
    virtual void setScale(double p_scale) = 0;
    virtual double alpha() const = 0;
    virtual void setAlpha(double p_alpha) = 0;
};

class iResourceEffects {
public:
    virtual ~iResourceEffects() = default;
    // The box's picture at (x, y) of the container: up 60 and 20 sideways (away
    // from the right edge), to 1.5 times its size and 0.3 alpha in 0.5 s, then gone.
    virtual void showCollectedBox(core::iDisplayObject& p_container, const BoxDefinition& p_box, double p_x,
                                  double p_y) = 0;
    // The reward's picture and the count beside it, moved by the offset in 0.5 s, then gone.
    virtual void showRewardCount(core::iDisplayObject& p_container, const RewardDefinition& p_reward, int p_count,
                                 double p_x, double p_y, double p_offsetX, double p_offsetY) = 0;
    // A sprite of the file at (x, y) of the container at the given scale;
    // nothing without a container or where nothing draws.
    virtual std::unique_ptr<iTweenSprite> createTweenSprite(core::iDisplayObject* p_container,
                                                            const std::string& p_file, double p_x, double p_y,
                                                            double p_scale) = 0;
};

}  // namespace game
