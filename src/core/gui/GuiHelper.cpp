/*
 * Keeps the held keys in a static map that the key handlers write and onUpdate polls, so movement
 * follows ticks and not key events. Step changes happen on key release, and scale and offsets
 * affect only the printed coordinates.
 */
#include "core/gui/GuiHelper.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/utils/MathUtil.h"
#include "runtime/Device.h"

namespace core {

void GuiHelper::reset() {
    element.reset();
    step = 1;
    scale = 1;
    offsetX = offsetY = 0;
    m_timeToNextUpdate = 0;
    m_keys.clear();
}

void GuiHelper::onKeyDown(unsigned p_code) { m_keys[p_code] = true; }

void GuiHelper::onKeyUp(unsigned p_code) {
    m_keys[p_code] = false;
    if (p_code == runtime::keys::PAGE_UP) {
        // Rounding up keeps the step from reaching 0 when halved: 5 becomes 3, then 2, then 1, and
        // stays at 1.
        step = MathUtil::ceil(step * 2.0);
        Debug::trace("step: " + std::to_string(step));
    } else if (p_code == runtime::keys::PAGE_DOWN) {
        step = MathUtil::ceil(step / 2.0);
        Debug::trace("step: " + std::to_string(step));
    }
}

// Reads element unchecked, so the caller must have made sure that one is set.
void GuiHelper::printPosition() {
    Debug::trace(std::to_string(base::truncate((element->x() + offsetX) * scale)) + " " +
                 std::to_string(base::truncate((element->y() + offsetY) * scale)));
}

void GuiHelper::onUpdate(int p_milliseconds) {
    m_timeToNextUpdate -= p_milliseconds;
    if (m_timeToNextUpdate > 0) return;
    // Restarts from the full interval without carrying over the excess: with 16 ms ticks a move
    // comes every 7th tick, at 112 ms.
    m_timeToNextUpdate = REPEAT_MS;
    if (!element) return;
    const auto held = [](unsigned p_code) {
        const auto it = m_keys.find(p_code);
        return it != m_keys.end() && it->second;
    };
    struct Move {
        unsigned code;
        bool vertical;
        int sign;
    };
    constexpr Move MOVES[] = {{runtime::keys::DOWN, true, 1},
                              {runtime::keys::UP, true, -1},
                              {runtime::keys::RIGHT, false, 1},
                              {runtime::keys::LEFT, false, -1}};
    // Each held key acts on its own, so down with right moves diagonally and opposite keys cancel
    // out.
    for (const Move& move : MOVES) {
        if (!held(move.code)) continue;
        if (move.vertical) {
            element->setY(element->y() + move.sign * step);
        } else {
            element->setX(element->x() + move.sign * step);
        }
        printPosition();
    }
}

}  // namespace core
