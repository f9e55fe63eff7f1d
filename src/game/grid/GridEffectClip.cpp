#include "game/grid/GridEffectClip.h"

#include <memory>
#include <vector>

#include "core/tweens/QMActuator.h"

namespace game {

namespace {
using Holder = std::shared_ptr<base::Owned<core::iPuppet>>;

// Clips waiting for their end. Held here rather than by their own end callback,
// which would make each one own itself and never be freed if it never ends.
std::vector<Holder>& pendingClips() {
    static auto* s_pending = new std::vector<Holder>();
    return *s_pending;
}
}  // namespace

void GridEffectClip::releaseAtEnd(base::Owned<core::iPuppet> p_clip, std::function<void()> p_onEnd) {
    core::iPuppet* clip = p_clip.get();
    if (clip == nullptr) return;
    auto holder = std::make_shared<base::Owned<core::iPuppet>>(std::move(p_clip));
    pendingClips().push_back(holder);
    const std::weak_ptr<base::Owned<core::iPuppet>> weak = holder;
    auto ended = std::make_shared<bool>(false);
    // The callback stays in place: taking it out would free it while it runs.
    clip->addOnEndCallback(clip, [weak, ended, p_onEnd](core::iPuppet& p_ended) {
        if (*ended) return;
        *ended = true;
        p_ended.setVisible(false);
        // The clip's own callback is running: release it a moment later.
        core::iDisplayObject* target = &p_ended;
        core::QMActuator::create(target, RELEASE_DELAY_S, {}, false)->onComplete(target, [weak] {
            const Holder held = weak.lock();
            if (!held) return;
            std::erase(pendingClips(), held);
            *held = nullptr;
        });
        if (p_onEnd) p_onEnd();
    });
}

}  // namespace game
