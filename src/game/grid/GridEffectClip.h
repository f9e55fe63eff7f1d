// The clips of one board that play once and then go: the die clip of a
// released item and the hit effects of obstacles and walls. A clip outlives
// whoever started it and is released on the frame after its animation ends,
// never inside its own end callback; one that never ends goes with its board.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/Object.h"
#include "core/render/iPuppet.h"

namespace game {

struct GridServices;

class GridEffectClip : public base::Object {
public:
    // Seconds between the end of the animation and the clip's release.
    static constexpr double RELEASE_DELAY_S = 0.001;

    // Hands the clip to the board of p_services; p_onEnd (may be empty) runs
    // when its animation ends. Without a board to hold it the clip is let go
    // at once and p_onEnd runs at once, so nobody waits for an end that
    // cannot come.
    static void releaseAtEnd(const GridServices& p_services, base::Owned<core::iPuppet> p_clip,
                             std::function<void()> p_onEnd = nullptr);
    // The same with the holder named directly (the level's units have one of
    // their own, as they outlive no board).
    static void releaseAtEnd(GridEffectClip* p_holder, base::Owned<core::iPuppet> p_clip,
                             std::function<void()> p_onEnd = nullptr);

    void hold(base::Owned<core::iPuppet> p_clip, std::function<void()> p_onEnd);
    std::size_t pending() const { return m_pending.size(); }

protected:
    void _destroy() override;

private:
    using Holder = std::shared_ptr<base::Owned<core::iPuppet>>;
    void letGo(const Holder& p_holder);

    // Held here rather than by their own end callbacks, which would make each
    // clip own itself and never go if it never ends.
    std::vector<Holder> m_pending;
};

}  // namespace game
