/*
 * Turns an atlas page and its XML into separate textures. Each element under the XML's root yields
 * its own copy of the pixels, its rectangle on the page and, where a frame is given, the offsets
 * of the trimmed picture. The results join whatever the caller's table already holds. As pixels
 * are copied, the page need not outlive the call.
 */
#include "core/render/plain/TextureAtlasPlain.h"

#include <cmath>
#include <limits>

#include <pugixml.hpp>

#include "base/Numbers.h"
#include "base/Xml.h"
#include "core/render/plain/AssetsPlain.h"
#include "core/utils/StringUtil.h"

namespace core {

namespace {

// Not a number marks an absent attribute: it compares false with everything, so the frame test in
// cut() fails without a separate check.
constexpr double ABSENT = std::numeric_limits<double>::quiet_NaN();
constexpr double ATLAS_SCALE = 1;

double attribute(const pugi::xml_node& p_node, const char* p_name) {
    return base::xml::number(p_node, p_name, ABSENT) / ATLAS_SCALE;
}

// The region's pixels; parts outside the page stay transparent.
std::shared_ptr<runtime::Bitmap> copyRegion(const runtime::Bitmap& p_page, int p_x, int p_y, int p_width,
                                            int p_height) {
    auto region = std::make_shared<runtime::Bitmap>();
    region->width = std::max(0, p_width);
    region->height = std::max(0, p_height);
    region->rgba.assign(static_cast<std::size_t>(region->width) * region->height * 4, 0);
    for (int y = 0; y < region->height; ++y) {
        for (int x = 0; x < region->width; ++x) {
            const int px = p_x + x, py = p_y + y;
            // Clipping pixel by pixel keeps the region at its requested size, even when it hangs
            // over the page's edge.
            if (px < 0 || py < 0 || px >= p_page.width || py >= p_page.height) continue;
            // Row by row at four bytes a pixel: pixel 5,2 of a 100-wide page starts at byte 820.
            const std::size_t from = (static_cast<std::size_t>(py) * p_page.width + px) * 4;
            const std::size_t to = (static_cast<std::size_t>(y) * region->width + x) * 4;
            for (int c = 0; c < 4; ++c) region->rgba[to + c] = p_page.rgba[from + c];
        }
    }
    return region;
}

}  // namespace

bool TextureAtlasPlain::cut(const runtime::Bitmap& p_page, std::string_view p_xml, Table& p_table) {
    pugi::xml_document document;
    // Parsing ends before the first region is cut, so a false return leaves p_table as it was.
    if (!base::xml::parse(document, p_xml).ok) return false;
    for (const pugi::xml_node& sub : document.document_element().children()) {
        // Comments and loose text are skipped; an element counts as a region whatever its tag is
        // called.
        if (sub.type() != pugi::node_element) continue;
        const std::string name = StringUtil::clean(base::xml::text(sub, "name"));
        const double x = attribute(sub, "x"), y = attribute(sub, "y");
        const double width = attribute(sub, "width"), height = attribute(sub, "height");
        const double frameX = attribute(sub, "frameX"), frameY = attribute(sub, "frameY");
        const double frameWidth = attribute(sub, "frameWidth"), frameHeight = attribute(sub, "frameHeight");

        auto texture = std::make_shared<TexturePlain>();
        if (frameWidth > 0 && frameHeight > 0) {
            texture->originalFrameRect = PlainRect{frameX, frameY, frameWidth, frameHeight};
            // Half the trimmed margin, by an integer shift, as the atlas tools meant it.
            texture->frameOffsetX = -(base::truncate(frameWidth - width) >> 1) - frameX;
            // With frameHeight 40, height 30 and frameY -3 this is -(10 >> 1) + 3, or -2. An odd
            // margin of 7 halves to 3.
            texture->frameOffsetY = -(base::truncate(frameHeight - height) >> 1) - frameY;
        }
        texture->bitmapData =
            copyRegion(p_page, base::truncate(x), base::truncate(y), base::truncate(width), base::truncate(height));
        texture->frameRect = PlainRect{x, y, width, height};
        // Sizes come from the copied picture, so they are whole and not negative, while frameRect
        // keeps the numbers from the XML.
        texture->bitmapWidth = texture->textureWidth = texture->bitmapData->width;
        texture->bitmapHeight = texture->textureHeight = texture->bitmapData->height;
        texture->frameName = name;
        // A repeated name replaces the earlier texture.
        p_table[AssetsPlain::IMAGES_PREFIX + name] = std::move(texture);
    }
    return true;
}

}  // namespace core
