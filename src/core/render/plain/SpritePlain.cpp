/*
 * Fills a sprite with pictures and ties it to its container. A texture id is looked up in the
 * asset store, while a glyph is copied out of the stored font page; both ways end in addPicture,
 * which hangs the result under the sprite's display-list object. The sprite remembers the
 * container it was added to so that it can take itself out again.
 */
#include "core/render/plain/SpritePlain.h"

#include "base/Numbers.h"
#include "core/Debug.h"
#include "core/render/plain/AssetsPlain.h"

namespace core {

void SpritePlain::initialize(const std::optional<std::string>& p_textureId) {
    if (p_textureId) setTexture(*p_textureId);
}

void SpritePlain::setTexture(const std::string& p_textureId) {
    // Only the latest texture is held here, though pictures from earlier calls stay as children.
    m_texture = AssetsPlain::getTexture(p_textureId);
    addPicture(AssetsPlain::getBitmap(p_textureId), p_textureId);
}

void SpritePlain::addPicture(std::shared_ptr<PlainContainer> p_picture, const std::string& p_name) {
    // A missing picture or container is only traced, so the caller carries on.
    if (!p_picture || !m_container) {
        Debug::trace(std::string(NO_CHILD) + " [" + p_name + "]");
        return;
    }
    m_container->addChild(p_picture);
}

void SpritePlain::cutFromFontPage(const PlainRect& p_rect, const std::string& p_name) {
    const std::shared_ptr<TexturePlain> page = AssetsPlain::getTexture(FONT_PAGE);
    // The null picture is passed on purpose, so that the failure is traced under the glyph's name.
    if (!page || !page->bitmapData) {
        addPicture(nullptr, p_name);
        return;
    }
    const runtime::Bitmap& from = *page->bitmapData;
    auto glyph = std::make_shared<runtime::Bitmap>();
    // Fractions are cut off and negative sizes become 0, which gives an empty picture rather than
    // a bad allocation.
    glyph->width = std::max(0, base::truncate(p_rect.width));
    glyph->height = std::max(0, base::truncate(p_rect.height));
    glyph->rgba.assign(static_cast<std::size_t>(glyph->width) * glyph->height * 4, 0);
    const int left = base::truncate(p_rect.x), top = base::truncate(p_rect.y);
    for (int y = 0; y < glyph->height; ++y) {
        for (int x = 0; x < glyph->width; ++x) {
            const int px = left + x, py = top + y;
            // Pixels off the page stay zero and the glyph keeps its full size: left 250 and width
            // 10 on a 256-wide page copies 6 columns.
            if (px < 0 || py < 0 || px >= from.width || py >= from.height) continue;
            for (int c = 0; c < 4; ++c) {
                // Rows are packed at four bytes a pixel: pixel 3,2 of a 10-wide glyph starts at
                // byte 92.
                glyph->rgba[(static_cast<std::size_t>(y) * glyph->width + x) * 4 + c] =
                    from.rgba[(static_cast<std::size_t>(py) * from.width + px) * 4 + c];
            }
        }
    }
    auto picture = std::make_shared<PlainContainer>();
    picture->bitmap = std::move(glyph);
    addPicture(std::move(picture), p_name);
}

void SpritePlain::setSubTexture(const TexturePlain& p_texture) {
    // The fractions refer to the parent's surface when there is one: 0.25 of a 512-wide parent is
    // pixel 128.
    const double surfaceWidth = p_texture.parent ? p_texture.parent->textureWidth : p_texture.textureWidth;
    const double surfaceHeight = p_texture.parent ? p_texture.parent->textureHeight : p_texture.textureHeight;
    const PlainRect& uv = p_texture.uvRect;
    cutFromFontPage(
        {double(base::truncate(uv.x * surfaceWidth)), double(base::truncate(uv.y * surfaceHeight)),
         double(base::truncate(uv.width * surfaceWidth)), double(base::truncate(uv.height * surfaceHeight))},
        p_texture.frameName);
}

// The rectangle is already in page pixels, so no conversion is needed.
void SpritePlain::setSubTexture2(const PlainGlyph& p_glyph) { cutFromFontPage(p_glyph.bitmapRect, ""); }

void SpritePlain::addToContainer(iDisplayObject* p_container, int p_index) {
    if (p_container == nullptr) return;
    // Kept for removeFromContainer; a null container returns earlier and leaves the previous one
    // recorded.
    m_parent = p_container;
    p_container->add(this, p_index);
}

void SpritePlain::removeFromContainer() {
    if (iDisplayObject* container = m_parent.get()) container->remove(this);
    m_parent.reset();
}

void SpritePlain::setScale(double p_x, double p_y) {
    setScaleX(p_x);
    setScaleY(p_y);
}

// The size includes the sprite's own scale and loses its fraction: 10 pixels at scale 1.25 give
// 12.
int SpritePlain::width() const { return m_container ? base::truncate(m_container->width()) : 0; }

int SpritePlain::height() const { return m_container ? base::truncate(m_container->height()) : 0; }

std::optional<std::string> SpritePlain::clickName() const {
    // The pointer form of any_cast gives null instead of throwing, so empty data or data of
    // another type reports no name.
    if (const auto* text = std::any_cast<std::string>(&m_customData)) return *text;
    return std::nullopt;
}

void SpritePlain::_destroy() {
    m_customData.reset();
    m_texture.reset();
    m_parent.reset();
    NodePlain::_destroy();
}

}  // namespace core
