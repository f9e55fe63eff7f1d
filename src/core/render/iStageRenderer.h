// What the entry point and the application ask of the renderer: start the GPU
// engine on the stage, report when it runs, carry the pointer and key input,
// keep the screen metrics, and make and detach the drawing layers.
#pragma once

#include <string>

#include "base/Signal.h"

namespace runtime {
class iStage;
}

namespace core {

class iDisplayObject;
class iRenderSystem;
class iScreen;

class iStageRenderer {
public:
    virtual ~iStageRenderer() = default;

    // Computes the metrics from the stage.
    virtual void init(runtime::iStage& p_stage) = 0;
    // Starts the engine; the outcome arrives on s_onInitialized or s_onInitFailed.
    virtual void initOstrel(runtime::iStage& p_stage) = 0;
    virtual iScreen& screen() = 0;
    virtual double appScale() const = 0;
    virtual void onResize() = 0;
    virtual void createBasicContainers(iRenderSystem& p_renderSystem) = 0;
    // Takes the game, gui, ui and tutorial layers off the scene before a rebuild.
    virtual void onBtnReset() = 0;
    virtual iDisplayObject* uiContainer() const = 0;
    virtual iDisplayObject* effectsContainer() const = 0;

    base::Signal<> s_onInitialized;
    base::Signal<const std::string&> s_onInitFailed;
    // Device pixels of the drawing surface, cut toward zero.
    base::Signal<int, int> s_onMouseUp;
    base::Signal<int, int> s_onMouseDown;
    base::Signal<int, int> s_onMouseMove;
    base::Signal<unsigned> s_onKeyUp;
    base::Signal<unsigned> s_onKeyDown;
    // After the metrics were recomputed.
    base::Signal<> s_onResize;
};

}  // namespace core
