/*
 * Keeps play-once clips alive until just after their animation ends, then frees them. Both
 * releaseAtEnd forms lead to hold, which lists the clip in m_pending and arms an end callback;
 * that callback hides the clip and starts a short delay, after which letGo frees it. The callbacks
 * carry only weak links, so _destroy can empty the list while clips still play.
 */
#include "game/grid/GridEffectClip.h"

#include "core/tweens/QMActuator.h"
#include "game/grid/GridServices.h"

namespace game {

void GridEffectClip::releaseAtEnd(const GridServices& p_services, base::Owned<core::iPuppet> p_clip,
                                  std::function<void()> p_onEnd) {
    releaseAtEnd(p_services.effectClips.live(), std::move(p_clip), std::move(p_onEnd));
}

void GridEffectClip::releaseAtEnd(GridEffectClip* p_holder, base::Owned<core::iPuppet> p_clip,
                                  std::function<void()> p_onEnd) {
    if (!p_clip) return;
    if (p_holder != nullptr && !p_holder->isDestroyed()) {
        p_holder->hold(std::move(p_clip), std::move(p_onEnd));
        return;
    }
    p_clip = nullptr;
    if (p_onEnd) p_onEnd();
}

void GridEffectClip::hold(base::Owned<core::iPuppet> p_clip, std::function<void()> p_onEnd) {
    core::iPuppet* clip = p_clip.get();
    // A null clip ends here without running p_onEnd.
    if (clip == nullptr || isDestroyed()) return;
    auto holder = std::make_shared<base::Owned<core::iPuppet>>(std::move(p_clip));
    m_pending.push_back(holder);
    const std::weak_ptr<base::Owned<core::iPuppet>> weak = holder;
    const base::Ref<GridEffectClip> self(this);
    // Shared by every copy of the callback, so a second end report during the delay cannot run
    // p_onEnd twice.
    auto ended = std::make_shared<bool>(false);
    // The callback stays in place: taking it out would free it while it runs.
    clip->addOnEndCallback(clip, [weak, self, ended, p_onEnd](core::iPuppet& p_ended) {
        if (*ended) return;
        *ended = true;
        p_ended.setVisible(false);
        // The clip's own callback is running: release it a moment later.
        core::iDisplayObject* target = &p_ended;
        core::QMActuator::create(target, RELEASE_DELAY_S, {}, false)->onComplete(target, [weak, self] {
            const Holder held = weak.lock();
            GridEffectClip* board = self.live();
            if (held && board != nullptr) board->letGo(held);
        });
        if (p_onEnd) p_onEnd();
    });
}

// Callers pass their own copy of the pointer, not the list's element: the erase then leaves the
// clip alive, and the assignment below frees it once the list no longer holds it.
void GridEffectClip::letGo(const Holder& p_holder) {
    std::erase(m_pending, p_holder);
    *p_holder = nullptr;
}

void GridEffectClip::_destroy() {
    // Taken out first: a clip's destruction must not find itself in the list.
    std::vector<Holder> pending = std::move(m_pending);
    m_pending.clear();
    for (const Holder& holder : pending) *holder = nullptr;
    base::Object::_destroy();
}

}  // namespace game
