// A skeletal clip on a node of the engine: one clip id posed by its own
// structure and animation state, advanced on the engine's frame callback, and
// drawn as textured quads once for its node and once per extra drawing.
//
// Process-wide caches let every clip of one id share its parsed file, and every
// clip of one atlas page share its textures.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Signal.h"
#include "clip/AnimationState.h"
#include "clip/ClipQuad.h"
#include "clip/ClipStructure.h"
#include "clip/GAtlasAttachmentLoader.h"
#include "clip/GAtlasTextureLoader.h"
#include "clip/GClipConfig.h"
#include "clip/GClipRenderState.h"
#include "ostrel/Component.h"

namespace clip {

// A pointer event offered to a clip, in the node's local axes.
struct ClipPointerInput {
    double localX = 0;
    double localY = 0;
    bool captured = false;
};

class GClip : public ostrel::Component {
public:
    explicit GClip(iTextureRegistry& p_registry);
    ~GClip() override;

    // --- Process-wide -------------------------------------------------------
    // Frees the atlas page, parsed file, structure and state of a clip id. The
    // page's textures go for every id of that page.
    static void disposeResources(const std::string& p_id);
    // Drops every cache at once (the textures go with the engine's store);
    // clips still alive keep what they hold.
    static void disposeAll();
    // The page key of an atlas: its text up to the first ".png", line breaks removed.
    static std::string pageKey(std::string_view p_atlasText);
    // The "type" of an animation of the id; "loop" when anything is missing.
    static std::string getAnimationType(const std::string& p_id, const std::string& p_animationName);

    // --- Set-up -------------------------------------------------------------
    // Joins p_frames (the engine's per-frame callback, elapsed milliseconds).
    // Attaching the clip to a node does this with the running engine's.
    void init(base::Signal<double>* p_frames);
    void setupLoaded(const std::string& p_id, std::string_view p_atlasText, BitmapRef p_bitmap);
    // As setupLoaded, decoding the page only when no clip of that page did.
    void setupEmbedded(const std::string& p_id, std::string_view p_atlasText, const std::string& p_pngBytes,
                       const runtime::iBitmaps& p_bitmaps);
    void addStructureLoaded(const std::string& p_id, std::string_view p_json);
    // Makes the id's newest structure and state this clip's and starts the
    // animation (the first one when the name is missing) at a random point of
    // its first second. nullptr when nothing changed.
    std::shared_ptr<ClipStructure> setActiveStructure(const std::string& p_id, const std::string& p_animationName,
                                                      bool p_loop = true);

    // --- Playing ------------------------------------------------------------
    void play();
    void pause();
    virtual void update(double p_elapsedMs);
    // Ends the current track (its end is reported) and starts the selected
    // animation again from 0.
    void resetAnimation(bool p_loop = true);
    // Fails with "Animation not found: " and the name; the current track goes on.
    void setAnimation(const std::string& p_name, bool p_loop = true);
    const std::string& activeAnimation() const { return m_selected; }
    ClipStructure* activeStructure() const { return m_structure.get(); }
    AnimationState* activeAnimationState() const { return m_state.get(); }
    Listeners<int>* onStart() const { return m_state ? &m_state->onStart : nullptr; }
    Listeners<int, int>* onComplete() const { return m_state ? &m_state->onComplete : nullptr; }
    Listeners<int>* onEnd() const { return m_state ? &m_state->onEnd : nullptr; }

    // --- Drawing ------------------------------------------------------------
    // Appends this frame's quads; allocates nothing once p_out has grown.
    void renderQuads(const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const;
    // The engine's drawing of the clip's node: its quads into the node's batch.
    void render(ostrel::RenderContext& p_context) override;
    GClipRenderState* getRenderState(const std::string& p_id) const;
    base::Ref<GClipRenderState> addRenderState(base::Owned<GClipRenderState> p_state);
    void removeRenderState(const std::string& p_id);
    void removeAllrenderStates() { m_renderStates.reset(); }
    // Draws from the caller's own list from now on, with whatever it later holds.
    void setRenderStates(std::shared_ptr<RenderStateList> p_states) { m_renderStates = std::move(p_states); }
    void setActiveTextureSource(const runtime::Bitmap& p_bitmap);
    GAtlasTextureLoader* atlas() const { return m_textureLoader.get(); }

    // --- Shape and input ----------------------------------------------------
    void setBounds(int p_x, int p_y, int p_width, int p_height) { m_bounds = {p_x, p_y, p_width, p_height}; }
    ClipBounds getBounds() const { return m_bounds; }
    std::optional<ClipPoint> getPivot(int p_index) const;
    bool hitTest(double p_x, double p_y) const override;
    std::optional<ostrel::Rect> bounds() const override;
    void captureMouseInput(ClipPointerInput& p_input) const;
    Symbol* getSymbolByName(std::string_view p_name) const;
    const std::vector<std::unique_ptr<Symbol>>* getAllSymbols() const;
    void updateWorldTransform();

    // --- Ending -------------------------------------------------------------
    // Frees this clip's id's resources and forgets the loaders it freed.
    void disposeResources();
    void dispose() { destroy(); }
    const std::string& id() const { return m_id; }

protected:
    // The frame callback the clip joined, for components that start and stop it themselves.
    base::Signal<double>* frameSignal() const { return m_frames; }
    void onAttach() override;
    void _destroy() override;

private:
    void drawOnce(double p_scaleX, double p_scaleY, double p_x, double p_y, double p_rotation, double p_alpha,
                  const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const;
    void drawOverlays(std::size_t p_firstPart, double p_scaleX, double p_scaleY, double p_x, double p_y,
                      const ClipNodeWorld& p_node, std::vector<ClipQuad>& p_out) const;
    bool playable() const;

    iTextureRegistry* m_registry;
    base::Signal<double>* m_frames = nullptr;
    std::string m_id;
    std::shared_ptr<GAtlasTextureLoader> m_textureLoader;
    std::shared_ptr<GAtlasAttachmentLoader> m_attachmentLoader;
    std::shared_ptr<ClipStructure> m_structure;
    std::shared_ptr<AnimationState> m_state;
    std::string m_selected;
    ClipBounds m_bounds = GClipConfig::defaultBoundsRect;
    std::vector<ClipPoint> m_pivots;
    std::shared_ptr<RenderStateList> m_renderStates;
    bool m_paused = false;
    std::vector<ClipQuad> m_quads;  // kept from frame to frame
};

}  // namespace clip
