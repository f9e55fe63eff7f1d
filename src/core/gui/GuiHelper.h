// A layout aid of non-production builds: the arrow keys move the element the
// developer picked on the map by `step` units every 100 ms of ticks, page up and
// down double and halve the step, and each move prints the coordinates.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "base/ProcessState.h"

namespace core {

class GuiHelper {
public:
    static constexpr int REPEAT_MS = 100;

    // Anything with a numeric x and y.
    struct Element {
        std::function<double()> x;
        std::function<void(double)> setX;
        std::function<double()> y;
        std::function<void(double)> setY;
    };

    static void onKeyDown(unsigned p_code);
    static void onKeyUp(unsigned p_code);
    static void onUpdate(int p_milliseconds);
    static void reset();

    static inline std::optional<Element> element;
    static inline int step = 1;
    static inline double scale = 1;
    static inline int offsetX = 0;
    static inline int offsetY = 0;

private:
    static void printPosition();
    static inline int m_timeToNextUpdate = 0;
    static inline std::map<unsigned, bool> m_keys;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::GuiHelper", &reset};
};

}  // namespace core
