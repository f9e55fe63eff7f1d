// A resource picture that grows to twice its size and then fades out, one step
// per tick.
#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"
#include "game/progress/iResourceEffects.h"

namespace game {

class ResourceTween {
public:
    static constexpr double GROWTH_PER_TICK = 0.08;
    static constexpr double FADE_PER_TICK = 0.05;
    static constexpr double GROWN_FACTOR = 2;

    // p_baseScale is the screen's asset scale times the picture's own.
    void initialize(iResourceEffects& p_effects, core::iDisplayObject& p_container, double p_x, double p_y,
                    const std::string& p_file, double p_baseScale);
    void onTick();
    void destroy();
    bool completed() const { return m_completed; }

    base::Signal<ResourceTween*> signalOnCompleted;

private:
    std::unique_ptr<iTweenSprite> m_sprite;
    double m_baseScale = 1;
    bool m_completed = false;
};

}  // namespace game
