/*
 * Loads clips into process-wide caches, plays one on a frame signal and draws it as a list of
 * textured quads. Set-up runs in order: init, setupLoaded or setupEmbedded for the textures,
 * addStructureLoaded for the parsed clip, then setActiveStructure to choose what plays. Each frame
 * update poses the structure and advances its time; render later reads the resulting world
 * transforms. Cached objects are shared pointers, so a clip may still hold one that was disposed
 * through its id, and playing and drawing check for that.
 */
#include "clip/GClip.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "base/ProcessState.h"
#include "base/Random.h"
#include "clip/Atlas.h"
#include "clip/ClipErrors.h"
#include "clip/ClipStructureParser.h"
#include "clip/OstrelTextureRegistry.h"
#include "ostrel/Engine.h"
#include "ostrel/Node.h"
#include "ostrel/RenderContext.h"

namespace clip {

namespace {

constexpr double DEGREES_TO_RADIANS = std::numbers::pi / 180;
constexpr double MILLIS_PER_SECOND = 1000;
constexpr double FIXED_STEP_MS = 20;
constexpr double BOUNDS_OVERLAY_ALPHA = 0.2;
constexpr const char* PIVOT_TEXTURE = "pivot";
constexpr const char* ADDITION_PIVOT_TEXTURE = "pivot2";

// Two kinds of key are in use. Loaders are stored by atlas page, so clips on one page share them;
// structures and states are stored by clip id. pageOfClip leads from an id to its page key.
struct Caches {
    std::map<std::string, std::string, std::less<>> pageOfClip;
    std::map<std::string, std::shared_ptr<GAtlasTextureLoader>, std::less<>> textureLoaders;
    std::map<std::string, std::shared_ptr<GAtlasAttachmentLoader>, std::less<>> attachmentLoaders;
    std::map<std::string, std::shared_ptr<ClipStructure>, std::less<>> structures;
    std::map<std::string, std::shared_ptr<AnimationState>, std::less<>> states;
};

// Built on first use, so it is ready even for code that runs during static initialization.
Caches& caches() {
    static Caches instance;
    return instance;
}

// A new process starts with empty caches. They are forgotten undisposed: the
// engine whose store holds their textures may be gone already.
const base::ProcessState::Part CACHES_STATE{"clip::GClip", [] {
                                                caches() = Caches{};
                                                ClipStructureParser::knownStructures().clear();
                                            }};

// Removes the entry before the caller disposes the value, so the cache no longer offers it during
// disposal. An unknown key gives nullptr.
template <class Map>
typename Map::mapped_type take(Map& p_map, std::string_view p_key) {
    const auto it = p_map.find(p_key);
    if (it == p_map.end()) return nullptr;
    auto value = std::move(it->second);
    p_map.erase(it);
    return value;
}

}  // namespace

GClip::GClip(iTextureRegistry& p_registry) : m_registry(&p_registry) {}

GClip::~GClip() = default;

// --- Process-wide -----------------------------------------------------------

void GClip::disposeResources(const std::string& p_id) {
    Caches& c = caches();
    // Loaders belong to the page, so disposing one clip ends them for the other clips on that page
    // too. The next set-up of the page builds new ones.
    if (const auto page = c.pageOfClip.find(p_id); page != c.pageOfClip.end()) {
        if (auto loader = take(c.attachmentLoaders, page->second)) loader->dispose();
        if (auto loader = take(c.textureLoaders, page->second)) loader->dispose();
    }
    // Clips still holding these objects see them as disposed: update then stops at playable() and
    // renderQuads draws nothing.
    if (auto data = take(ClipStructureParser::knownStructures(), p_id)) data->dispose();
    if (auto structure = take(c.structures, p_id)) structure->dispose();
    if (auto state = take(c.states, p_id)) state->dispose();
}

void GClip::disposeAll() {
    Caches& c = caches();
    for (auto& [page, loader] : c.textureLoaders) loader->dispose();
    c.textureLoaders.clear();
    c.attachmentLoaders.clear();
    ClipStructureParser::knownStructures().clear();
    // The cached structures and states are forgotten too, undisposed: a later
    // disposal of their id would otherwise release textures through a store
    // that went with the engine. Live clips keep their own.
    c.structures.clear();
    c.states.clear();
    c.pageOfClip.clear();
}

// The key is the text before the first ".png" without its line breaks: a line break followed by
// "hero.png" gives "hero". Text without ".png" gives an empty key, which the set-up methods
// replace with the clip id.
std::string GClip::pageKey(std::string_view p_atlasText) {
    const std::size_t end = p_atlasText.find(".png");
    std::string key;
    if (end == std::string_view::npos) return key;
    for (const char c : p_atlasText.substr(0, end)) {
        if (c != '\n' && c != '\r') key += c;
    }
    return key;
}

// An unknown clip, a structure without data and an unknown animation all answer "loop".
std::string GClip::getAnimationType(const std::string& p_id, const std::string& p_animationName) {
    const Caches& c = caches();
    const auto it = c.structures.find(p_id);
    if (it == c.structures.end() || !it->second->data()) return "loop";
    const std::shared_ptr<Animation> animation = it->second->data()->getAnimation(p_animationName);
    return animation ? animation->type() : "loop";
}

// --- Set-up -----------------------------------------------------------------

void GClip::init(base::Signal<double>* p_frames) {
    m_paused = false;
    m_id.clear();
    m_selected.clear();
    m_pivots.clear();
    m_bounds = GClipConfig::defaultBoundsRect;
    // Leaves the former signal first, so a repeated init does not step the clip twice per frame.
    // With a null signal nothing calls update.
    if (m_frames != nullptr) m_frames->remove(this, &GClip::update);
    m_frames = p_frames;
    if (m_frames != nullptr) m_frames->add(this, &GClip::update);
}

void GClip::setupLoaded(const std::string& p_id, std::string_view p_atlasText, BitmapRef p_bitmap) {
    m_id = p_id;
    std::string key = pageKey(p_atlasText);
    if (key.empty()) key = p_id;
    Caches& c = caches();
    c.pageOfClip[p_id] = key;
    const auto textures = c.textureLoaders.find(key);
    const auto attachments = c.attachmentLoaders.find(key);
    // Both loaders must be there to be reused. The bitmap is not looked at in that case and may be
    // null, which setupEmbedded relies on.
    if (textures != c.textureLoaders.end() && attachments != c.attachmentLoaders.end()) {
        m_textureLoader = textures->second;
        m_attachmentLoader = attachments->second;
        return;
    }
    auto textureLoader = std::make_shared<GAtlasTextureLoader>(*m_registry, std::move(p_bitmap));
    auto atlas = std::make_shared<Atlas>(p_atlasText, textureLoader);
    // Must follow the atlas, whose construction loads the pages and needs the bitmap for it.
    textureLoader->letBitmapsGo();
    auto attachmentLoader = std::make_shared<GAtlasAttachmentLoader>(std::move(atlas), *m_registry);
    m_textureLoader = textureLoader;
    m_attachmentLoader = attachmentLoader;
    // try_emplace keeps an entry that is already there, so if only one of the two was cached, it
    // stays in the cache while this clip uses its own new loader.
    c.textureLoaders.try_emplace(key, std::move(textureLoader));
    c.attachmentLoaders.try_emplace(key, std::move(attachmentLoader));
}

void GClip::setupEmbedded(const std::string& p_id, std::string_view p_atlasText, const std::string& p_pngBytes,
                          const runtime::iBitmaps& p_bitmaps) {
    std::string key = pageKey(p_atlasText);
    if (key.empty()) key = p_id;
    const Caches& c = caches();
    BitmapRef bitmap;
    // Decodes only when setupLoaded will build new loaders. The key has to be derived exactly as
    // it is there, or a null bitmap would reach the texture loader, which throws on it.
    if (!c.textureLoaders.contains(key) || !c.attachmentLoaders.contains(key)) {
        std::optional<runtime::Bitmap> decoded = p_bitmaps.decode(p_pngBytes);
        if (!decoded) throw GClipError("BitmapData not found with name: " + key);
        bitmap = std::make_shared<const runtime::Bitmap>(std::move(*decoded));
    }
    setupLoaded(p_id, p_atlasText, std::move(bitmap));
}

void GClip::addStructureLoaded(const std::string& p_id, std::string_view p_json) {
    if (!m_attachmentLoader) std::fputs("attachment loader is null\n", stderr);
    ClipStructureParser parser(m_attachmentLoader.get());
    // Parsed once per id: for a known id the JSON passed here is ignored and the earlier data
    // comes back, under a new structure and state.
    std::shared_ptr<ClipStructureData> data = parser.readStructureData(p_json, p_id);
    auto structure = std::make_shared<ClipStructure>(data);
    // Gives the structure valid world transforms at once, so it can be drawn before the first
    // update.
    structure->updateWorldTransform();
    Caches& c = caches();
    // Replaces any structure cached for the id. Clips that already play the former one keep it
    // through their own pointer.
    c.structures[p_id] = std::move(structure);
    m_bounds = {data->boundsX, data->boundsY, data->boundsW, data->boundsH};
    m_pivots = data->pivots;
    c.states[p_id] = std::make_shared<AnimationState>(std::make_shared<AnimationStateData>(data));
}

std::shared_ptr<ClipStructure> GClip::setActiveStructure(const std::string& p_id, const std::string& p_animationName,
                                                         bool p_loop) {
    Caches& c = caches();
    const auto it = c.structures.find(p_id);
    // Also answers nullptr if this structure is already active, so a repeated call does not
    // restart its animation.
    if (it == c.structures.end() || it->second == m_structure) return nullptr;
    // The cached object itself, not a copy: clips activated on the same entry share one pose and
    // one playback time.
    m_structure = it->second;
    const auto state = c.states.find(p_id);
    m_state = state != c.states.end() ? state->second : nullptr;

    const ClipStructureData& data = *m_structure->data();
    std::string name = p_animationName;
    // An unknown name falls back to the clip's first animation. A clip without animations becomes
    // active but starts nothing.
    if (!data.getAnimation(name)) name = data.animations.empty() ? std::string() : data.animations.front()->name();
    if (!name.empty() && m_state) {
        m_selected = name;
        m_state->setAnimationByName(name, p_loop);
        // Moves the start forward by a random number of seconds, so that clips started together do
        // not run in step.
        m_state->update(base::Random::shared().next());
    }
    return m_structure;
}

// --- Playing ----------------------------------------------------------------

void GClip::play() {
    // While the clip is not paused, update is already subscribed, and a second subscription must
    // not be added.
    if (!m_paused) return;
    m_paused = false;
    if (m_frames != nullptr) m_frames->add(this, &GClip::update);
}

void GClip::pause() {
    if (m_paused) return;
    m_paused = true;
    if (m_frames != nullptr) m_frames->remove(this, &GClip::update);
}

// The pointers alone do not suffice, because disposeResources can dispose the objects through the
// caches while this clip holds them.
bool GClip::playable() const {
    return m_state && m_structure && !m_state->disposed() && !m_structure->disposed() &&
           !m_structure->data()->disposed();
}

void GClip::update(double p_elapsedMs) {
    if (!playable()) return;
    // Held for the whole step: an end listener may destroy this clip, restate it
    // or free its id's resources.
    const std::shared_ptr<AnimationState> state = m_state;
    const std::shared_ptr<ClipStructure> structure = m_structure;
    // The pose is taken at the current time before time moves on, so the first update shows the
    // starting time itself.
    state->apply(*structure);
    if (isDestroyed()) return;
    // Without exact time each call advances 20 ms whatever really passed, so 50 calls play one
    // second of animation.
    const double milliseconds = GClipConfig::useExactTime ? p_elapsedMs : FIXED_STEP_MS;
    state->update(milliseconds / MILLIS_PER_SECOND);
    if (isDestroyed() || structure->disposed()) return;
    // Has to come after apply: drawing reads the world values computed here, not the local pose.
    structure->updateWorldTransform();
}

void GClip::resetAnimation(bool p_loop) {
    if (!m_state) throw GClipError("No animation state to set.");
    const std::shared_ptr<AnimationState> state = m_state;
    // The track is cleared even if no animation was ever selected; in that case nothing is started
    // again.
    state->clearTrack();
    if (!m_selected.empty()) state->setAnimationByName(m_selected, p_loop);
}

void GClip::setAnimation(const std::string& p_name, bool p_loop) {
    if (!m_state) throw GClipError("No animation state to set.");
    // Remembered so that resetAnimation can start the same animation again.
    m_selected = p_name;
    const std::shared_ptr<AnimationState> state = m_state;
    state->setAnimationByName(p_name, p_loop);
}

// --- Drawing ----------------------------------------------------------------

void GClip::onAttach() {
    // init clears the id, pivots and bounds, so set-up done before the clip is attached loses them
    // and has to follow this call.
    init(ostrel::Engine::current() != nullptr ? &ostrel::Engine::current()->signalOnFrame : nullptr);
}

void GClip::render(ostrel::RenderContext& p_context) {
    const ostrel::Node::WorldPlacement place = p_context.node.worldPlacement();
    const ClipNodeWorld world{place.x,
                              place.y,
                              place.scaleX,
                              place.scaleY,
                              place.rotation,
                              p_context.colour.a,
                              p_context.colour.r,
                              p_context.colour.g,
                              p_context.colour.b};
    // The list is a member so that its memory is reused from frame to frame.
    m_quads.clear();
    renderQuads(world, m_quads);
    for (const ClipQuad& quad : m_quads) {
        // Every texture of a clip on a node comes from the engine's store.
        const auto* texture = dynamic_cast<const OstrelClipTexture*>(quad.texture);
        if (texture == nullptr) continue;
        p_context.drawInWorld(texture->texture(),
                              ostrel::Affine::compose(quad.x, quad.y, quad.scaleX, quad.scaleY, quad.rotation),
                              {quad.red, quad.green, quad.blue, quad.alpha}, ostrel::BlendMode::Normal, quad.filter);
    }
}

std::optional<ostrel::Rect> GClip::bounds() const {
    return ostrel::Rect{static_cast<double>(m_bounds.x), static_cast<double>(m_bounds.y),
                        static_cast<double>(m_bounds.width), static_cast<double>(m_bounds.height)};
}

void GClip::renderQuads(const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const {
    // A clip whose id's resources are gone has no textures left to draw.
    if (!m_structure || m_structure->disposed() || m_structure->data()->disposed()) return;
    // The node's alpha governs only this first drawing. Each render state adds a further one with
    // its own placement and alpha, so a clip on a fully transparent node can still show its
    // states. The colour tint comes from the node in both cases.
    if (p_node.alpha != 0) {
        drawOnce(p_node.scaleX, p_node.scaleY, p_node.x, p_node.y, p_node.rotation, p_node.alpha, p_node, p_out);
    }
    if (!m_renderStates) return;
    for (const auto& state : *m_renderStates) {
        if (!state || state->alpha == 0) continue;
        drawOnce(state->scaleX, state->scaleY, state->x, state->y, state->rotation, state->alpha, p_node, p_out);
    }
}

void GClip::drawOnce(double p_scaleX, double p_scaleY, double p_x, double p_y, double p_rotation, double p_alpha,
                     const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const {
    // -1 when both scales share a sign, +1 when the drawing is mirrored. A scale
    // of 0 has no sign; its quads have no size either, so it counts as unmirrored
    // rather than turning every angle into NaN.
    const double product = p_scaleX * p_scaleY;
    const double k = product < 0 ? 1 : -1;
    const double c = std::cos(p_rotation);
    const double s = std::sin(p_rotation);
    // p_out may already hold earlier drawings; this marks where the present one begins, for the
    // pivot overlay.
    const std::size_t firstPart = p_out.size();
    for (const Symbol* symbol : m_structure->drawOrder2()) {
        const RegionAttachment* attachment = symbol->attachment.get();
        if (attachment == nullptr || symbol->hidden || !attachment->rendererObject()) continue;
        const double alpha = p_alpha * symbol->world_alpha;
        if (alpha == 0) continue;  // the engine would skip it
        // The attachment's offset goes through the symbol's matrix before the symbol's position is
        // added, so the part turns and stretches with its symbol.
        double px = symbol->worldX() + attachment->x * symbol->m00() + attachment->y * symbol->m01();
        double py = symbol->worldY() + attachment->x * symbol->m10() + attachment->y * symbol->m11();
        // Unmirrored, the sign of the angle is reversed: a symbol at 30 degrees with an attachment
        // at 15 gives -45 degrees. The node's own rotation, already in radians, joins further
        // down.
        const double theta = k * (symbol->worldRotation() + attachment->rotation) * DEGREES_TO_RADIANS;
        // A sum less one, not a product: the clips are authored against it.
        const double qx = symbol->worldScaleX() + attachment->scaleX - 1;
        const double qy = symbol->worldScaleY() + attachment->scaleY - 1;
        if (p_rotation != 0) {
            // Held in a temporary because the next line still needs the old px.
            const double rx = px * c - py * s;
            py = px * s + py * c;
            px = rx;
        }
        ClipQuad& quad = p_out.emplace_back();
        // A bare pointer, like the filter below: the quad owns neither and must not be used after
        // the structure lets them go.
        quad.texture = attachment->rendererObject().get();
        // The position was rotated above, then is scaled, then moved. Changing this order shifts
        // the parts whenever the scales differ.
        quad.x = px * p_scaleX + p_x;
        quad.y = py * p_scaleY + p_y;
        quad.scaleX = qx * p_scaleX;
        quad.scaleY = qy * p_scaleY;
        // With k at -1 this adds the drawing's rotation, with k at 1 it subtracts it, so a
        // mirrored drawing turns the other way.
        quad.rotation = theta - k * p_rotation;
        quad.red = p_node.red;
        quad.green = p_node.green;
        quad.blue = p_node.blue;
        quad.alpha = alpha;
        quad.filter = symbol->filter.get();
    }
    drawOverlays(firstPart, p_scaleX, p_scaleY, p_x, p_y, p_node, p_out);
}

void GClip::drawOverlays(std::size_t p_firstPart, double p_scaleX, double p_scaleY, double p_x, double p_y,
                         const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const {
    if (!GClipConfig::debugPivots && !GClipConfig::visibleAdditionPivots && !GClipConfig::visibleBounds) return;
    // The returned reference points into p_out and is good only until the next quad is added.
    const auto marker = [&p_out](const ClipTexture* p_texture, double p_mx, double p_my) -> ClipQuad& {
        ClipQuad& quad = p_out.emplace_back();
        quad.texture = p_texture;
        quad.x = p_mx;
        quad.y = p_my;
        return quad;
    };
    const std::shared_ptr<ClipTexture> pivot = m_registry->find(PIVOT_TEXTURE);
    if (GClipConfig::debugPivots && pivot) {
        // A marker where each part of this drawing stands.
        const std::size_t parts = p_out.size();
        for (std::size_t i = p_firstPart; i < parts; ++i) marker(pivot.get(), p_out[i].x, p_out[i].y);
    }
    if (GClipConfig::visibleAdditionPivots) {
        if (const std::shared_ptr<ClipTexture> pivot2 = m_registry->find(ADDITION_PIVOT_TEXTURE)) {
            for (const ClipPoint& point : m_pivots) {
                marker(pivot2.get(), point.x * p_scaleX + p_x, point.y * p_scaleY + p_y);
            }
        }
    }
    if (GClipConfig::visibleBounds && pivot) {
        ClipQuad& quad = marker(pivot.get(), p_node.x + p_scaleX * (m_bounds.x + m_bounds.width / 2.0),
                                p_node.y + p_scaleY * (m_bounds.y + m_bounds.height / 2.0));
        quad.scaleX = p_scaleX * m_bounds.width / 2.0;
        quad.scaleY = p_scaleY * m_bounds.height / 2.0;
        quad.alpha = BOUNDS_OVERLAY_ALPHA;
    }
}

// The list keeps ownership, so the pointer ends with removeRenderState or _destroy. If ids repeat,
// the first one added is found.
GClipRenderState* GClip::getRenderState(const std::string& p_id) const {
    if (!m_renderStates) return nullptr;
    for (const auto& state : *m_renderStates) {
        if (state && state->id() == p_id) return state.get();
    }
    return nullptr;
}

base::Ref<GClipRenderState> GClip::addRenderState(base::Owned<GClipRenderState> p_state) {
    if (!m_renderStates) m_renderStates = std::make_shared<RenderStateList>();
    // Taken before the move below, which leaves p_state without its object.
    base::Ref<GClipRenderState> ref = p_state.ref();
    m_renderStates->push_back(std::move(p_state));
    return ref;
}

void GClip::removeRenderState(const std::string& p_id) {
    if (!m_renderStates) return;
    for (auto it = m_renderStates->begin(); it != m_renderStates->end(); ++it) {
        if (*it && (*it)->id() == p_id) {
            m_renderStates->erase(it);
            // Erasing invalidates the iterator, so the search ends here. A further state with the
            // same id stays in the list.
            return;
        }
    }
}

void GClip::setActiveTextureSource(const runtime::Bitmap& p_bitmap) {
    if (!m_textureLoader) return;
    // The texture is the registry's own and may be shared, so other clips showing this page change
    // with it.
    if (const std::shared_ptr<ClipTexture> texture = m_textureLoader->activeTexture()) {
        m_registry->replaceBitmap(*texture, p_bitmap);
    }
}

// --- Shape and input --------------------------------------------------------

std::optional<ClipPoint> GClip::getPivot(int p_index) const {
    if (p_index < 0 || static_cast<std::size_t>(p_index) >= m_pivots.size()) return std::nullopt;
    return m_pivots[static_cast<std::size_t>(p_index)];
}

bool GClip::hitTest(double p_x, double p_y) const {
    // An empty area is never hit, and the divisions below would have no meaning for it.
    if (m_bounds.width == 0 || m_bounds.height == 0) return false;
    // Working in shares of the size also handles negative sizes: x 10 with width -10 and a point
    // at 5 gives 0.5, a hit. The edges count as inside.
    const double u = (p_x - m_bounds.x) / m_bounds.width;
    const double v = (p_y - m_bounds.y) / m_bounds.height;
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

void GClip::captureMouseInput(ClipPointerInput& p_input) const {
    // The flag is only ever set here, so a capture made earlier survives a miss on this clip.
    if (p_input.captured || hitTest(p_input.localX, p_input.localY)) p_input.captured = true;
}

Symbol* GClip::getSymbolByName(std::string_view p_name) const {
    return m_structure ? m_structure->getSymbol(p_name) : nullptr;
}

const std::vector<std::unique_ptr<Symbol>>* GClip::getAllSymbols() const {
    return m_structure ? &m_structure->symbols() : nullptr;
}

void GClip::updateWorldTransform() {
    if (m_structure && !m_structure->disposed()) m_structure->updateWorldTransform();
}

// --- Ending -----------------------------------------------------------------

void GClip::disposeResources() {
    // Before set-up, or after init, there is no id and so nothing to dispose.
    if (m_id.empty()) return;
    disposeResources(m_id);
    // The loaders have gone from the caches, so set-up has to run again before another structure
    // is added.
    m_textureLoader.reset();
    m_attachmentLoader.reset();
}

void GClip::_destroy() {
    m_pivots.clear();
    if (m_renderStates) {
        for (const auto& state : *m_renderStates) {
            if (state) state->dispose();
        }
        m_renderStates.reset();
    }
    // Unsubscribes before the base class ends the component, so no later frame calls into it.
    // Cached resources stay for other clips; disposeResources frees those.
    if (m_frames != nullptr) m_frames->remove(this, &GClip::update);
    m_frames = nullptr;
    Component::_destroy();
}

}  // namespace clip
