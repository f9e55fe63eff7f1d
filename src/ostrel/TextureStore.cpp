/*
 * Keeps a map from id to shared texture through which pages and the regions cut from them are
 * found. The methods that register a new texture go through add(), which refuses an empty or taken
 * id, and cutAtlas() feeds each XML entry to cut(). A refused call returns nullptr or false and
 * leaves its reason in m_lastError, which a later success does not clear. Release runs from the
 * cuts up to the page, whose GPU name and pixels go last.
 */
#include "ostrel/TextureStore.h"

#include <pugixml.hpp>

#include "base/Xml.h"

namespace ostrel {

// Releasing pages calls glDeleteTextures for those already uploaded, so the GL context has to be
// current still when the store is destroyed.
TextureStore::~TextureStore() { releaseAll(); }

TexturePtr TextureStore::get(const std::string& p_id) const {
    const auto it = m_textures.find(p_id);
    return it == m_textures.end() ? nullptr : it->second;
}

TexturePtr TextureStore::add(std::string p_id, std::shared_ptr<Texture> p_texture) {
    if (p_id.empty()) {
        m_lastError = "a texture needs an id";
        return nullptr;
    }
    // Checked first because emplace would silently keep the old entry while p_texture already
    // carried the id.
    if (m_textures.count(p_id) != 0) {
        m_lastError = "texture id already registered: " + p_id;
        return nullptr;
    }
    p_texture->m_id = p_id;
    m_textures.emplace(std::move(p_id), p_texture);
    return p_texture;
}

TexturePtr TextureStore::makeFromBitmap(const std::string& p_id, runtime::Bitmap p_bitmap, bool p_premultiplied) {
    return makeFromBitmap(p_id, std::make_shared<const runtime::Bitmap>(std::move(p_bitmap)), p_premultiplied);
}

TexturePtr TextureStore::makeFromBitmap(const std::string& p_id, std::shared_ptr<const runtime::Bitmap> p_bitmap,
                                        bool p_premultiplied) {
    // Negative sides count as 0 so that they cannot wrap to a huge unsigned size; a 2 by 3 bitmap
    // must hold 24 bytes.
    const std::size_t expected =
        p_bitmap ? static_cast<std::size_t>(std::max(0, p_bitmap->width)) * std::max(0, p_bitmap->height) * 4 : 0;
    if (!p_bitmap || p_bitmap->width <= 0 || p_bitmap->height <= 0 || p_bitmap->rgba.size() != expected) {
        m_lastError = "bitmap without pixels for texture " + p_id;
        return nullptr;
    }
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->m_premultiplied = p_premultiplied;
    if (!add(p_id, texture)) return nullptr;
    texture->setBitmap(std::move(p_bitmap));
    return texture;
}

TexturePtr TextureStore::makeEmpty(const std::string& p_id) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    return add(p_id, texture);
}

TexturePtr TextureStore::cut(const std::string& p_parentId, const Cut& p_cut, bool p_alsoBareName) {
    const TexturePtr parent = get(p_parentId);
    if (!parent) {
        m_lastError = "no texture to cut from: " + p_parentId;
        return nullptr;
    }
    const std::string id = p_parentId + "_" + p_cut.name;
    // Both names are checked before anything is made, so a refusal leaves no half-registered
    // region, and the add() below cannot fail.
    if (has(id) || (p_alsoBareName && has(p_cut.name))) {
        m_lastError = "texture id already registered: " + (has(id) ? id : p_cut.name);
        return nullptr;
    }
    TexturePtr texture = cutUnregistered(parent, p_cut);
    if (!texture) return nullptr;
    texture->m_id.clear();
    add(id, texture);
    if (p_alsoBareName) {
        m_textures.emplace(p_cut.name, texture);
        // releaseOne() finds the bare name through this list. An entry left behind would keep
        // releaseAll() looping, as its m_id would no longer be found.
        texture->m_aliases.push_back(p_cut.name);
    }
    parent->m_children.push_back(id);
    return texture;
}

// The map holds no reference to this page, so release() and forgetGl() of the store do not reach
// it. A bitmap that setBitmap() refuses gives a texture without pixels, not nullptr.
TexturePtr TextureStore::makeUnregistered(const std::string& p_name, runtime::Bitmap p_bitmap, bool p_premultiplied) {
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->m_id = p_name;
    texture->m_premultiplied = p_premultiplied;
    texture->setBitmap(std::move(p_bitmap));
    return texture;
}

