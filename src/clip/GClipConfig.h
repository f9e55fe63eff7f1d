// Process-wide switches of the clip runtime: screen axes, time stepping and the
// developer overlays.
#pragma once

#include "base/ProcessState.h"

namespace clip {

struct ClipBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct GClipConfig {
    // The screen's y axis points down: root bones' y is negated and every bone
    // matrix mirrors y.
    static inline bool yDown = true;
    // Advance by the elapsed time given; otherwise by a fixed 20 ms per update.
    static inline bool useExactTime = false;
    static inline bool debugPivots = false;
    static inline bool visibleBounds = false;
    static inline bool visibleAdditionPivots = false;
    static inline ClipBounds defaultBoundsRect{};

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"clip::GClipConfig", [] {
                                                                    yDown = true;
                                                                    useExactTime = false;
                                                                    debugPivots = visibleBounds =
                                                                        visibleAdditionPivots = false;
                                                                    defaultBoundsRect = {};
                                                                }};
};

}  // namespace clip
