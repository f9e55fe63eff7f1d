/*
 * Draws the node tree frame by frame and sends the stage's pointer events back into it. Each frame
 * the cameras' walk of the tree is first taken down as a list of quads. That list is compared with
 * the one behind the picture now shown, and the rectangles that may differ are drawn again, over a
 * kept picture of their unchanged lower layers where there is one. The two records change places
 * every frame, so which one is current depends on where render() stands. Pointer events follow the
 * same cameras and nodes in the reverse of drawing order, then climb from the node hit to the
 * root. Anything that spoils the picture on screen has to set m_redrawAll, or the comparison may
 * find nothing to draw.
 */
#include "ostrel/Engine.h"

#include <fmt/format.h>
#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ostrel/Gl.h"
#include "ostrel/GlPrograms.h"
#include "ostrel/KeptFrame.h"
#include "ostrel/OverlayPass.h"
#include "ostrel/RenderContext.h"
#include "ostrel/StillLayers.h"

namespace ostrel {

namespace {
// The engine constructed last; its destructor clears this only while it is still the one named
// here.
Engine* g_current = nullptr;
constexpr double FPS_WINDOW_MS = 1000;
// Where nothing of the still layers is kept, this much more around a change is
// drawn and kept: a change that moves about a little (a breathing patient)
// then still falls within it next frame.
constexpr int STILL_MARGIN = 8;

// Widened before multiplying: 50000 by 50000 is 2.5 billion, more than a 32-bit int holds.
long long area(const PixelRect& p_r) { return static_cast<long long>(p_r.width) * p_r.height; }

// Grows by the margin on all four sides: {100, 100, 20, 20} by 8 gives {92, 92, 36, 36}. The
// result can reach past the surface, so it has to be intersected with it.
PixelRect grown(const PixelRect& p_r, int p_by) {
    return {p_r.x - p_by, p_r.y - p_by, p_r.width + 2 * p_by, p_r.height + 2 * p_by};
}
}  // namespace

// What has to be remembered between two pointer events. The nodes are held as references that are
// asked for live(), because a node may be gone by the time the next event comes.
struct Engine::Pointer {
    std::vector<base::Ref<Node>> down;  // the nodes that took the last down
    std::vector<base::Ref<Node>> over;  // the nodes the pointer is over
};

Engine::Engine()
    : m_root(Node::create()),
      m_programs(std::make_unique<GlPrograms>()),
      m_overlay(std::make_unique<OverlayPass>()),
      m_kept(std::make_unique<KeptFrame>()),
      m_still(std::make_unique<StillLayers>()),
      m_pointer(std::make_unique<Pointer>()) {
    m_root->name = "root";
    g_current = this;
    // The environment variable turns partial redraws off for exactly the value "whole"; any other
    // value leaves the default mode.
    const char* redraw = std::getenv("QUILLOMAR_REDRAW");
    if (redraw != nullptr && std::strcmp(redraw, "whole") == 0) m_redraw = Redraw::Whole;
}

Engine::~Engine() {
    // The stage is not owned and may outlive the engine, so its signals must let go of this object
    // first.
    if (m_stage != nullptr) {
        m_stage->signalOnPointer.remove(this, &Engine::onStagePointer);
        m_stage->signalOnKey.remove(this, &Engine::onStageKey);
        m_stage->signalOnContextLost.remove(this, &Engine::onContextLost);
        m_stage->signalOnContextRestored.remove(this, &Engine::onContextRestored);
    }
    m_root.reset();
    m_cameras.clear();
    // GPU objects are released only while running: after a lost context their names are already
    // forgotten and there is nothing left to delete.
    if (m_state == State::Running) {
        m_textures.releaseAll();
        m_overlay->release();
        m_kept->release();
        m_still->release();
        m_programs->release();
    }
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

// Works once, from Idle; later calls do nothing. The outcome is only stored in m_state and
// m_failure here, and report() signals it at the next frame, so a listener added just after
// start() still hears it.
void Engine::start(runtime::iStage& p_stage, const PixelRect& p_view) {
    if (m_state != State::Idle) return;
    m_stage = &p_stage;
    m_view = p_view;
    m_reportPending = true;
    p_stage.signalOnPointer.add(this, &Engine::onStagePointer);
    p_stage.signalOnKey.add(this, &Engine::onStageKey);
    p_stage.signalOnContextLost.add(this, &Engine::onContextLost);
    p_stage.signalOnContextRestored.add(this, &Engine::onContextRestored);
    if (!p_stage.hasGraphics()) {
        m_state = State::Failed;
        m_failure = "No GPU context: this device gives no OpenGL ES 2 drawing surface.";
        return;
    }
    std::string error;
    if (!makeGl(&error)) {
        m_state = State::Failed;
        m_failure = error;
        return;
    }
    m_state = State::Starting;
}

// Used both at the start and after a restored context, so all it sets up must have been forgotten
// or never made. On false, p_error holds the reason.
bool Engine::makeGl(std::string* p_error) {
    // glGetString gives null when no context is current on this thread.
    if (glGetString(GL_VERSION) == nullptr) {
        *p_error = "No GPU context: OpenGL ES 2 is not current.";
        return false;
    }
    if (!m_programs->init(p_error)) return false;
    m_overlay->init();
    return true;
}

// Drops the names of GPU objects without deleting them, for a context that no longer exists. A
// refusal to keep still layers belonged to that context too, so it may be tried again, and no
// earlier picture can be built upon.
void Engine::forgetGl() {
    m_programs->forget();
    m_batch.forgetGl();
    m_textures.forgetGl();
    m_overlay->forgetGl();
    m_kept->forgetGl();
    m_still->forgetGl();
    m_stillRefused = false;
    m_redrawAll = true;
}

// Signals the result of start() once. Starting becomes Running here, so nothing is rendered before
// the listeners of signalOnStarted have run.
void Engine::report() {
    if (!m_reportPending) return;
    m_reportPending = false;
    if (m_state == State::Starting) {
        m_state = State::Running;
        signalOnStarted.dispatch();
    } else if (m_state == State::Failed) {
        signalOnFailed.dispatch(m_failure);
    }
}

void Engine::onContextLost() {
    if (m_state != State::Running && m_state != State::Starting) return;
    m_state = State::ContextLost;
    // The GPU objects went with the context; only their names are dropped.
    forgetGl();
    signalOnContextLost.dispatch();
}

// Unlike start(), this signals success or failure at once. The names are forgotten before makeGl()
// so that it begins from nothing.
void Engine::onContextRestored() {
    if (m_state != State::ContextLost) return;
    std::string error;
    forgetGl();
    if (!makeGl(&error)) {
        m_state = State::Failed;
        m_failure = error;
        signalOnFailed.dispatch(m_failure);
        return;
    }
    m_state = State::Running;
    signalOnContextRestored.dispatch();
}

// A record does not hold the size it was made for, so a comparison across a resize cannot be
// relied on; the next frame is drawn whole.
void Engine::resize(const PixelRect& p_view) {
    m_view = p_view;
    m_redrawAll = true;
}

// A null font removes the name. Whoever still shares the old font keeps it alive.
void Engine::registerFont(const std::string& p_name, std::shared_ptr<BitmapFont> p_font) {
    if (p_font) {
        m_fonts[p_name] = std::move(p_font);
    } else {
        m_fonts.erase(p_name);
    }
}

std::shared_ptr<BitmapFont> Engine::font(const std::string& p_name) const {
    const auto it = m_fonts.find(p_name);
    return it == m_fonts.end() ? nullptr : it->second;
}

// The order of adding is the drawing order, the last camera on top, and pointer events ask them
// from the last back. Adding one twice changes nothing. The pointers are not owned: a camera must
// be removed before it is destroyed.
void Engine::addCamera(Camera* p_camera) {
    if (std::find(m_cameras.begin(), m_cameras.end(), p_camera) == m_cameras.end()) m_cameras.push_back(p_camera);
}

void Engine::removeCamera(Camera* p_camera) { std::erase(m_cameras, p_camera); }

// The order matters: report() may switch to Running in time for this very frame, and the listeners
// of signalOnFrame change the scene before it is recorded. The state is read after them, since
// they may have changed it.
void Engine::frame(double p_milliseconds) {
    report();
    signalOnFrame.dispatch(p_milliseconds);
    countFrame(p_milliseconds);
    if (m_state == State::Running) render();
}

// Averages over windows of at least a second. With frames of 16 ms the window closes at the 63rd,
// at 1008 ms, and gives 63 * 1000 / 1008 = 62.5; until the next one closes the old figure stands.
void Engine::countFrame(double p_milliseconds) {
    m_fpsWindowMs += p_milliseconds;
    ++m_fpsWindowFrames;
    if (m_fpsWindowMs >= FPS_WINDOW_MS) {
        m_stats.framesPerSecond = m_fpsWindowFrames * 1000.0 / m_fpsWindowMs;
        m_fpsWindowMs = 0;
        m_fpsWindowFrames = 0;
    }
}

// The kept pictures depend on the mode, so a change of mode starts again from a whole redraw.
void Engine::setRedraw(Redraw p_redraw) {
    if (p_redraw != m_redraw) m_redrawAll = true;
    m_redraw = p_redraw;
}

void Engine::render() {
    if (m_state != State::Running || m_view.empty()) return;
    const int w = m_view.width, h = m_view.height;
    const std::vector<PixelRect> whole{{0, 0, w, h}};
    const int originX = m_stage != nullptr ? m_stage->offsetX() : 0;
    const int originY = m_stage != nullptr ? m_stage->offsetY() : 0;
    // Fills m_record with this frame while m_shown still holds the last one; the comparison below
    // needs both.
    recordFrame();
    const bool pictureLost = m_stage == nullptr || m_stage->takePictureLost();
    const bool moved = originX != m_shownOriginX || originY != m_shownOriginY;
    m_shownOriginX = originX;
    m_shownOriginY = originY;
    // A stage whose buffer keeps the picture over a swap is the kept picture
    // itself; otherwise a copy of it is kept in a texture.
    const bool inPlace = m_redraw == Redraw::Changed && m_stage != nullptr && m_stage->picturePreserved();
    if (m_redraw == Redraw::Whole || inPlace) m_kept->release();
    if (m_redraw == Redraw::Whole) m_still->release();
    // False in whole mode, when the window keeps its own picture, and when prepare() fails. In the
    // last case any change is drawn as a whole frame.
    const bool kept = m_redraw == Redraw::Changed && !inPlace && m_kept->prepare(w, h);
    // Without a copy a lost picture can only be drawn again.
    const bool all = m_redrawAll || (kept && m_kept->made()) || (!kept && (pictureLost || moved));
    m_lastRedrawn = all ? whole : m_record.changesSince(m_shown, w, h);
    m_redrawAll = false;
    // From here on m_shown is this frame and m_record the one before it; drawOverStill() relies on
    // that.
    std::swap(m_record, m_shown);
    m_stats.pixelsDrawn = 0;
    m_stats.overStill = 0;
    m_stats.drawsSent = 0;
    const long long sentBefore = m_batch.sent();
    // With nothing changed but the picture lost or the origin moved, the code goes on with no
    // rectangles and just shows the kept picture again.
    if (m_lastRedrawn.empty() && !pictureLost && !moved) {
        if (m_stage != nullptr) m_stage->keepPicture();
        return;
    }
    // Without a kept picture, whatever changed is drawn with all the rest.
    if (!kept && !inPlace && !m_lastRedrawn.empty()) m_lastRedrawn = whole;
    glViewport(originX, originY, w, h);
    m_batch.setSurfaceOrigin(originX, originY);
    // The last picture back in the window (unless it is still there), then
    // what changed drawn over it there, scissored to each changed rectangle:
    // over the kept picture of its still layers with the quads from the first
    // changed one on, or from a clear with all of them, in the draw calls a
    // whole redraw makes of them.
    if (kept && m_lastRedrawn != whole) m_kept->show(originX, originY, m_programs->copy());
    const bool overStill = m_lastRedrawn != whole && m_redraw == Redraw::Changed && !m_stillRefused;
    // The rectangle actually drawn can be wider than the one asked for. It is written back so that
    // keep() and changedOnly() below are told of all the pixels touched.
    for (std::size_t i = 0; i < m_lastRedrawn.size(); ++i) {
        if (overStill) {
            m_lastRedrawn[i] = drawOverStill(i);
        } else {
            drawRecord(m_shown, m_lastRedrawn[i]);
        }
    }
    // If the copy could not take the new pixels it no longer matches the window, so the next frame
    // must not build on it.
    if (kept && !m_kept->keep(m_lastRedrawn, originX, originY)) m_redrawAll = true;
    // The batch's count runs on across frames, so this frame's share is the difference.
    m_stats.drawsSent = m_batch.sent() - sentBefore;
    // Drawn over the picture in the window's own buffer: only these places changed.
    if (inPlace && m_lastRedrawn != whole && m_stage != nullptr) {
        std::vector<runtime::iStage::Part> parts;
        parts.reserve(m_lastRedrawn.size());
        for (const PixelRect& r : m_lastRedrawn) parts.push_back({r.x, r.y, r.width, r.height});
        m_stage->changedOnly(parts);
    }
}

// Redraws one changed rectangle, over a kept picture of its lower layers if one serves, or from a
// clear, keeping such a picture on the way. Returns the rectangle drawn, which may be wider.
// render() must have swapped the records before.
PixelRect Engine::drawOverStill(std::size_t p_index) {
    const int w = m_view.width, h = m_view.height;
    const StillLayers::Place place{h, m_stage != nullptr ? m_stage->offsetX() : 0,
                                   m_stage != nullptr ? m_stage->offsetY() : 0};
    const std::vector<DrawRecord::Quad>& now = m_shown.quads();
    PixelRect rect = m_lastRedrawn[p_index];
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom and the rectangles from the top: on a surface 600 high, y 100
    // with height 50 starts at 600 - 100 - 50 = 450.
    glScissor(place.originX + rect.x, place.originY + h - rect.y - rect.height, rect.width, rect.height);
    // A picture kept while more of the layers here moved (the board as its
    // tiles fell in) would have them drawn again every frame: one that holds
    // fewer of the quads that stand still now is passed over, and this frame
    // draws the rectangle whole and keeps the fuller picture.
    const std::size_t standing = StillLayers::sameCount(now, m_record.quads(), rect);
    // The number of quads the kept picture already shows in this rectangle; 0 means that none was
    // used and everything has to be drawn.
    const std::size_t from = m_still->put(now, rect, place, m_programs->copy(), standing);
    if (from > 0) {
        glViewport(place.originX, place.originY, w, h);
        ++m_stats.overStill;
    } else {
        // Drawn a little wider, unless that reaches another change of the frame.
        const PixelRect wider = grown(rect, STILL_MARGIN).intersect({0, 0, w, h});
        // Two overlapping rectangles would shade their common pixels twice. Entries before p_index
        // are already in their final, perhaps wider, form, so two neighbours cannot both grow into
        // the same gap.
        bool apart = true;
        for (std::size_t i = 0; i < m_lastRedrawn.size(); ++i) {
            if (i != p_index && !m_lastRedrawn[i].intersect(wider).empty()) apart = false;
        }
        if (apart) rect = wider;
        glScissor(place.originX + rect.x, place.originY + h - rect.y - rect.height, rect.width, rect.height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    m_stats.pixelsDrawn += area(rect);
    // Turns the count of quads already shown into the place in the frame's list from which drawing
    // goes on.
    std::size_t at = StillLayers::indexAfter(now, rect, from);
    if (from == 0) {
        // The quads beneath the first one that changed since the last frame
        // are kept as a picture.
        const std::size_t still = StillLayers::sameCount(now, m_record.quads(), rect);
        const std::size_t split = StillLayers::indexAfter(now, rect, still);
        // The still quads go first and alone, so that keep() finds nothing but them on the
        // surface. Drawing the rest before it would put moving quads into the picture.
        drawQuads(now, at, split, rect);
        // One refusal turns the still layers off for all later frames, until forgetGl() allows
        // them again.
        if (still > 0 && !m_still->keep(now, rect, still, place)) m_stillRefused = true;
        at = split;
    }
    drawQuads(now, at, now.size(), rect);
    glDisable(GL_SCISSOR_TEST);
    return rect;
}

// Walks all shown cameras and then the overlays, gathering their quads in m_record; render()
// decides afterwards which of them to draw again.
void Engine::recordFrame() {
    const int w = m_view.width, h = m_view.height;
    m_record.clear();
    m_batch.setRecord(&m_record);
    m_batch.resetCounters();
    // A copy, so that a component adding or removing a camera while it renders does not upset the
    // loop.
    const std::vector<Camera*> cameras = m_cameras;
    for (Camera* camera : cameras) {
        Node* node = camera->node();
        if (!camera->active() || node == nullptr || !node->shownInTree()) continue;
        drawCamera(*camera);
    }
    // Read before the overlays are added, so the statistics line counts the scene and not itself.
    m_stats.drawCalls = m_batch.drawCalls();
    m_stats.quads = m_batch.quads();
    // The overlays: the display list, then the statistics.
    m_batch.begin(Affine{}, w, h, m_programs.get());
    if (m_displayList != nullptr) m_overlay->draw(*m_displayList, m_batch);
    if (m_statsVisible) {
        m_statsList.clear();
        const std::string line =
            fmt::format("{:.0f} fps  {} draws  {} quads", m_stats.framesPerSecond, m_stats.drawCalls, m_stats.quads);
        constexpr double SIZE = 12, PAD = 2;
        // Keeps the line, 12 + 2 * 2 = 16 pixels high, on the surface: at a height of 600 it
        // starts at 584 at the lowest, and on a surface lower than 16 at 0.
        const double y = std::clamp(m_statsY, 0.0, std::max(0.0, h - (SIZE + 2 * PAD)));
        m_statsList.add({runtime::iDisplayList::Item::Kind::Box, 0, y, m_statsList.measure(line, SIZE) + 2 * PAD,
                         SIZE + 2 * PAD, 0x99000000, "", SIZE});
        m_statsList.add({runtime::iDisplayList::Item::Kind::Text, PAD, y + PAD, 0, SIZE, 0xFFE0FFE0, line, SIZE});
        m_overlay->draw(m_statsList, m_batch);
    }
    m_batch.flush();
    // Detached because render() draws through the same batch next, when the records have changed
    // places.
    m_batch.setRecord(nullptr);
}

// Draws a rectangle from a clear with the whole list of quads. glClear obeys the scissor, so the
// pixels around the rectangle stay as they are.
void Engine::drawRecord(const DrawRecord& p_record, const PixelRect& p_rect) {
    const int w = m_view.width, h = m_view.height;
    const bool whole = p_rect == PixelRect{0, 0, w, h};
    if (whole) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        glEnable(GL_SCISSOR_TEST);
        const int originX = m_stage != nullptr ? m_stage->offsetX() : 0;
        const int originY = m_stage != nullptr ? m_stage->offsetY() : 0;
        glScissor(originX + p_rect.x, originY + h - p_rect.y - p_rect.height, p_rect.width, p_rect.height);
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    m_stats.pixelsDrawn += area(p_rect);
    drawQuads(p_record.quads(), 0, p_record.quads().size(), p_rect);
    glDisable(GL_SCISSOR_TEST);
}

// Replays the quads from p_from up to but not including p_to, in their recorded order. The limit
// set for a partial rectangle is lifted at the end, so that it does not reach the next drawing.
void Engine::drawQuads(const std::vector<DrawRecord::Quad>& p_quads, std::size_t p_from, std::size_t p_to,
                       const PixelRect& p_rect) {
    const int w = m_view.width, h = m_view.height;
    if (p_rect != PixelRect{0, 0, w, h}) m_batch.setLimit(p_rect);
    const Affine* projection = nullptr;
    for (std::size_t i = p_from; i < p_to; ++i) {
        const DrawRecord::Quad& quad = p_quads[i];
        // A new begin() only where the projection changes, so neighbouring quads of one camera
        // stay in the same run.
        if (projection == nullptr || !DrawRecord::sameBits(*projection, quad.projection)) {
            m_batch.begin(quad.projection, w, h, m_programs.get());
            projection = &quad.projection;
        }
        m_batch.setClip(quad.clip);
        m_batch.replay(quad);
        // Counts each quad's part in the rectangle, so pixels under several layers count several
        // times and the sum can exceed the surface.
        m_stats.pixelsDrawn += area(quad.covered.intersect(p_rect));
    }
    m_batch.flush();
    m_batch.setLimit(std::nullopt);
}

void Engine::drawCamera(const Camera& p_camera) {
    const int w = m_view.width, h = m_view.height;
    m_batch.begin(p_camera.worldToPixels(w, h), w, h, m_state == State::Running ? m_programs.get() : nullptr);
    drawNode(*m_root, p_camera, Affine{}, Colour{}, 0, std::nullopt);
    m_batch.flush();
}

// Draws a node's components and then its children, which so lie on top. Transform, colour and clip
// are combined on the way down. A hidden or inactive node, a group the camera does not show or an
// empty clip ends the whole branch.
void Engine::drawNode(Node& p_node, const Camera& p_camera, const Affine& p_parentWorld, const Colour& p_parentColour,
                      std::uint32_t p_parentGroup, const std::optional<PixelRect>& p_parentClip) {
    if (!p_node.visible() || !p_node.active()) return;
    // A group of 0 means the node takes over its parent's.
    const std::uint32_t group = p_node.cameraGroup() != 0 ? p_node.cameraGroup() : p_parentGroup;
    if (!p_camera.shows(group)) return;
    const Affine world = p_parentWorld * p_node.localTransform();
    const Colour colour = p_parentColour * p_node.colour();
    std::optional<PixelRect> clip = p_parentClip;
    // Masks only ever narrow: {0, 0, 100, 100} with a mask of {50, 50, 100, 100} leaves {50, 50,
    // 50, 50}.
    if (const auto mask = p_node.maskOn(m_view.width, m_view.height)) clip = clip ? clip->intersect(*mask) : *mask;
    if (clip && clip->empty()) return;
    if (!p_node.components().empty()) {
        // Set for each node that draws, since the batch still holds the clip of whichever node
        // drew before.
        m_batch.setClip(clip);
        RenderContext context{m_batch, p_camera, p_node, world, colour};
        for (const auto& component : p_node.components()) {
            if (component->active()) component->render(context);
        }
    }
    const auto& children = p_node.children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        drawNode(*children[i], p_camera, world, colour, group, clip);
    }
}

// --- Pointer ---------------------------------------------------------------------

void Engine::onStagePointer(const runtime::PointerEvent& p_event) {
    // A filter that returns true swallows the event: neither the signal nor any node gets it.
    if (m_pointerFilter != nullptr && m_pointerFilter(p_event)) return;
    signalOnPointer.dispatch(p_event);
    handlePointer(p_event);
}

void Engine::onStageKey(const runtime::KeyEvent& p_event) { signalOnKey.dispatch(p_event); }

// Finds the topmost node hit, going through the tree in the reverse of drawNode()'s order and with
// the same tests for visibility, group and mask. Masks are tested in stage pixels, components in
// the node's own coordinates.
Node* Engine::findTarget(Node& p_node, const Camera& p_camera, const Affine& p_parentWorld, double p_parentAlpha,
                         std::uint32_t p_parentGroup, bool p_enabledAbove, double p_worldX, double p_worldY,
                         double p_stageX, double p_stageY, const std::optional<PixelRect>& p_parentClip) {
    if (!p_node.visible() || !p_node.active()) return nullptr;
    const std::uint32_t group = p_node.cameraGroup() != 0 ? p_node.cameraGroup() : p_parentGroup;
    if (!p_camera.shows(group)) return nullptr;
    std::optional<PixelRect> clip = p_parentClip;
    if (const auto mask = p_node.maskOn(m_view.width, m_view.height)) clip = clip ? clip->intersect(*mask) : *mask;
    if (clip && !clip->contains(p_stageX, p_stageY)) return nullptr;
    const Affine world = p_parentWorld * p_node.localTransform();
    const double alpha = p_parentAlpha * p_node.alpha();
    // Passed down, so a plain picture inside a mouse-enabled button can be hit; dispatch() then
    // climbs from it to the button.
    const bool enabled = p_enabledAbove || p_node.mouseEnabled();
    // Children are drawn over their node's own components: they are asked first.
    const auto& children = p_node.children();
    for (std::size_t i = children.size(); i-- > 0;) {
        if (Node* hit = findTarget(*children[i], p_camera, world, alpha, group, enabled, p_worldX, p_worldY, p_stageX,
                                   p_stageY, clip)) {
            return hit;
        }
    }
    if (!enabled || p_node.components().empty()) return nullptr;
    // The alphas are multiplied down the tree, so one ancestor at 0 makes everything below it
    // transparent. The test comes after the children, so a child with hitWhenTransparent can still
    // be hit.
    if (alpha <= 0 && !p_node.hitWhenTransparent()) return nullptr;
    const Affine inverse = world.inverse();
    const double lx = inverse.applyX(p_worldX, p_worldY), ly = inverse.applyY(p_worldX, p_worldY);
    for (const auto& component : p_node.components()) {
        if (component->active() && component->hitTest(lx, ly)) return &p_node;
    }
    return nullptr;
}

// Sends the event to the target and on to each mouse-enabled ancestor up to the root; no handler
// can stop it. The chain is gathered first, as references, because a handler may move or destroy
// nodes on the way.
void Engine::dispatch(PointerKind p_kind, Node* p_target, Camera* p_camera, const runtime::PointerEvent& p_event,
                      double p_worldX, double p_worldY) {
    if (p_target == nullptr) return;
    std::vector<base::Ref<Node>> chain;
    for (Node* n = p_target; n != nullptr; n = n->parent()) chain.emplace_back(n);
    for (const auto& ref : chain) {
        Node* node = ref.live();
        if (node == nullptr || !node->mouseEnabled()) continue;
        if (p_kind == PointerKind::Click) {
            // A click needs the down on the same node. Pressed on one child of a button and
            // released on another, the button gets the click, as it took both, while the second
            // child does not.
            const bool tookDown = std::any_of(m_pointer->down.begin(), m_pointer->down.end(),
                                              [&](const base::Ref<Node>& p_d) { return p_d.live() == node; });
            if (!tookDown) continue;
        }
        // Worked out for each node in turn, after the handlers of the nodes before it, which may
        // have moved things.
        const Affine inverse = node->worldTransform().inverse();
        PointerInput input{p_kind,
                           p_event.x,
                           p_event.y,
                           p_worldX,
                           p_worldY,
                           inverse.applyX(p_worldX, p_worldY),
                           inverse.applyY(p_worldX, p_worldY),
                           chain.front().live(),
                           node,
                           p_camera};
        switch (p_kind) {
            case PointerKind::Down:
                node->signalOnMouseDown.dispatch(input);
                break;
            case PointerKind::Up:
                node->signalOnMouseUp.dispatch(input);
                break;
            case PointerKind::Click:
                node->signalOnMouseClick.dispatch(input);
                break;
            case PointerKind::Move:
                node->signalOnMouseMove.dispatch(input);
                break;
            case PointerKind::Out:
                node->signalOnMouseOut.dispatch(input);
                break;
        }
    }
}

void Engine::handlePointer(const runtime::PointerEvent& p_event) {
    Node* target = nullptr;
    Camera* camera = nullptr;
    double worldX = 0, worldY = 0;
    const int w = m_view.width, h = m_view.height;
    const std::vector<Camera*> cameras = m_cameras;
    // The camera on top is asked first, and a hit there hides all cameras below it. Without a hit,
    // target and camera stay null and the world position 0.
    for (auto it = cameras.rbegin(); it != cameras.rend() && target == nullptr; ++it) {
        Camera* c = *it;
        if (!c->active() || c->node() == nullptr || !c->node()->shownInTree()) continue;
        const Affine toWorld = c->worldToPixels(w, h).inverse();
        const double wx = toWorld.applyX(p_event.x, p_event.y), wy = toWorld.applyY(p_event.x, p_event.y);
        target = findTarget(*m_root, *c, Affine{}, 1, 0, false, wx, wy, p_event.x, p_event.y, std::nullopt);
        if (target != nullptr) {
            camera = c;
            worldX = wx;
            worldY = wy;
        }
    }
    // The nodes under the pointer now: the target and its mouse-enabled ancestors.
    std::vector<base::Ref<Node>> under;
    for (Node* n = target; n != nullptr; n = n->parent()) {
        if (n->mouseEnabled()) under.emplace_back(n);
    }
    auto contains = [](const std::vector<base::Ref<Node>>& p_list, Node* p_node) {
        return std::any_of(p_list.begin(), p_list.end(), [&](const base::Ref<Node>& r) { return r.live() == p_node; });
    };
    // A handler of Up may destroy the target; the reference then gives null and dispatch() does
    // nothing for the click.
    const base::Ref<Node> targetRef(target);
    switch (p_event.phase) {
        case runtime::PointerPhase::Down:
            // Stored before the handlers run, and replaced even when nothing was hit, so that no
            // node of an earlier press can take the click.
            m_pointer->down = under;
            dispatch(PointerKind::Down, target, camera, p_event, worldX, worldY);
            break;
        case runtime::PointerPhase::Up: {
            dispatch(PointerKind::Up, targetRef.live(), camera, p_event, worldX, worldY);
            dispatch(PointerKind::Click, targetRef.live(), camera, p_event, worldX, worldY);
            m_pointer->down.clear();
            break;
        }
        case runtime::PointerPhase::Move:
            dispatch(PointerKind::Move, target, camera, p_event, worldX, worldY);
            break;
    }
    // Out for every node the pointer has left.
    const std::vector<base::Ref<Node>> before = std::move(m_pointer->over);
    // Replaced before any Out is sent, so a handler that causes another pointer event finds the
    // new list; the loop runs over its own copy.
    m_pointer->over = under;
    for (const auto& ref : before) {
        Node* node = ref.live();
        // If the pointer was over A and its parent B and is now over B alone, only A gets an Out.
        // This is checked after every phase, not just after a move.
        if (node == nullptr || contains(under, node)) continue;
        // The local position is given as 0, 0. Camera and world position belong to the new target,
        // so the camera is null when the pointer is over nothing.
        PointerInput input{PointerKind::Out, p_event.x, p_event.y, worldX, worldY, 0, 0, node, node, camera};
        node->signalOnMouseOut.dispatch(input);
    }
}

}  // namespace ostrel
