/*
 * Works in two passes. The first turns each name into a small image with FreeType and gives each
 * picture a cell, left to right in rows; the second, once the sheet's size is known, draws
 * checkerboard, picture and name. Without a typeface the names are empty images and the sheet is
 * made all the same.
 */
#include "ContactSheet.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "FontBaker.h"

namespace baker {

namespace {

constexpr int SHEET_WIDTH = 1400;  // pixels before a row wraps
constexpr int GAP = 12;
constexpr int LABEL_SIZE = 14;
constexpr int LABEL_HEIGHT = 20;
constexpr int CHECKER = 8;
constexpr std::uint32_t BACKGROUND = 0xf4f1ecff;
constexpr std::uint32_t CHECKER_LIGHT = 0xffffffff;
constexpr std::uint32_t CHECKER_DARK = 0xd4d4d4ff;

// A name in dark letters on transparency; empty when no typeface is installed.
Image label(FT_Face p_face, const std::string& p_text) {
    if (!p_face) return {};
    int width = 0;
    // Unsigned, because a negative char would turn into a huge character code.
    for (unsigned char c : p_text) {
        // Advances are in 1/64 pixel, so 640 >> 6 gives 10 pixels. FreeType returns zero on
        // success.
        if (!FT_Load_Char(p_face, c, FT_LOAD_DEFAULT)) width += int(p_face->glyph->advance.x >> 6);
    }
    // An empty name still gets an image one pixel wide.
    Image image(std::max(1, width), LABEL_HEIGHT);
    int pen = 0;
    const int baseline = LABEL_HEIGHT - 5;
    for (unsigned char c : p_text) {
        if (FT_Load_Char(p_face, c, FT_LOAD_RENDER)) continue;
        const FT_Bitmap& bitmap = p_face->glyph->bitmap;
        for (int y = 0; y < int(bitmap.rows); ++y) {
            for (int x = 0; x < int(bitmap.width); ++x) {
                const int tx = pen + p_face->glyph->bitmap_left + x, ty = baseline - p_face->glyph->bitmap_top + y;
                if (tx < 0 || ty < 0 || tx >= image.width() || ty >= image.height()) continue;
                std::uint8_t* out = image.pixel(tx, ty);
                out[0] = 0x30, out[1] = 0x28, out[2] = 0x38;
                // Glyph boxes may overlap, so the stronger coverage wins and a neighbour's empty
                // edge erases nothing.
                out[3] = std::max(out[3], bitmap.buffer[y * bitmap.pitch + x]);
            }
        }
        pen += int(p_face->glyph->advance.x >> 6);
    }
    return image;
}

}  // namespace

Image ContactSheet::make(const std::vector<std::pair<std::string, Image>>& p_pictures) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    try {
        const auto file = FontBaker::findTypeface("sheet", "M PLUS 2", "Medium");
        // The face is opened only if the library started.
        if (!FT_Init_FreeType(&library) && !FT_New_Face(library, file.c_str(), 0, &face)) {
            FT_Set_Pixel_Sizes(face, 0, LABEL_SIZE);
        }
    } catch (const std::exception&) {
        face = nullptr;  // a sheet without names is still worth looking at
    }

    struct Cell {
        int x, y;
        const Image* picture;
        Image name;
    };
    std::vector<Cell> cells;
    // With no pictures the sheet comes out 1 x 24: the starting width and two gaps.
    int x = GAP, y = GAP, rowHeight = 0, sheetWidth = 1;
    for (const auto& [name, picture] : p_pictures) {
        Image text = label(face, name);
        const int width = std::max(picture.width(), text.width());
        // The first cell of a row never wraps, so a very wide picture widens the sheet instead.
        // Two 700 pixel pictures take two rows: 724 + 700 + 12 is over 1400.
        if (x > GAP && x + width + GAP > SHEET_WIDTH) {
            x = GAP;
            y += rowHeight + GAP;
            rowHeight = 0;
        }
        // The pointer leads into the caller's list, so pictures are not copied.
        cells.push_back({x, y, &picture, std::move(text)});
        x += width + GAP;
        sheetWidth = std::max(sheetWidth, x);
        rowHeight = std::max(rowHeight, picture.height() + LABEL_HEIGHT + 4);
    }
    // The names are plain images by now; the face must go before its library.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);

    Image sheet(sheetWidth, y + rowHeight + GAP);
    sheet.fill({0, 0, sheet.width(), sheet.height()}, BACKGROUND);
    for (const Cell& cell : cells) {
        for (int cy = 0; cy < cell.picture->height(); cy += CHECKER) {
            for (int cx = 0; cx < cell.picture->width(); cx += CHECKER) {
                const bool dark = ((cx / CHECKER) + (cy / CHECKER)) % 2 == 1;
                // Tiles are cut at the edge: a width of 20 gives 8, 8 and 4.
                sheet.fill({cell.x + cx, cell.y + cy, std::min(CHECKER, cell.picture->width() - cx),
                            std::min(CHECKER, cell.picture->height() - cy)},
                           dark ? CHECKER_DARK : CHECKER_LIGHT);
            }
        }
        sheet.blend(*cell.picture, cell.x, cell.y);
        if (cell.name.width() > 0) sheet.blend(cell.name, cell.x, cell.y + cell.picture->height() + 4);
    }
    return sheet;
}

}  // namespace baker
