// The 2D GPU engine: runs on the device's stage, keeps the scene tree, its
// cameras, textures and fonts, offers pointer input to the nodes, and draws
// everything once per frame in batches, with the plain display list and the
// statistics overlay on top. A frame keeps its picture (in the stage's own
// buffer when a swap leaves it there, else in a copy): the next one redraws
// only the rectangles where its quads differ, and a frame that looks the same
// draws and presents nothing.
//
// Start-up is reported on the first frame after start(): signalOnStarted, or
// signalOnFailed with a message. When the device loses the GPU context, drawing
// pauses; when it is back, every GPU object is made again from the kept data and
// signalOnContextRestored fires.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "ostrel/BitmapFont.h"
#include "ostrel/Camera.h"
#include "ostrel/DrawRecord.h"
#include "ostrel/Node.h"
#include "ostrel/QuadBatch.h"
#include "ostrel/TextureStore.h"
#include "runtime/DisplayList.h"

namespace ostrel {

class GlPrograms;
class KeptFrame;
class StillLayers;
class OverlayPass;

class Engine {
public:
    enum class State { Idle, Starting, Running, Failed, ContextLost };

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The one engine of the program (the last made), or nullptr.
    static Engine* current();

    // Starts drawing on the stage into the view rectangle (device pixels).
    void start(runtime::iStage& p_stage, const PixelRect& p_view);
    State state() const { return m_state; }
    bool running() const { return m_state == State::Running; }
    bool contextLost() const { return m_state == State::ContextLost; }
    const std::string& failure() const { return m_failure; }

    base::Signal<> signalOnStarted;
    base::Signal<const std::string&> signalOnFailed;
    base::Signal<> signalOnContextLost;
    base::Signal<> signalOnContextRestored;

    // A new drawing surface size (after the stage was resized).
    void resize(const PixelRect& p_view);
    const PixelRect& view() const { return m_view; }
    int surfaceWidth() const { return m_view.width; }
    int surfaceHeight() const { return m_view.height; }

    Node& root() { return *m_root; }
    TextureStore& textures() { return m_textures; }
    const TextureStore& textures() const { return m_textures; }

    void registerFont(const std::string& p_name, std::shared_ptr<BitmapFont> p_font);
    std::shared_ptr<BitmapFont> font(const std::string& p_name) const;

    // Cameras in the order they were made.
    const std::vector<Camera*>& cameras() const { return m_cameras; }

    // One frame: the per-frame callback, then drawing (when the context is there).
    void frame(double p_milliseconds);
    // Components' per-frame work: listeners get the frame's milliseconds.
    base::Signal<double> signalOnFrame;
    // Draws every camera, the display list and the statistics overlay.
    void render();
    // The next frame draws all of its picture again, changed or not.
    void redrawAll() { m_redrawAll = true; }
    // How a frame that changed is drawn: only its changed rectangles over the
    // kept picture (the default), or all of it into the window (the
    // environment's QUILLOMAR_REDRAW=whole chooses that, for comparing the
    // two). Either way a frame that looks as the last one draws and presents
    // nothing.
    enum class Redraw { Changed, Whole };
    void setRedraw(Redraw p_redraw);
    Redraw redraw() const { return m_redraw; }
    // The rectangles the last frame drew (the whole surface for a full one); none
    // when it looked the same as the one before.
    const std::vector<PixelRect>& lastRedrawn() const { return m_lastRedrawn; }
    // Fills the batch with one camera's quads and sends them (only counts them
    // when no context runs): the CPU side of a frame.
    void drawCamera(const Camera& p_camera);

    // Asked first about every pointer event of the stage: true keeps the event
    // from the scene, as a panel drawn over the scene took it. None by default.
    using PointerFilter = bool (*)(const runtime::PointerEvent&);
    void setPointerFilter(PointerFilter p_filter) { m_pointerFilter = p_filter; }
    // Every pointer event of the stage, before any node sees it; then the nodes.
    base::Signal<const runtime::PointerEvent&> signalOnPointer;
    base::Signal<const runtime::KeyEvent&> signalOnKey;
    // Offers a pointer event to the cameras, last made first (the stage's events come here).
    void handlePointer(const runtime::PointerEvent& p_event);

