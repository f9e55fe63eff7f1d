// The engine's texture store as the clip runtime's texture registry: every clip
// page and region lives in the one store the rest of the game draws from.
#pragma once

#include <functional>
#include <memory>

#include "clip/iTextureRegistry.h"
#include "ostrel/Texture.h"
#include "ostrel/TextureStore.h"

namespace clip {

// A store texture seen through the clip runtime's eyes.
class OstrelClipTexture : public ClipTexture {
public:
    explicit OstrelClipTexture(ostrel::TexturePtr p_texture) : m_texture(std::move(p_texture)) {}
    const std::string& id() const override { return m_texture->id(); }
    int width() const override { return m_texture->width(); }
    int height() const override { return m_texture->height(); }
    bool premultiplied() const override { return m_texture->premultiplied(); }
    void setPremultiplied(bool p_value) override { m_texture->setPremultiplied(p_value); }
    ostrel::Texture& texture() const { return *m_texture; }

private:
    ostrel::TexturePtr m_texture;
};

class OstrelTextureRegistry : public iTextureRegistry {
public:
    // How a page gets its pixels back from a file its loader kept, or none
    // when nobody kept one.
    using Reloads = std::function<ostrel::Texture::Reload(const std::shared_ptr<const runtime::Bitmap>&)>;

    // A page made from a bitmap that p_reloads can give back keeps its pixels
    // on the GPU only, once they are there.
    explicit OstrelTextureRegistry(ostrel::TextureStore& p_store, Reloads p_reloads = nullptr)
        : m_store(&p_store), m_reloads(std::move(p_reloads)) {}

    std::shared_ptr<ClipTexture> find(const std::string& p_id) override;
    std::shared_ptr<ClipTexture> fromBitmap(const std::string& p_id,
                                            std::shared_ptr<const runtime::Bitmap> p_bitmap) override;
    std::shared_ptr<ClipTexture> cut(const ClipTexture& p_parent, const std::string& p_name,
                                     const TextureRect& p_source, const TextureRect& p_frame) override;
    void release(const std::string& p_id) override { m_store->release(p_id); }
    void replaceBitmap(ClipTexture& p_texture, const runtime::Bitmap& p_bitmap) override;

private:
    static std::shared_ptr<ClipTexture> wrap(ostrel::TexturePtr p_texture);

    ostrel::TextureStore* m_store;
    Reloads m_reloads;
};

}  // namespace clip
