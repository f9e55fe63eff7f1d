// Where one interface clip comes from: its id, its page bitmap below
// "exports/ANIMATION/" (fetched by the bitmap loader), and its compiled-in atlas
// text and JSON; and the one recipe every clip widget builds its clip by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/GfxLoader.h"
#include "core/render/iPuppet.h"

namespace gui {

struct ClipSource {
    std::string_view id;
    std::string_view page;
    std::string_view atlas;
    std::string_view json;

    // A compiled-in text file, none when the build holds no such file.
    static std::optional<std::string> compiledIn(std::string_view p_path);

    std::string pageName() const { return std::string(page); }
    // The loaded page, or none (logged as not loaded unless quiet).
    core::GfxLoader::BitmapPtr loadedPage(bool p_withMessage = true) const;
    // Loads the clip from the page and the compiled-in files, sets its first
    // state, starts it unless it is to wait, and gives it its scale as its rest
    // scale at the widget's origin. Without a page the clip stays empty.
    void build(core::iPuppet& p_puppet, const core::GfxLoader::BitmapPtr& p_page, const std::string& p_state,
               bool p_loop, bool p_play, double p_scale) const;
};

}  // namespace gui
