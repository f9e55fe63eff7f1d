// The one place display objects come from, and the per-tick update signal that
// effects hook into. The GPU backend draws what it makes; the headless backend
// of solver runs makes objects that draw nothing and never call back.
#pragma once

#include <string>

#include "base/Object.h"
#include "base/Signal.h"
#include "core/render/ParticlePreset.h"
#include "core/render/iAnimation.h"
#include "core/render/iDisplayObject.h"
#include "core/render/iParticle.h"
#include "core/render/iPuppet.h"
#include "core/render/iSprite.h"
#include "core/render/iText.h"

namespace core {

class iRenderSystem : public base::Object {
public:
    using UpdateSignal = base::Signal<int>;  // milliseconds of the tick

    virtual void init() = 0;

    virtual base::Owned<iDisplayObject> createContainer() = 0;
    // Without texture: call initialize next.
    virtual base::Owned<iSprite> createSprite() = 0;
    // None where the backend has no texts; callers check.
    virtual base::Owned<iText> createText(const std::string& p_fontName) = 0;
    virtual base::Owned<iAnimation> createAnimation() = 0;
    // Empty until load or loadEmbedded.
    virtual base::Owned<iPuppet> createPuppet() = 0;
    // None where the backend has no emitters; callers check.
    virtual base::Owned<iParticle> createParticle(const ParticlePreset& p_preset) = 0;

    // Once per tick, after the game's update and the shared particle host.
    virtual void update(int p_milliseconds) = 0;
    // None once the render system is destroyed.
    virtual UpdateSignal* signalUpdate() = 0;

    // A listener of the update signal, once-only or for good; nothing where the
    // backend never updates or once the signal is gone.
    template <class R, class F>
    void addToUpdate(R* p_receiver, F p_callable, bool p_once = false) {
        UpdateSignal* signal = listenedSignal();
        if (signal == nullptr) return;
        if (p_once) {
            signal->addOnce(p_receiver, p_callable);
        } else {
            signal->add(p_receiver, p_callable);
        }
    }
    template <class R, class F>
    void removeFromUpdate(R* p_receiver, F p_callable) {
        if (UpdateSignal* signal = listenedSignal()) signal->remove(p_receiver, p_callable);
    }

protected:
    // The signal addToUpdate and removeFromUpdate work on.
    virtual UpdateSignal* listenedSignal() { return signalUpdate(); }
};

}  // namespace core
