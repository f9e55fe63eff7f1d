/*
 * Brings the engine up in two steps, then relays its frames, input and size changes. init makes
 * the metrics and the engine and connects its signals; initOstrel needs both and builds the
 * cameras and the scene. The engine's start only raises a flag, which frameShown turns into
 * s_onInitialized, and input is connected after that. A listener may destroy the renderer during
 * that dispatch, so the frame code tests m_engine again afterwards.
 */
#include "core/Renderer.h"

#include <utility>

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/Switches.h"
#include "core/render/iRenderSystem.h"
#include "core/render/ostrel/NodeHandle.h"
#include "core/render/ostrel/NodeOstrel.h"
#include "ostrel/Camera.h"
#include "ostrel/Engine.h"

namespace core {

Renderer::Renderer() = default;

Renderer::~Renderer() { destroy(); }

void Renderer::init(runtime::iStage& p_stage, const runtime::SystemInfo& p_system) {
    m_screen = base::makeOwned<CoreScreen>();
    m_screen->init(p_stage, p_system);
    m_engine = std::make_unique<ostrel::Engine>();
    m_engine->signalOnFailed.addOnce(this, &Renderer::onEngineFailed);
    m_engine->signalOnStarted.addOnce(this, &Renderer::onEngineStarted);
    m_engine->signalOnContextRestored.add(this, &Renderer::onContextRestored);
    Debug::info("[Appl] screen resolution: " + std::to_string(m_screen->width()) + " x " +
                std::to_string(m_screen->height()));
    const bool overlay =
        STATS_OVERLAY.value_or(Switches::isDevelopment() || (!Session::isMobile() && !Switches::isProduction()));
    m_engine->setStatsVisible(overlay);
}

ostrel::PixelRect Renderer::surface() const { return {0, 0, m_screen->width(), m_screen->height()}; }

void Renderer::initOstrel(runtime::iStage& p_stage) {
    if (!m_engine || !m_screen) return;
    // Solver runs draw nothing and need no GPU: the start is reported on the
    // first frame all the same, and the scene is built without a context.
    if (Switches::isGRAPHIC_ON) {
        m_engine->start(p_stage, surface());
    } else {
        m_startWithoutGraphics = true;
    }
    ostrel::Node& root = m_engine->root();

    ostrel::Node* mainNode = root.addChild(ostrel::Node::create());
    mainNode->name = "main camera";
    m_mainCamera = mainNode->addComponent<ostrel::Camera>(MAIN_CAMERA, double(m_screen->appWidth()),
                                                          double(m_screen->appHeight()));
    // The static copy lets getViewport work without an instance; the renderer that ran initOstrel
    // last is the one it answers for.
    s_mainCamera = m_mainCamera;

    // The interface camera keeps this view size for good; only its zoom follows
    // later surfaces.
    const double toInterface = m_screen->appScale() / m_screen->guiScale();
    ostrel::Node* uiNode = root.addChild(ostrel::Node::create());
    uiNode->name = "interface camera";
    // The view size is the surface converted to interface units and cut to whole ones: a width of
    // 1001 with appScale 1 and guiScale 2 gives 500.5, so 500.
    m_uiCamera =
        uiNode->addComponent<ostrel::Camera>(UI_CAMERA, double(base::truncate(m_screen->width() * toInterface)),
                                             double(base::truncate(m_screen->height() * toInterface)));

    m_scene = base::makeOwned<NodeOstrel>();
    m_scene->content()->name = "scene";
    m_scene->nodeHandle().attachTo(root, -1);
}

void Renderer::frame(double p_milliseconds, bool p_draw) {
    if (!m_engine) return;
    // A caller that does not say when its frames are shown hears of the start
    // on the frame after.
    frameShown();
    if (!m_engine) return;
    // Without graphics the start takes two calls: the first finds nothing to announce and raises
    // the flag here, the second announces it through frameShown, unless the caller has called
    // frameShown in between.
    if (std::exchange(m_startWithoutGraphics, false)) {
        onEngineStarted();
        if (!m_engine) return;
    }
    // With p_draw false a running engine gets only its per-frame signal; one that is not running
    // still gets the full frame call.
    if (p_draw || !m_engine->running()) {
        m_engine->frame(p_milliseconds);
    } else {
        m_engine->signalOnFrame.dispatch(p_milliseconds);
    }
}

void Renderer::onEngineStarted() { m_startToAnnounce = true; }

void Renderer::frameShown() {
    // The flag is cleared before the dispatch, so a listener that leads back here does not
    // announce the start twice.
    if (!std::exchange(m_startToAnnounce, false)) return;
    s_onInitialized.dispatch();
    if (!m_engine) return;  // destroyed by a listener
    m_engine->signalOnPointer.add(this, &Renderer::onPointer);
    m_engine->signalOnKey.add(this, &Renderer::onKey);
    // Set last: until the listeners have returned, onResize ignores a new stage size.
    m_initialized = true;
}

void Renderer::onEngineFailed(const std::string& p_message) { s_onInitFailed.dispatch(p_message); }

void Renderer::onPointer(const runtime::PointerEvent& p_event) {
    const int x = base::truncate(p_event.x), y = base::truncate(p_event.y);
    switch (p_event.phase) {
        case runtime::PointerPhase::Move:
            s_onMouseMove.dispatch(x, y);
            break;
        case runtime::PointerPhase::Down:
            s_onMouseDown.dispatch(x, y);
            break;
        case runtime::PointerPhase::Up:
            s_onMouseUp.dispatch(x, y);
            break;
    }
}

void Renderer::onKey(const runtime::KeyEvent& p_event) {
    const auto code = static_cast<unsigned>(p_event.code);
    if (p_event.down) {
        s_onKeyDown.dispatch(code);
    } else {
        s_onKeyUp.dispatch(code);
    }
}

std::optional<Viewport> Renderer::getViewport() {
    const ostrel::Camera* camera = s_mainCamera.live();
    // Empty before initOstrel has built the camera and again once the camera is gone, so callers
    // must handle both.
    if (camera == nullptr) return std::nullopt;
    const ostrel::Camera::Viewport view = camera->viewport();
    Viewport out;
    out.zoom = view.zoom;
    out.offsetX = view.offsetX;
    out.offsetY = view.offsetY;
    out.world = {view.world.x, view.world.y, view.world.width, view.world.height};
    return out;
}

std::optional<Viewport> mainViewport() { return Renderer::getViewport(); }

void Renderer::add(base::Owned<ostrel::Node> p_node) {
    ostrel::Node* scene = m_scene ? m_scene->content() : nullptr;
    if (!p_node || scene == nullptr) return;
    scene->addChild(std::move(p_node));
}

base::Owned<ostrel::Node> Renderer::remove(ostrel::Node& p_node) {
    ostrel::Node* scene = m_scene ? m_scene->content() : nullptr;
    if (scene == nullptr) return {};
    return scene->removeChild(p_node);
}

void Renderer::createBasicContainers(iRenderSystem& p_renderSystem) {
    struct Layer {
        base::Owned<iDisplayObject>* slot;
        int cameraGroup;
    };
    // The table's order is the order in which the layers are hung. Only gui belongs to the
    // interface camera; the other five move and zoom with the main one.
    const Layer layers[] = {
        {&m_game, MAIN_CAMERA},     {&m_gui, UI_CAMERA},       {&m_ui, MAIN_CAMERA},
        {&m_tutorial, MAIN_CAMERA}, {&m_effects, MAIN_CAMERA}, {&m_loading, MAIN_CAMERA},
    };
    for (const Layer& layer : layers) {
        *layer.slot = p_renderSystem.createContainer();
        iDisplayObject* container = layer.slot->get();
        // Headless layers have no node: kept, neither hung nor grouped.
        if (container == nullptr || nodeOf(container) == nullptr || !m_scene) continue;
        m_scene->add(container);
        container->setCameraGroup(layer.cameraGroup);
    }
    scaleOverlayLayers();
}

void Renderer::scaleOverlayLayers() {
    if (!m_screen) return;
    // The scale is set outright rather than multiplied onto the old one, so repeated resizes do
    // not add up. A ratio equal to RATIO_16_9 gives 1, one a quarter larger gives 1.25.
    const double scale = static_cast<double>(m_screen->ratio()) / CoreScreen::RATIO_16_9;
    for (iDisplayObject* layer : {m_tutorial.get(), m_effects.get(), m_loading.get()}) {
        if (layer != nullptr && nodeOf(layer) != nullptr) {
            layer->setScaleX(scale);
            layer->setScaleY(scale);
        }
    }
}

void Renderer::onResize() {
    if (!m_initialized || !m_engine) return;
    // The metrics must be renewed first: surface(), the camera's size and the layer scale below
    // are all read from m_screen.
    m_screen->initFromStage(true);
    // A lost context resizes when it is back, in the order asked.
    if (m_engine->contextLost()) {
        m_pendingResizes.push_back(surface());
    } else {
        m_engine->resize(surface());
    }
    if (ostrel::Camera* camera = m_mainCamera.live()) {
        camera->setViewport(m_screen->appWidth(), m_screen->appHeight());
    }
    scaleOverlayLayers();
}

void Renderer::onContextRestored() {
    // The queue is emptied before the sizes are replayed, so a size queued during the replay waits
    // for the next restore instead of changing the list being walked.
    const std::vector<ostrel::PixelRect> pending = std::move(m_pendingResizes);
    m_pendingResizes.clear();
    for (const ostrel::PixelRect& view : pending) m_engine->resize(view);
}

// Lets go of the scene node only; the six layers stay with their own members. Afterwards add hangs
// nothing and remove returns an empty owner.
void Renderer::reset() {
    if (!m_scene) return;
    m_scene->setVisible(false);
    m_scene.reset();
}

void Renderer::onBtnReset() {
    if (!m_scene) return;
    // The layers are only unhung, their members still own them; effects and loading stay in the
    // scene.
    for (iDisplayObject* layer : {m_game.get(), m_gui.get(), m_ui.get(), m_tutorial.get()}) {
        if (layer != nullptr) m_scene->remove(layer);
    }
}

void Renderer::_destroy() {
    // Order matters: the layers go before the scene they hang in, and the scene before the engine
    // whose root carries it. The signals are emptied in between, so no listener hears of the rest
    // of the teardown.
    for (auto* layer : {&m_effects, &m_loading, &m_ui, &m_gui, &m_game, &m_tutorial}) layer->reset();
    s_onInitialized.removeAll();
    s_onInitFailed.removeAll();
    s_onKeyUp.removeAll();
    s_onKeyDown.removeAll();
    s_onMouseUp.removeAll();
    s_onMouseDown.removeAll();
    s_onMouseMove.removeAll();
    m_screen.reset();
    reset();
    m_engine.reset();
    m_initialized = false;
    base::Object::_destroy();
}

}  // namespace core
