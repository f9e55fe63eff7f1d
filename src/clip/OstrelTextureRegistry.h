// The engine's texture store as the clip runtime's texture registry: every clip
// page and region lives in the one store the rest of the game draws from.
#pragma once

#include "clip/iTextureRegistry.h"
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
    explicit OstrelTextureRegistry(ostrel::TextureStore& p_store) : m_store(&p_store) {}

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
};

}  // namespace clip
