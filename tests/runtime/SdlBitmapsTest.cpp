/*
 * Checks SdlBitmaps and imageHeaderSize against pictures made in memory, so no sample files are
 * needed. The tests encode the same six pixels with SDL_image, in places cut or patch the bytes,
 * and look at what comes back. A PNG must return byte for byte, a JPEG only within tolerances, and
 * a damaged or oversized picture must give an empty result. The encoder returns an empty string
 * when it fails, so the decoding tests assert on that first.
 */
#include "runtime/ImageHeader.h"
#include "runtime/desktop/SdlBitmaps.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

using runtime::desktop::SdlBitmaps;

namespace {

// A 3 x 2 picture: opaque red, half-transparent green, fully transparent blue;
// then white, black, grey.
const std::uint8_t PIXELS[] = {255, 0,   0,   255, 0, 255, 0, 128, 0,   0,   255, 0,
                               255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255};

// The surface borrows PIXELS instead of copying it, at 12 bytes a row (3 pixels of 4 bytes), and
// freeing it leaves PIXELS alone.
std::string encode(bool p_jpeg) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(PIXELS), 3, 2, 32, 12, SDL_PIXELFORMAT_RGBA32);
    void* memory = nullptr;
    std::size_t size = 0;
    SDL_RWops* out = SDL_RWFromFP(open_memstream(reinterpret_cast<char**>(&memory), &size), SDL_TRUE);
    const int failed = p_jpeg ? IMG_SaveJPG_RW(surface, out, 0, 100) : IMG_SavePNG_RW(surface, out, 0);
    // The memory stream sets memory and size only when flushed or closed, so this must come before
    // they are read. The save calls got 0 for freesrc and so left the closing to this line.
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    std::string bytes(static_cast<const char*>(memory), size);
    std::free(memory);
    return failed == 0 ? bytes : std::string();
}

// A PNG whose header claims a size; the rest is a valid but tiny picture.
std::string withDeclaredSize(std::string p_png, std::uint32_t p_width, std::uint32_t p_height) {
    // Both numbers are big-endian: width in bytes 16 to 19, height in 20 to 23, so p_png must hold
    // at least 24 bytes. A width of 8193 (0x2001) is written as 00 00 20 01.
    for (int i = 0; i < 4; ++i) {
        p_png[16 + i] = static_cast<char>(p_width >> (24 - 8 * i));
        p_png[20 + i] = static_cast<char>(p_height >> (24 - 8 * i));
    }
    return p_png;
}

}  // namespace

TEST(SdlBitmaps, DecodesPngToStraightAlphaRows) {
    const std::string png = encode(false);
    ASSERT_FALSE(png.empty());
    const auto bitmap = SdlBitmaps().decode(png);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 3);
    EXPECT_EQ(bitmap->height, 2);
    // Colour is kept under partial and zero alpha: not premultiplied.
    EXPECT_EQ(bitmap->rgba, std::vector<std::uint8_t>(std::begin(PIXELS), std::end(PIXELS)));
}

TEST(SdlBitmaps, DecodesJpegOpaque) {
    const std::string jpeg = encode(true);
    ASSERT_FALSE(jpeg.empty());
    const auto bitmap = SdlBitmaps().decode(jpeg);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(bitmap->width, 3);
    ASSERT_EQ(bitmap->height, 2);
    // Bottom row, lossy: white, black, grey, all opaque.
    const std::uint8_t* row = bitmap->rgba.data() + 12;
    // Each step of 4 bytes reaches the red byte of the next pixel.
    EXPECT_GT(row[0], 200);
    EXPECT_LT(row[4], 60);
    EXPECT_NEAR(row[8], 128, 40);
    for (int i = 3; i < 24; i += 4) EXPECT_EQ(bitmap->rgba[static_cast<std::size_t>(i)], 255);
}

TEST(SdlBitmaps, RefusesDamagedAndAbsurdPictures) {
    const std::string png = encode(false);
    const std::string jpeg = encode(true);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(jpeg.empty());
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"not a picture", "GIF89a this is something else entirely"},
        {"png cut in half", png.substr(0, png.size() / 2)},
        {"png signature only", png.substr(0, 8)},
        {"jpeg cut in half", jpeg.substr(0, jpeg.size() / 2)},
        {"png over the side limit", withDeclaredSize(png, 8193, 2)},
        {"png of four billion rows", withDeclaredSize(png, 3, 0xFFFFFFFFu)},
        {"png of zero width", withDeclaredSize(png, 0, 2)},
        {"png header disagreeing with its data", withDeclaredSize(png, 300, 200)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(SdlBitmaps().decode(bytes)) << name;
}

TEST(SdlBitmaps, ReadsTheDeclaredSizeBeforeDecoding) {
    // A JPEG header saying 9000 x 9000, with nothing behind it.
    std::string jpeg = "\xFF\xD8\xFF\xE0";
    jpeg += std::string("\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 16);
    // 0x2328 is 9000. The lengths are given because a plain literal would end at its first zero
    // byte.
    jpeg += std::string("\xFF\xC0\x00\x11\x08\x23\x28\x23\x28\x03", 10);
    const auto size = runtime::imageHeaderSize(jpeg);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 9000);
    EXPECT_EQ(size->height, 9000);
    EXPECT_FALSE(SdlBitmaps().decode(jpeg + "\xFF\xD9"));
    const auto png = runtime::imageHeaderSize(withDeclaredSize(encode(false), 8192, 4096));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, 8192);
    EXPECT_EQ(png->height, 4096);
}
