// The animation a clip plays now, with its clock. The clock is never wrapped:
// timelines loop on their own spans.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "clip/Animation.h"

namespace clip {

struct TrackEntry {
    std::shared_ptr<Animation> animation;
    bool loop = false;
    double time = 0;
    double lastTime = -1;  // the time last applied; -1 before the first
    double endTime = 0;
    double timeScale = 1;
    // Called just before the state's listeners of the same report.
    std::function<void(int)> onStart;
    std::function<void(int)> onEnd;
    std::function<void(int, int)> onComplete;

    std::string toString() const { return animation ? animation->name() : "<none>"; }
};

}  // namespace clip
