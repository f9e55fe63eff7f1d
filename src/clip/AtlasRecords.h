// The pages and regions of a clip's text atlas, and the names a page's format,
// filter and wrap lines are matched against. A page becomes one texture; each
// region a rectangle cut from it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clip/ClipTexture.h"

namespace clip {

enum class Format { alpha, intensity, luminanceAlpha, rgb565, rgba4444, rgb888, rgba8888 };
enum class TextureFilter {
    nearest,
    linear,
    mipMap,
    mipMapNearestNearest,
    mipMapLinearNearest,
    mipMapNearestLinear,
    mipMapLinearLinear
};
enum class TextureWrap { mirroredRepeat, clampToEdge, repeat };

// File values match a member's name exactly, case included; "RGBA8888" is none.
std::optional<Format> formatNamed(std::string_view p_name);
std::optional<TextureFilter> textureFilterNamed(std::string_view p_name);

struct AtlasPage {
    std::string name;
    std::optional<Format> format;
    std::optional<TextureFilter> minFilter;
    std::optional<TextureFilter> magFilter;
    TextureWrap uWrap = TextureWrap::clampToEdge;
    TextureWrap vWrap = TextureWrap::clampToEdge;
    std::shared_ptr<ClipTexture> rendererObject;
    int width = 0;
    int height = 0;
};

struct AtlasRegion {
    AtlasPage* page = nullptr;
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool rotate = false;
    int originalWidth = 0;
    int originalHeight = 0;
    double offsetX = 0;
    double offsetY = 0;
    int index = -1;
    std::optional<std::array<int, 4>> splits;
    std::optional<std::array<int, 4>> pads;
    std::shared_ptr<ClipTexture> rendererObject;
};

}  // namespace clip
