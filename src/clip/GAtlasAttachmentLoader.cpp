/*
 * Resolves a part's name to a texture, first in the atlas and then in the registry, and wraps it
 * in a new attachment.
 */
#include "clip/GAtlasAttachmentLoader.h"

#include "clip/ClipErrors.h"

namespace clip {

GAtlasAttachmentLoader::GAtlasAttachmentLoader(std::shared_ptr<Atlas> p_atlas, iTextureRegistry& p_registry)
    : m_atlas(std::move(p_atlas)), m_registry(&p_registry) {}

std::shared_ptr<RegionAttachment> GAtlasAttachmentLoader::newRegionAttachment(AttachmentsBase* p_skin,
                                                                              const std::string& p_name,
                                                                              const std::string& p_path) {
    std::shared_ptr<ClipTexture> texture;
    // A missing atlas, an unknown name and a region without a texture all lead to the fallback.
    if (const AtlasRegion* region = m_atlas ? m_atlas->findRegion(p_name) : nullptr) texture = region->rendererObject;
    if (!texture) texture = m_registry->find(RegionAttachment::DEV_TEXTURE);
    // Throwing here means that an attachment is never made with a null texture.
    if (!texture) throw GClipError("Region not found and no fallback texture: " + p_name);
    return std::make_shared<RegionAttachment>(p_name, std::move(texture), m_registry);
}

void GAtlasAttachmentLoader::dispose() {
    if (!m_atlas) return;
    m_atlas->dispose();
    m_atlas.reset();
}

}  // namespace clip
