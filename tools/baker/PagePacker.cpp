/*
 * Places pictures on one page by trying page widths from a near-square guess upwards and keeping
 * the smallest result. Each picture is packed as a rectangle that already includes its border, so
 * extrude can later fill that border without touching a neighbour. The rectangles carry the
 * picture's index as id, which restores the caller's order once the best attempt is found.
 */
#include "PagePacker.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace baker {

namespace {

// Packs into a page p_width wide; returns the height used, or 0 when it does not fit.
int tryPack(std::vector<stbrp_rect>& p_rects, int p_width) {
    // One node per pixel of width lets stb_rect_pack keep exact widths; with fewer it rounds them
    // up.
    std::vector<stbrp_node> nodes(static_cast<size_t>(p_width));
    stbrp_context context;
    stbrp_init_target(&context, p_width, PagePacker::MAX_SIZE, nodes.data(), int(nodes.size()));
    if (!stbrp_pack_rects(&context, p_rects.data(), int(p_rects.size()))) return 0;
    int height = 0;
    for (const stbrp_rect& rect : p_rects) height = std::max(height, rect.y + rect.h);
    return height;
}

// Repeats the outermost pixels of the picture at (p_x, p_y) into its border.
void extrude(Image& p_page, const Rect& p_rect, int p_border) {
    for (int y = p_rect.y - p_border; y < p_rect.y + p_rect.height + p_border; ++y) {
        for (int x = p_rect.x - p_border; x < p_rect.x + p_rect.width + p_border; ++x) {
            // With x 2, width 10 and border 2, columns 0 and 1 copy column 2, and 12 and 13 copy
            // column 11. clamp needs a picture at least one pixel wide and high.
            const int sx = std::clamp(x, p_rect.x, p_rect.x + p_rect.width - 1);
            const int sy = std::clamp(y, p_rect.y, p_rect.y + p_rect.height - 1);
            if (sx == x && sy == y) continue;
            std::copy_n(p_page.pixel(sx, sy), 4, p_page.pixel(x, y));
        }
    }
}

}  // namespace

std::optional<PackedPage> PagePacker::pack(const std::vector<std::pair<std::string, Image>>& p_pictures, int p_border) {
    std::vector<stbrp_rect> rects;
    double area = 0;
    int widest = 1;
    for (size_t i = 0; i < p_pictures.size(); ++i) {
        const Image& image = p_pictures[i].second;
        stbrp_rect rect{};
        rect.id = int(i);
        rect.w = image.width() + 2 * p_border;
        rect.h = image.height() + 2 * p_border;
        if (rect.w > MAX_SIZE || rect.h > MAX_SIZE) return std::nullopt;
        area += double(rect.w) * rect.h;
        widest = std::max(widest, rect.w);
        rects.push_back(rect);
    }

    // Widen the page step by step until its height no longer exceeds its width.
    std::vector<stbrp_rect> best;
    long bestArea = 0;
    int bestWidth = 0, bestHeight = 0;
    // Starts at the side of a square of the summed area, or at the widest picture. Steps add a
    // sixteenth, at least 8 pixels: 100 goes to 108, 400 to 425.
    for (int width = std::max(widest, int(std::ceil(std::sqrt(area))));;
         width = std::min(MAX_SIZE, width + std::max(8, width / 16))) {
        std::vector<stbrp_rect> attempt = rects;
        // No pictures count as height 1 and give a 1 x 1 page.
        const int height = p_pictures.empty() ? 1 : tryPack(attempt, width);
        if (height > 0) {
            int usedWidth = 1;
            for (const stbrp_rect& rect : attempt) usedWidth = std::max(usedWidth, rect.x + rect.w);
            // The page is trimmed to the width in use, and a tie keeps the earlier, narrower try.
            if (bestArea == 0 || long(usedWidth) * height < bestArea) {
                best = attempt;
                bestArea = long(usedWidth) * height;
                bestWidth = usedWidth;
                bestHeight = height;
            }
            if (height <= width) break;
        }
        if (width >= MAX_SIZE) break;
    }
    if (bestArea == 0) return std::nullopt;

    PackedPage result{Image(bestWidth, bestHeight), {}};
    std::sort(best.begin(), best.end(), [](const stbrp_rect& a, const stbrp_rect& b) { return a.id < b.id; });
    for (const stbrp_rect& rect : best) {
        const auto& [name, image] = p_pictures[size_t(rect.id)];
        const Rect placed{rect.x + p_border, rect.y + p_border, image.width(), image.height()};
        result.page.paste(image, placed.x, placed.y);
        // Must follow the paste, since it reads the picture's edge from the page.
        extrude(result.page, placed, p_border);
        result.regions.push_back({name, placed});
    }
    return result;
}

}  // namespace baker
