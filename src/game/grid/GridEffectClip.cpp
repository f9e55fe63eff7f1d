#include "game/grid/GridEffectClip.h"

#include <memory>

#include "core/tweens/QMActuator.h"

namespace game {

void GridEffectClip::releaseAtEnd(base::Owned<core::iPuppet> p_clip, std::function<void()> p_onEnd) {
    core::iPuppet* clip = p_clip.get();
    if (clip == nullptr) return;
    auto holder = std::make_shared<base::Owned<core::iPuppet>>(std::move(p_clip));
    auto ended = std::make_shared<bool>(false);
    // The callback stays in place: taking it out would free it while it runs.
    clip->addOnEndCallback(clip, [holder, ended, p_onEnd](core::iPuppet& p_ended) {
        if (*ended) return;
        *ended = true;
        p_ended.setVisible(false);
        // The clip's own callback is running: release it a moment later.
        core::iDisplayObject* target = &p_ended;
        core::QMActuator::create(target, RELEASE_DELAY_S, {}, false)->onComplete(target, [holder] {
            *holder = nullptr;
        });
        if (p_onEnd) p_onEnd();
    });
}

}  // namespace game
