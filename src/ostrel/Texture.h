// A picture that quads are drawn with: a whole page made from a bitmap, or a
// rectangle cut from a page (an atlas region). Pages keep their pixels so the
// GPU copy can be made again after the context is lost, unless they are told
// how to get them back: then they let go of them once they are on the GPU. A
// page made from a bitmap that the loader also holds shares it, not a copy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ostrel/Geometry.h"
#include "runtime/Device.h"

namespace ostrel {

class TextureStore;

// Where a trimmed region sits in its untrimmed picture, in the atlas files' sense:
// x and y are zero or negative (minus the blank margin cut off left and top),
// width and height are the untrimmed size.
struct TextureFrame {
    int x = 0, y = 0, width = 0, height = 0;
};

class Texture {
public:
    const std::string& id() const { return m_id; }
    // The picture's size in pixels: the untrimmed frame when there is one.
    int width() const;
    int height() const;
    // Whether the page has pixels. A page made to be filled later draws nothing
    // until setBitmap; a released texture draws nothing ever again.
    bool loaded() const;
    bool released() const { return m_released || (m_page != nullptr && m_page->m_released); }

    bool premultiplied() const { return m_premultiplied; }
    void setPremultiplied(bool p_premultiplied) { m_premultiplied = p_premultiplied; }

    // The page this was cut from (itself for a page).
    const Texture& page() const { return m_page != nullptr ? *m_page : *this; }
    Texture& page() { return m_page != nullptr ? *m_page : *this; }
    bool isPage() const { return m_page == nullptr; }
    // The rectangle on the page, in page pixels, as stored there (turned when rotated).
    const PixelRect& region() const { return m_region; }
    bool rotated() const { return m_rotated; }
    const std::optional<TextureFrame>& frame() const { return m_frame; }
    // Ids of the textures cut from this one.
    const std::vector<std::string>& children() const { return m_children; }

    // Pages only: gives the page (new) pixels; the GPU copy is refreshed before the
    // next draw. A bitmap of another size resizes the page's region.
    void setBitmap(runtime::Bitmap p_bitmap);
    void setBitmap(std::shared_ptr<const runtime::Bitmap> p_bitmap);
    // Pages only: the page's pixels again (decoded anew from its file), or none.
    using Reload = std::function<std::shared_ptr<const runtime::Bitmap>()>;
    // From the next upload on, the page keeps its pixels on the GPU only and
    // asks p_reload for them after a lost context. A new bitmap forgets it.
    void setReload(Reload p_reload);
    // Changes with every new bitmap of the page, and no two pages ever share a
    // value: a kept picture of it is up to date while this stays the same.
    std::uint64_t version() const { return page().m_version; }

    // The quad to draw, in the picture's own pixels, centred on the untrimmed
    // picture's middle: corners top-left, top-right, bottom-right, bottom-left,
    // and their texture coordinates.
    struct Quad {
        float x[4], y[4], u[4], v[4];
    };
    const Quad& quad() const { return m_quad; }
    // A box of the quad's own coordinates (as the quad's corners) that every
    // sample of the picture there fills at full strength, bilinear neighbours
    // included; none for small, turned or see-through pictures. A change
    // beneath it, where it is drawn upright at full alpha, cannot show.
    struct Solid {
        float left, top, right, bottom;
    };
    const std::optional<Solid>& solid() const { return m_solid; }
    // A box of the quad's own coordinates outside which every sample of the
    // picture, bilinear neighbours and the page's texels next to the region
    // included, is clear: nothing but zeros where the page is premultiplied,
    // no alpha where it is not. Drawn with a blending that leaves what lies
    // beneath as it is under a clear sample, the quad changes no pixel
    // outside it. It may be empty (a clear picture); none for a turned
    // picture or when the page's pixels are no longer at hand. Found from the
    // page's pixels the first time it is asked for.
    const std::optional<Solid>& content(bool p_premultiplied);

    // GPU name of the page, made (or made again) on demand; 0 without pixels or
    // without a context. For the engine's drawing code.
    unsigned glName();
    void forgetGl() { m_glName = 0; }
    void releaseGl();

private:
    friend class TextureStore;
    Texture() = default;
    void computeQuad();
    void computeSolid();
    std::optional<Solid> findContent(bool p_premultiplied) const;
    void refreshCuts();

    std::string m_id;
    Texture* m_page = nullptr;            // the page; the store keeps it alive while this is registered
    Texture* m_parent = nullptr;          // what this was cut from
    std::shared_ptr<Texture> m_pageKeep;  // a region keeps its page's memory alive
    PixelRect m_region;
    bool m_rotated = false;
    std::optional<TextureFrame> m_frame;
    bool m_premultiplied = false;
    bool m_released = false;
    std::vector<std::string> m_children;
    std::vector<std::string> m_aliases;  // further ids it is registered under
    std::vector<std::weak_ptr<Texture>> m_cuts;
    Quad m_quad{};
    std::optional<Solid> m_solid;
    // content(): straight, premultiplied; found or not yet
    std::optional<Solid> m_content[2];
    bool m_contentFound[2] = {false, false};
    // pages only
    std::shared_ptr<const runtime::Bitmap> m_bitmap;  // none once on the GPU when there is a reload
    Reload m_reload;
    bool m_dirty = false;
    std::uint64_t m_version = 0;
    unsigned m_glName = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace ostrel
