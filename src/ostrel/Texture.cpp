#include "ostrel/Texture.h"

#include "ostrel/Gl.h"

namespace ostrel {

int Texture::width() const {
    if (m_frame) return m_frame->width;
    return m_rotated ? m_region.height : m_region.width;
}

int Texture::height() const {
    if (m_frame) return m_frame->height;
    return m_rotated ? m_region.width : m_region.height;
}

bool Texture::loaded() const {
    const Texture& p = page();
    return !m_released && !p.m_released && (p.m_bitmap != nullptr || p.m_reload);
}

void Texture::setBitmap(runtime::Bitmap p_bitmap) {
    setBitmap(std::make_shared<const runtime::Bitmap>(std::move(p_bitmap)));
}

void Texture::setBitmap(std::shared_ptr<const runtime::Bitmap> p_bitmap) {
    if (!isPage() || m_released || p_bitmap == nullptr) return;
    const std::size_t expected = static_cast<std::size_t>(p_bitmap->width) * p_bitmap->height * 4;
    if (p_bitmap->width <= 0 || p_bitmap->height <= 0 || p_bitmap->rgba.size() != expected) return;
    m_bitmap = std::move(p_bitmap);
    m_reload = nullptr;
    m_region = {0, 0, m_bitmap->width, m_bitmap->height};
    m_dirty = true;
    static std::uint64_t s_lastVersion = 0;
    m_version = ++s_lastVersion;
    computeQuad();
    refreshCuts();
}

void Texture::setReload(Reload p_reload) {
    if (!isPage() || m_released) return;
    m_reload = std::move(p_reload);
}

void Texture::refreshCuts() {
    for (const auto& weak : m_cuts) {
        if (auto cut = weak.lock()) {
            cut->computeQuad();
            cut->refreshCuts();
        }
    }
}

void Texture::computeQuad() {
    const Texture& p = page();
    const double pageW = p.m_bitmap != nullptr ? p.m_bitmap->width : std::max(1, p.m_region.width);
    const double pageH = p.m_bitmap != nullptr ? p.m_bitmap->height : std::max(1, p.m_region.height);
    // The upright picture's trimmed size and where it starts in the untrimmed one.
    const double w = m_rotated ? m_region.height : m_region.width;
    const double h = m_rotated ? m_region.width : m_region.height;
    const double left = m_frame ? -m_frame->x : 0;
    const double top = m_frame ? -m_frame->y : 0;
    const double x0 = left - width() / 2.0, y0 = top - height() / 2.0;
    const float xs[4] = {float(x0), float(x0 + w), float(x0 + w), float(x0)};
    const float ys[4] = {float(y0), float(y0), float(y0 + h), float(y0 + h)};
    const double u0 = m_region.x / pageW, v0 = m_region.y / pageH;
    const double u1 = (m_region.x + m_region.width) / pageW, v1 = (m_region.y + m_region.height) / pageH;
    for (int i = 0; i < 4; ++i) {
        m_quad.x[i] = xs[i];
        m_quad.y[i] = ys[i];
    }
    if (!m_rotated) {
        const float us[4] = {float(u0), float(u1), float(u1), float(u0)};
        const float vs[4] = {float(v0), float(v0), float(v1), float(v1)};
        for (int i = 0; i < 4; ++i) {
            m_quad.u[i] = us[i];
            m_quad.v[i] = vs[i];
        }
    } else {
        // Turned a quarter-turn counter-clockwise on the page: the upright top-left
        // lies at the region's bottom-left, the top-right at its top-left.
        const float us[4] = {float(u0), float(u0), float(u1), float(u1)};
        const float vs[4] = {float(v1), float(v0), float(v0), float(v1)};
        for (int i = 0; i < 4; ++i) {
            m_quad.u[i] = us[i];
            m_quad.v[i] = vs[i];
        }
    }
    computeSolid();
    m_contentFound[0] = m_contentFound[1] = false;
    m_content[0].reset();
    m_content[1].reset();
}

const std::optional<Texture::Solid>& Texture::content(bool p_premultiplied) {
    const int which = p_premultiplied ? 1 : 0;
    if (!m_contentFound[which]) {
        m_content[which] = findContent(p_premultiplied);
        // Without the page's pixels nothing is known yet; they may come back.
        m_contentFound[which] = page().m_bitmap != nullptr;
    }
    return m_content[which];
}

std::optional<Texture::Solid> Texture::findContent(bool p_premultiplied) const {
    const Texture& p = page();
    const runtime::Bitmap* bitmap = p.m_bitmap.get();
    if (bitmap == nullptr || m_rotated) return std::nullopt;
    const PixelRect page{0, 0, bitmap->width, bitmap->height};
    if (m_region.intersect(page) != m_region || m_region.empty()) return std::nullopt;
    // The region and the ring of texels round it: a sample at the quad's edge
    // blends a texel beyond the region.
    const PixelRect ring =
        PixelRect{m_region.x - 1, m_region.y - 1, m_region.width + 2, m_region.height + 2}.intersect(page);
    const std::uint8_t* rgba = bitmap->rgba.data();
    const auto shows = [&](int p_x, int p_y) {
        const std::uint8_t* t = rgba + (static_cast<std::size_t>(p_y) * bitmap->width + p_x) * 4;
        return p_premultiplied ? (t[0] | t[1] | t[2] | t[3]) != 0 : t[3] != 0;
    };
    const auto rowShows = [&](int p_y) {
        for (int x = ring.x; x < ring.x + ring.width; ++x) {
            if (shows(x, p_y)) return true;
        }
        return false;
    };
    // From each side inwards to the first texel that shows: a picture with
    // little clear margin costs a few rows and columns.
    int top = ring.y, bottom = ring.y + ring.height;
    while (top < bottom && !rowShows(top)) ++top;
    const float x0 = m_quad.x[0] - float(m_region.x), y0 = m_quad.y[0] - float(m_region.y);
    if (top == bottom)
        return Solid{x0 + float(m_region.x), y0 + float(m_region.y), x0 + float(m_region.x), y0 + float(m_region.y)};
    while (!rowShows(bottom - 1)) --bottom;
    const auto columnShows = [&](int p_x) {
        for (int y = top; y < bottom; ++y) {
            if (shows(p_x, y)) return true;
        }
        return false;
    };
    int left = ring.x, right = ring.x + ring.width;
    while (!columnShows(left)) ++left;
    while (!columnShows(right - 1)) --right;
    // A sample blends the texels within a texel of it.
    return Solid{x0 + float(left - 1), y0 + float(top - 1), x0 + float(right + 1), y0 + float(bottom + 1)};
}

void Texture::computeSolid() {
    m_solid.reset();
    const Texture& p = page();
    const runtime::Bitmap* bitmap = p.m_bitmap.get();
    // Small pictures hide little; the search costs a look at each texel of the
    // box it finds.
    constexpr int SMALLEST_SIDE = 48;
    if (bitmap == nullptr || m_rotated || m_region.width < SMALLEST_SIDE || m_region.height < SMALLEST_SIDE) return;
    const PixelRect r = m_region.intersect({0, 0, bitmap->width, bitmap->height});
    if (r != m_region) return;
    const auto opaque = [bitmap](int p_x, int p_y) {
        return bitmap->rgba[(static_cast<std::size_t>(p_y) * bitmap->width + p_x) * 4 + 3] == 255;
    };
    const int midX = r.x + r.width / 2, midY = r.y + r.height / 2;
    if (!opaque(midX, midY)) return;
    // The run of full texels through the middle along one axis, widened
    // along the other as far as every texel of the run stays full. Across
    // first suits a wide picture with round corners, down first a tall one:
    // the larger box of the two is kept.
    struct Found {
        int left, top, right, bottom;
        long long area() const { return static_cast<long long>(right - left) * (bottom - top); }
    };
    const auto search = [&](bool p_acrossFirst) {
        Found f{midX, midY, midX + 1, midY + 1};
        const auto fullRow = [&](int p_y) {
            for (int x = f.left; x < f.right; ++x) {
                if (!opaque(x, p_y)) return false;
            }
            return true;
        };
        const auto fullColumn = [&](int p_x) {
            for (int y = f.top; y < f.bottom; ++y) {
                if (!opaque(p_x, y)) return false;
            }
            return true;
        };
        if (p_acrossFirst) {
            while (f.left > r.x && opaque(f.left - 1, midY)) --f.left;
            while (f.right < r.x + r.width && opaque(f.right, midY)) ++f.right;
            while (f.top > r.y && fullRow(f.top - 1)) --f.top;
            while (f.bottom < r.y + r.height && fullRow(f.bottom)) ++f.bottom;
        } else {
            while (f.top > r.y && opaque(midX, f.top - 1)) --f.top;
            while (f.bottom < r.y + r.height && opaque(midX, f.bottom)) ++f.bottom;
            while (f.left > r.x && fullColumn(f.left - 1)) --f.left;
            while (f.right < r.x + r.width && fullColumn(f.right)) ++f.right;
        }
        return f;
    };
    const Found across = search(true), down = search(false);
    const Found best = across.area() >= down.area() ? across : down;
    int left = best.left, top = best.top, right = best.right, bottom = best.bottom;
    // A sample blends the texels around it: one texel in from every side,
    // only full ones are read.
    left += 1;
    top += 1;
    right -= 1;
    bottom -= 1;
    if (right - left < SMALLEST_SIDE / 2 || bottom - top < SMALLEST_SIDE / 2) return;
    // From page texels to the quad's coordinates (the region's top-left is
    // the quad's first corner).
    const float x0 = m_quad.x[0] - float(r.x), y0 = m_quad.y[0] - float(r.y);
    m_solid = Solid{x0 + float(left), y0 + float(top), x0 + float(right), y0 + float(bottom)};
}

unsigned Texture::glName() {
    if (!isPage()) return page().glName();
    if (m_released) return 0;
    if (m_glName != 0 && !m_dirty) return m_glName;
    // After a lost context a page that let go of its pixels gets them back, if
    // they still fit the regions cut from it.
    if (m_bitmap == nullptr && m_reload) {
        std::shared_ptr<const runtime::Bitmap> again = m_reload();
        if (again != nullptr && again->width == m_region.width && again->height == m_region.height &&
            again->rgba.size() == static_cast<std::size_t>(again->width) * again->height * 4) {
            m_bitmap = std::move(again);
        }
    }
    if (m_bitmap == nullptr) return 0;
    if (m_glName == 0) {
        GLuint name = 0;
        glGenTextures(1, &name);
        m_glName = name;
    }
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_bitmap->width, m_bitmap->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 m_bitmap->rgba.data());
    m_dirty = false;
    if (m_reload) m_bitmap.reset();
    return m_glName;
}

void Texture::releaseGl() {
    if (m_glName != 0) {
        const GLuint name = m_glName;
        glDeleteTextures(1, &name);
    }
    m_glName = 0;
}

}  // namespace ostrel
