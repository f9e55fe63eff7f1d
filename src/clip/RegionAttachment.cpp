#include "clip/RegionAttachment.h"

#include "clip/ClipErrors.h"

namespace clip {

Attachment::Attachment(std::string p_name) : m_name(std::move(p_name)) {}

RegionAttachment::RegionAttachment(std::string p_name, std::shared_ptr<ClipTexture> p_texture,
                                   iTextureRegistry* p_registry)
    : Attachment(std::move(p_name)), m_texture(std::move(p_texture)), m_registry(p_registry) {}

void RegionAttachment::dispose() {
    path.clear();
    // Releasing the fallback would leave every later clip with a missing region
    // unable to load at all.
    if (m_texture && m_registry != nullptr && m_texture->id() != DEV_TEXTURE) m_registry->release(m_texture->id());
    m_texture.reset();
    Attachment::dispose();
}

}  // namespace clip
