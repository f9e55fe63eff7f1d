/*
 * Matches a name against a table and casts the position found to the enum, so each table must keep
 * the order of its enum. A name that matches nothing gives nullopt.
 */
#include "clip/AtlasRecords.h"

namespace clip {

namespace {

// "rgb565" stands at position 3 and so becomes Format::rgb565; a new format needs the same place
// in both lists.
constexpr std::array<std::string_view, 7> FORMAT_NAMES = {"alpha",    "intensity", "luminanceAlpha", "rgb565",
                                                          "rgba4444", "rgb888",    "rgba8888"};
constexpr std::array<std::string_view, 7> FILTER_NAMES = {
    "nearest",           "linear", "mipMap", "mipMapNearestNearest", "mipMapLinearNearest", "mipMapNearestLinear",
    "mipMapLinearLinear"};

}  // namespace

std::optional<Format> formatNamed(std::string_view p_name) {
    for (std::size_t i = 0; i < FORMAT_NAMES.size(); ++i) {
        if (FORMAT_NAMES[i] == p_name) return static_cast<Format>(i);
    }
    return std::nullopt;
}

std::optional<TextureFilter> textureFilterNamed(std::string_view p_name) {
    for (std::size_t i = 0; i < FILTER_NAMES.size(); ++i) {
        if (FILTER_NAMES[i] == p_name) return static_cast<TextureFilter>(i);
    }
    return std::nullopt;
}

}  // namespace clip
