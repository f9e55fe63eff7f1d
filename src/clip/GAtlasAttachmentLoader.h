// Makes the image parts of a clip from its atlas: each shows the region of its
// name, or the registry's fallback picture when the atlas lacks that region.
#pragma once

#include <memory>
#include <string>

#include "clip/Atlas.h"
#include "clip/AttachmentsBase.h"
#include "clip/RegionAttachment.h"

namespace clip {

class GAtlasAttachmentLoader {
public:
    GAtlasAttachmentLoader(std::shared_ptr<Atlas> p_atlas, iTextureRegistry& p_registry);

    // The skin and the path play no part in the lookup.
    std::shared_ptr<RegionAttachment> newRegionAttachment(AttachmentsBase* p_skin, const std::string& p_name,
                                                          const std::string& p_path);

    const std::shared_ptr<Atlas>& atlas() const { return m_atlas; }
    // Disposes the atlas, which unloads its pages; a second call does nothing.
    void dispose();

private:
    std::shared_ptr<Atlas> m_atlas;
    iTextureRegistry* m_registry;
};

}  // namespace clip