TexturePtr TextureStore::cutUnregistered(const TexturePtr& p_parent, const Cut& p_cut) {
    if (!p_parent || p_parent->released()) return nullptr;
    auto texture = std::shared_ptr<Texture>(new Texture());
    texture->m_id = p_parent->m_id + "_" + p_cut.name;
    // Points straight at the page even when the parent is itself a region, because page() follows
    // a single step.
    texture->m_page = &p_parent->page();
    texture->m_parent = p_parent.get();
    texture->m_pageKeep = p_parent->isPage() ? p_parent : p_parent->m_pageKeep;
    // A region of a region: its rectangle is relative to the parent's.
    texture->m_region = {p_parent->m_region.x + p_cut.region.x, p_parent->m_region.y + p_cut.region.y,
                         std::max(0, p_cut.region.width), std::max(0, p_cut.region.height)};
    texture->m_frame = p_cut.frame;
    texture->m_rotated = p_cut.rotated;
    texture->m_premultiplied = p_parent->m_premultiplied;
    // Needs the page, region, frame and rotation set above, since the quad is worked out from all
    // four.
    texture->computeQuad();
    // Held weakly, so a parent does not keep its cuts alive; setBitmap() on the page recomputes
    // their quads through this list.
    p_parent->m_cuts.push_back(texture);
    return texture;
}

bool TextureStore::cutAtlas(const std::string& p_pageId, std::string_view p_xml, bool p_bareNames) {
    if (!has(p_pageId)) {
        m_lastError = "no atlas page " + p_pageId;
        return false;
    }
    pugi::xml_document document;
    const base::xml::ParseResult parsed = base::xml::parse(document, p_xml);
    if (!parsed.ok) {
        m_lastError = "atlas XML of " + p_pageId + ": " + parsed.error;
        return false;
    }
    for (const pugi::xml_node& sub : document.document_element().children()) {
        if (sub.type() != pugi::node_element) continue;
        Cut region;
        region.name = base::xml::text(sub, "name");
        region.region = {base::xml::integer(sub, "x"), base::xml::integer(sub, "y"), base::xml::integer(sub, "width"),
                         base::xml::integer(sub, "height")};
        // The frame counts only when all four attributes are there; otherwise the picture's size
        // is the region's own.
        if (base::xml::has(sub, "frameX") && base::xml::has(sub, "frameY") && base::xml::has(sub, "frameWidth") &&
            base::xml::has(sub, "frameHeight")) {
            region.frame = TextureFrame{base::xml::integer(sub, "frameX"), base::xml::integer(sub, "frameY"),
                                        base::xml::integer(sub, "frameWidth"), base::xml::integer(sub, "frameHeight")};
        }
        region.rotated = base::xml::flag(sub, "rotated");
        if (region.name.empty()) continue;
        if (!cut(p_pageId, region, p_bareNames)) return false;
    }
    return true;
}

void TextureStore::releaseOne(const std::string& p_id) {
    const TexturePtr texture = get(p_id);
    if (!texture) return;
    // Children first: releasing a page releases every region cut from it.
    const std::vector<std::string> children = texture->m_children;
    // Walks a copy, since each child's release erases its id from this texture's m_children.
    for (const std::string& child : children) releaseOne(child);
    m_textures.erase(texture->m_id);
    for (const std::string& alias : texture->m_aliases) {
        const auto it = m_textures.find(alias);
        if (it != m_textures.end() && it->second == texture) m_textures.erase(it);
    }
    // Unregistered cuts are not in m_children, but released() also looks at the page's flag, so
    // they count as released with it.
    texture->m_released = true;
    if (texture->isPage()) {
        texture->releaseGl();
        texture->m_bitmap.reset();
        texture->m_reload = nullptr;
    } else {
        if (texture->m_parent != nullptr) std::erase(texture->m_parent->m_children, texture->m_id);
    }
}

void TextureStore::release(const std::string& p_id) {
    const TexturePtr texture = get(p_id);
    if (!texture) return;
    releaseOne(texture->m_id);
}

// Starts again from the first entry each time, because one release can erase many entries and
// would invalidate a running iterator.
void TextureStore::releaseAll() {
    while (!m_textures.empty()) releaseOne(m_textures.begin()->second->m_id);
}

std::vector<std::string> TextureStore::ids() const {
    std::vector<std::string> result;
    result.reserve(m_textures.size());
    for (const auto& [id, texture] : m_textures) result.push_back(id);
    return result;
}

// Drops the names without glDeleteTextures, as they died with the old context and the new one may
// hand out the same numbers. At 0, glName() uploads again.
void TextureStore::forgetGl() {
    for (auto& [id, texture] : m_textures) texture->forgetGl();
}

}  // namespace ostrel
