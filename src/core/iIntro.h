// The intro the player sees once, before the first level: the application
// makes it when the GUI asks, ends it on the first tap, and frees it when it
// is hidden.
#pragma once

#include "base/Object.h"
#include "core/signals/Signal.h"

namespace core {

class iDisplayObject;
class iPuppet;
class iRenderSystem;
class Renderer;

class iIntro : public base::Object {
public:
    // Builds the intro and starts loading and playing it.
    virtual void init(Renderer* p_renderer, iRenderSystem* p_renderSystem) = 0;
    // Dispatched once the intro is over (also after a tap).
    virtual Signal& signalEnd() = 0;
    // What the application adds to the renderer's ui layer; may be none.
    virtual iDisplayObject* ostrelContainer() = 0;
    // The clip's end, or a tap: dispatches signalEnd.
    virtual void onEndAnimation(iPuppet* p_clip = nullptr) = 0;
};

}  // namespace core
