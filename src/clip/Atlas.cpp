/*
 * Parses a text atlas into pages and regions and hands each to the texture loader once its fields
 * are filled in. Fields are recognised by their order and number of values, so the sequence of
 * reads in read() is the file format. The atlas owns both lists, and regions point back to their
 * pages.
 */
#include "clip/Atlas.h"

#include <array>
#include <cstdlib>

#include "clip/AtlasReader.h"
#include "clip/ClipErrors.h"

namespace clip {

namespace {

// Value counts by which read() recognises the optional size, splits and pads.
constexpr int SIZE_VALUES = 2;
constexpr int NINE_PATCH_VALUES = 4;

}  // namespace

Atlas::Atlas(std::string_view p_text, std::shared_ptr<TextureLoader> p_textureLoader)
    : m_textureLoader(std::move(p_textureLoader)) {
    // Comes before the loader check, so an empty text needs no loader.
    if (p_text.empty()) return;
    if (!m_textureLoader) throw ArgumentError("textureLoader cannot be null.");
    read(p_text);
}

void Atlas::read(std::string_view p_text) {
    AtlasReader reader(p_text);
    std::array<std::string, 4> tuple;
    AtlasPage* page = nullptr;
    while (const std::optional<std::string> raw = reader.readLine()) {
        const std::string line = AtlasReader::trim(*raw);
        // A blank line closes the page; the next line with text names a new one.
        if (line.empty()) {
            page = nullptr;
            continue;
        }
        if (page == nullptr) {
            auto made = std::make_unique<AtlasPage>();
            made->name = line;
            // The size is optional. Two values, such as 512 and 256, are taken as width and height
            // and the format is read next; otherwise the tuple already holds the format.
            if (reader.readTuple(tuple) == SIZE_VALUES) {
                made->width = AtlasReader::toInt(tuple[0]);
                made->height = AtlasReader::toInt(tuple[1]);
                reader.readTuple(tuple);
            }
            made->format = formatNamed(tuple[0]);
            reader.readTuple(tuple);
            made->minFilter = textureFilterNamed(tuple[0]);
            made->magFilter = textureFilterNamed(tuple[1]);
            const std::string repeat = reader.readValue();
            // "xy" sets both directions; a value other than these three leaves both wraps at their
            // defaults.
            if (repeat == "x" || repeat == "xy") made->uWrap = TextureWrap::repeat;
            if (repeat == "y" || repeat == "xy") made->vWrap = TextureWrap::repeat;
            m_textureLoader->loadPage(*made, made->name);
            // The raw pointer stays valid as m_pages grows, because the vector moves the owning
            // pointers and not the pages.
            page = made.get();
            m_pages.push_back(std::move(made));
            continue;
        }
        auto region = std::make_unique<AtlasRegion>();
        region->page = page;
        region->name = line;
        region->rotate = reader.readValue() == "true";
        reader.readTuple(tuple);
        region->x = AtlasReader::toInt(tuple[0]);
        region->y = AtlasReader::toInt(tuple[1]);
        reader.readTuple(tuple);
        region->width = std::abs(AtlasReader::toInt(tuple[0]));
        region->height = std::abs(AtlasReader::toInt(tuple[1]));
        // Every path must leave the original size in tuple. With 3,3,4,4 followed by 60,40, the
        // splits are set, the second read returns 2 and pads stay unset, but tuple already holds
        // 60 and 40. Only when pads are present is one more read needed.
        if (reader.readTuple(tuple) == NINE_PATCH_VALUES) {
            region->splits = std::array<int, 4>{AtlasReader::toInt(tuple[0]), AtlasReader::toInt(tuple[1]),
                                                AtlasReader::toInt(tuple[2]), AtlasReader::toInt(tuple[3])};
            if (reader.readTuple(tuple) == NINE_PATCH_VALUES) {
                region->pads = std::array<int, 4>{AtlasReader::toInt(tuple[0]), AtlasReader::toInt(tuple[1]),
                                                  AtlasReader::toInt(tuple[2]), AtlasReader::toInt(tuple[3])};
                reader.readTuple(tuple);
            }
        }
        region->originalWidth = AtlasReader::toInt(tuple[0]);
        region->originalHeight = AtlasReader::toInt(tuple[1]);
        reader.readTuple(tuple);
        region->offsetX = AtlasReader::toInt(tuple[0]);
        region->offsetY = AtlasReader::toInt(tuple[1]);
        region->index = AtlasReader::toInt(reader.readValue());
        // Called last, so the loader sees the complete region and its page.
        m_textureLoader->loadRegion(*region);
        m_regions.push_back(std::move(region));
    }
}

AtlasRegion* Atlas::findRegion(std::string_view p_name) const {
    for (const auto& region : m_regions) {
        // The pointer remains the atlas's and is valid until dispose or destruction.
        if (region->name == p_name) return region.get();
    }
    return nullptr;
}

void Atlas::dispose() {
    for (const auto& page : m_pages) {
        // Unloading comes first, while the page still has its name and renderer object.
        if (m_textureLoader) m_textureLoader->unloadPage(*page);
        page->rendererObject.reset();
        page->name.clear();
        page->format.reset();
        page->minFilter.reset();
        page->magFilter.reset();
    }
    m_pages.clear();
    // The pages are already destroyed, so region->page must not be followed here.
    for (const auto& region : m_regions) {
        region->name.clear();
        region->rendererObject.reset();
    }
    m_regions.clear();
}

}  // namespace clip
