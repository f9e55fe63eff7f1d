// A clip that plays once and then goes: the die clip of a released item and
// the hit effects of obstacles and walls. It outlives whoever started it and
// is released on the frame after its animation ends, never inside its own end
// callback.
#pragma once

#include <functional>

#include "base/Object.h"
#include "core/render/iPuppet.h"

namespace game {

class GridEffectClip {
public:
    // Takes the clip over; p_onEnd (may be empty) runs when its animation ends.
    static void releaseAtEnd(base::Owned<core::iPuppet> p_clip, std::function<void()> p_onEnd = nullptr);

    // Seconds between the end of the animation and the clip's release.
    static constexpr double RELEASE_DELAY_S = 0.001;
};

}  // namespace game