    // Boxes and texts drawn over everything in the built-in font; may be none.
    void setDisplayList(const runtime::iDisplayList* p_list) { m_displayList = p_list; }
    // The small frame-rate, draw-call and quad counter at the left edge, its
    // top p_y pixels down the surface (kept whole on it).
    void setStatsVisible(bool p_visible) { m_statsVisible = p_visible; }
    bool statsVisible() const { return m_statsVisible; }
    void setStatsY(double p_y) { m_statsY = p_y; }
    double statsY() const { return m_statsY; }
    struct FrameStats {
        int drawCalls = 0;
        int quads = 0;
        double framesPerSecond = 0;
        // Pixels put in the window: each redrawn rectangle, and each quad drawn
        // within it (as much of it as lies there).
        long long pixelsDrawn = 0;
        // Changed rectangles drawn over a kept picture of their still layers.
        int overStill = 0;
        // Draw calls of the frame's quads sent to the GPU.
        long long drawsSent = 0;
    };
    // Of the last drawn frame.
    const FrameStats& stats() const { return m_stats; }

    QuadBatch& batch() { return m_batch; }

    // For cameras.
    void addCamera(Camera* p_camera);
    void removeCamera(Camera* p_camera);

private:
    void onContextLost();
    void onContextRestored();
    void onStagePointer(const runtime::PointerEvent& p_event);
    void onStageKey(const runtime::KeyEvent& p_event);
    bool makeGl(std::string* p_error);
    void forgetGl();
    void drawNode(Node& p_node, const Camera& p_camera, const Affine& p_parentWorld, const Colour& p_parentColour,
                  std::uint32_t p_parentGroup, const std::optional<PixelRect>& p_parentClip);
    void countFrame(double p_milliseconds);
    void recordFrame();
    void drawRecord(const DrawRecord& p_record, const PixelRect& p_rect);
    void drawQuads(const std::vector<DrawRecord::Quad>& p_quads, std::size_t p_from, std::size_t p_to,
                   const PixelRect& p_rect);
    // Draws a changed rectangle of the frame over the picture of its still
    // layers where one is kept, and keeps a new one where more stand still;
    // gives the rectangle drawn, which may be wider.
    PixelRect drawOverStill(std::size_t p_index);
    void report();
    Node* findTarget(Node& p_node, const Camera& p_camera, const Affine& p_parentWorld, double p_parentAlpha,
                     std::uint32_t p_parentGroup, bool p_enabledAbove, double p_worldX, double p_worldY,
                     double p_stageX, double p_stageY, const std::optional<PixelRect>& p_parentClip);
    void dispatch(PointerKind p_kind, Node* p_target, Camera* p_camera, const runtime::PointerEvent& p_event,
                  double p_worldX, double p_worldY);

    State m_state = State::Idle;
    std::string m_failure;
    bool m_reportPending = false;
    runtime::iStage* m_stage = nullptr;
    PixelRect m_view;
    base::Owned<Node> m_root;
    TextureStore m_textures;
    std::map<std::string, std::shared_ptr<BitmapFont>> m_fonts;
    std::vector<Camera*> m_cameras;
    QuadBatch m_batch;
    std::unique_ptr<GlPrograms> m_programs;
    std::unique_ptr<OverlayPass> m_overlay;
    std::unique_ptr<KeptFrame> m_kept;
    std::unique_ptr<StillLayers> m_still;
    bool m_stillRefused = false;  // the GPU refused to keep a picture of them
    DrawRecord m_record;          // this frame's quads
    DrawRecord m_shown;           // the quads of the picture kept
    std::vector<PixelRect> m_lastRedrawn;
    bool m_redrawAll = true;
    Redraw m_redraw = Redraw::Changed;
    int m_shownOriginX = 0, m_shownOriginY = 0;
    const runtime::iDisplayList* m_displayList = nullptr;
    PointerFilter m_pointerFilter = nullptr;
    bool m_statsVisible = false;
    double m_statsY = 0;
    FrameStats m_stats;
    double m_fpsWindowMs = 0;
    int m_fpsWindowFrames = 0;
    struct Pointer;
    std::unique_ptr<Pointer> m_pointer;
    runtime::DisplayList m_statsList;
};

}  // namespace ostrel
