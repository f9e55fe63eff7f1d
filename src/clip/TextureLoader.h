// Gives an atlas's pages and regions their textures, and takes them back.
#pragma once

#include <string>

#include "clip/AtlasRecords.h"

namespace clip {

class TextureLoader {
public:
    virtual ~TextureLoader() = default;
    virtual void loadPage(AtlasPage& p_page, const std::string& p_path) = 0;
    // The region's page has been loaded before.
    virtual void loadRegion(AtlasRegion& p_region) = 0;
    virtual void unloadPage(AtlasPage& p_page) = 0;
};

}  // namespace clip
