// A clip's text atlas: its pages, each one bitmap of the engine, and the named
// regions cut from them that the clip's image parts show.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "clip/AtlasRecords.h"
#include "clip/TextureLoader.h"

namespace clip {

class Atlas {
public:
    // Reads the whole text at once; an empty text gives an atlas without pages.
    Atlas(std::string_view p_text, std::shared_ptr<TextureLoader> p_textureLoader);
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // The first region of that name in file order, or nullptr.
    AtlasRegion* findRegion(std::string_view p_name) const;
    const std::vector<std::unique_ptr<AtlasRegion>>& getAllRegions() const { return m_regions; }
    const std::vector<std::unique_ptr<AtlasPage>>& pages() const { return m_pages; }

    // Unloads every page through the loader and forgets pages and regions.
    void dispose();

private:
    void read(std::string_view p_text);

    std::shared_ptr<TextureLoader> m_textureLoader;
    std::vector<std::unique_ptr<AtlasPage>> m_pages;
    std::vector<std::unique_ptr<AtlasRegion>> m_regions;
};

}  // namespace clip
