/*
 * Works on RGBA pixels held in memory: finding the drawn area, cutting and combining pictures, and
 * encoding them as PNG. blend skips what falls outside the target, while crop, paste and fill
 * index pixels unchecked, so their callers must keep rectangles inside the picture. encodePng
 * sends libpng's output into a string through the two callbacks above it.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace baker {

Rect Image::opaqueBounds() const {
    // The bounds start inside out, so the first visible pixel sets all four; right stays -1 when
    // there is none. Columns 3 to 7 give a width of 5.
    int left = m_width, top = m_height, right = -1, bottom = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (pixel(x, y)[3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
}

Image Image::crop(const Rect& p_rect) const {
    Image result(p_rect.width, p_rect.height);
    for (int y = 0; y < p_rect.height; ++y) {
        std::copy_n(pixel(p_rect.x, p_rect.y + y), size_t(p_rect.width) * 4, result.pixel(0, y));
    }
    return result;
}

void Image::paste(const Image& p_source, int p_x, int p_y) {
    for (int y = 0; y < p_source.height(); ++y) {
        std::copy_n(p_source.pixel(0, y), size_t(p_source.width()) * 4, pixel(p_x, p_y + y));
    }
}

void Image::blend(const Image& p_source, int p_x, int p_y) {
    for (int y = 0; y < p_source.height(); ++y) {
        for (int x = 0; x < p_source.width(); ++x) {
            const int tx = p_x + x, ty = p_y + y;
            if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
            const std::uint8_t* s = p_source.pixel(x, y);
            std::uint8_t* d = pixel(tx, ty);
            const int sa = s[3], da = d[3];
            // Half-transparent over opaque: sa 128 and da 255 give 128 * 255 + 255 * 127 = 65025,
            // which is alpha 255 again. Zero means both are transparent, and the division below
            // must not run.
            const int outA = sa * 255 + da * (255 - sa);  // scaled by 255
            if (outA == 0) continue;
            for (int c = 0; c < 3; ++c) {
                d[c] = std::uint8_t((s[c] * sa * 255 + d[c] * da * (255 - sa) + outA / 2) / outA);
            }
            d[3] = std::uint8_t((outA + 127) / 255);
        }
    }
}

void Image::fill(const Rect& p_rect, std::uint32_t p_rgba) {
    for (int y = p_rect.y; y < p_rect.y + p_rect.height; ++y) {
        for (int x = p_rect.x; x < p_rect.x + p_rect.width; ++x) {
            std::uint8_t* d = pixel(x, y);
            // The colour is packed as 0xRRGGBBAA and replaces the pixel, alpha included, without
            // blending.
            d[0] = std::uint8_t(p_rgba >> 24);
            d[1] = std::uint8_t(p_rgba >> 16);
            d[2] = std::uint8_t(p_rgba >> 8);
            d[3] = std::uint8_t(p_rgba);
        }
    }
}

namespace {
void appendBytes(png_structp p_png, png_bytep p_data, png_size_t p_length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(p_png));
    out->append(reinterpret_cast<const char*>(p_data), p_length);
}
// Stands in for libpng's default flush, which would take the string pointer for a FILE.
void noFlush(png_structp) {}
}  // namespace

std::string Image::encodePng() const {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("out of memory encoding a PNG");
    }
    // libpng reports errors by jumping back here, so this must be set before the calls below; the
    // structures are freed and the failure becomes an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("PNG encoding failed");
    }
    png_set_write_fn(png, &out, appendBytes, noFlush);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, png_uint_32(m_width), png_uint_32(m_height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < m_height; ++y) png_write_row(png, const_cast<png_bytep>(pixel(0, y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace baker
