// Starts the GPU engine on the stage and holds what all drawing goes into: the
// main camera over the 320-unit world, the interface camera drawn over it, the
// scene node and its six layers (game, gui, ui, tutorial, effects, loading).
// It turns the engine's pointer and key events into the game's input signals
// and keeps the screen metrics in step with the stage.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/ProcessState.h"
#include "base/Signal.h"
#include "core/iRenderer.h"
#include "core/render/CoreScreen.h"
#include "core/render/Viewport.h"
#include "core/render/iDisplayObject.h"

namespace ostrel {
class Camera;
class Engine;
class Node;
struct PixelRect;
}  // namespace ostrel

namespace core {

class iRenderSystem;
class NodeOstrel;

class Renderer : public base::Object, public iRenderer {
public:
    static constexpr std::uint32_t MAIN_CAMERA = 1;
    static constexpr std::uint32_t UI_CAMERA = 2;
    static constexpr int FPS = 60;

    // Whether the engine's frame-rate overlay shows, when the entry point has a
    // setting for it. Without one it shows in "development", and on a desktop
    // outside "production".
    static inline std::optional<bool> STATS_OVERLAY;

    Renderer();
    ~Renderer() override;

    // Computes the metrics from the stage and the device's display, makes the
    // signals and the engine, and switches the statistics overlay.
    void init(runtime::iStage& p_stage, const runtime::SystemInfo& p_system);
    // Starts the engine and builds the cameras and the scene node; the engine
    // reports on its first frame (s_onInitialized or s_onInitFailed). With
    // graphics off (solver runs) no GPU is asked for and the first frame reports
    // the start.
    void initOstrel(runtime::iStage& p_stage);
    // The frame is on the screen. A start is announced (s_onInitialized) only
    // here, once its first picture is shown: the work that the start sets off
    // does not hold that picture back (without this call, on the next frame).
    void frameShown();
    // One engine frame: its per-frame callback (clips, frame animations,
    // emitters), then drawing unless p_draw is false (tests draw only when they
    // look at the picture).
    void frame(double p_milliseconds, bool p_draw = true);

    // The main camera's zoom and visible world, for drag controllers.
    static std::optional<Viewport> getViewport();

    // Hangs an engine node under the scene node, or takes it back.
    void add(base::Owned<ostrel::Node> p_node);
    base::Owned<ostrel::Node> remove(ostrel::Node& p_node);

    // Makes the six layers through the render system and hangs them in order.
    void createBasicContainers(iRenderSystem& p_renderSystem);
    ostrel::Engine* getContext() const { return m_engine.get(); }
    // A new stage size: metrics, drawing surface, main camera, layer scales.
    void onResize();
    // Hides the scene node and lets it go.
    void reset();
    CoreScreen* screen() const { return m_screen.get(); }
    // Before the game is rebuilt after a reset: takes the game, gui, ui and
    // tutorial layers out of the scene.
    void onBtnReset();

    iDisplayObject* gameContainer() const override { return m_game.get(); }
    iDisplayObject* guiContainer() const { return m_gui.get(); }
    iDisplayObject* uiContainer() const { return m_ui.get(); }
    iDisplayObject* tutorialContainer() const override { return m_tutorial.get(); }
    iDisplayObject* effectsContainer() const { return m_effects.get(); }
    iDisplayObject* loadingContainer() const { return m_loading.get(); }
    bool initialized() const { return m_initialized; }

    base::Signal<> s_onInitialized;
    base::Signal<const std::string&> s_onInitFailed;
    // Pointer position in device pixels of the drawing surface, cut toward zero;
    // every pointer event, before any display object sees it.
    base::Signal<int, int> s_onMouseUp;
    base::Signal<int, int> s_onMouseDown;
    base::Signal<int, int> s_onMouseMove;
    base::Signal<unsigned> s_onKeyUp;
    base::Signal<unsigned> s_onKeyDown;

protected:
    void _destroy() override;

private:
    void onEngineStarted();
    void onEngineFailed(const std::string& p_message);
    void onContextRestored();
    void onPointer(const runtime::PointerEvent& p_event);
    void onKey(const runtime::KeyEvent& p_event);
    ostrel::PixelRect surface() const;
    void scaleOverlayLayers();

    std::unique_ptr<ostrel::Engine> m_engine;
    base::Owned<CoreScreen> m_screen;
    base::Owned<NodeOstrel> m_scene;
    base::Ref<ostrel::Camera> m_mainCamera;
    base::Ref<ostrel::Camera> m_uiCamera;
    bool m_initialized = false;
    bool m_startWithoutGraphics = false;
    bool m_startToAnnounce = false;
    std::vector<ostrel::PixelRect> m_pendingResizes;
    base::Owned<iDisplayObject> m_game, m_gui, m_ui, m_tutorial, m_effects, m_loading;

    static inline base::Ref<ostrel::Camera> s_mainCamera;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::Renderer", [] {
                                                                    STATS_OVERLAY.reset();
                                                                    s_mainCamera.reset();
                                                                }};
};

}  // namespace core
