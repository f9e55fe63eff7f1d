// The windows the guide's pictures are looked at on: the desktop window, a
// narrow phone, a short phone and a tablet, one test of a parameterised suite
// for each.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>

#include "support/StageBounds.h"

namespace guitest {

struct GuideWindow {
    int width;
    int height;
};

inline auto guideWindows() {
    return ::testing::Values(GuideWindow{459, 814}, GuideWindow{360, 800}, GuideWindow{360, 640},
                             GuideWindow{768, 1024});
}

inline std::string guideWindowName(const ::testing::TestParamInfo<GuideWindow>& p_info) {
    return fmt::format("{}x{}", p_info.param.width, p_info.param.height);
}

// A box of the stage as a failure message shows it.
inline std::string boxText(const support::StageRect& p_box) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", p_box.left, p_box.top, p_box.right, p_box.bottom);
}

}  // namespace guitest
