// A clip's text atlas: pages and the regions cut from them.
#include <stdexcept>

#include "clip/Atlas.h"
#include "clip/ClipFixture.h"
#include "clip/GAtlasTextureLoader.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    cliptest::FakeTextures textures;
    auto loader = std::make_shared<clip::GAtlasTextureLoader>(textures, cliptest::pageBitmap());
    // Text that the atlas refuses with an exception is an ordinary outcome here.
    try {
        clip::Atlas atlas(fuzz::text(p_data, p_size), loader);
        // Looks each region up again by its own name, so the search runs on names taken from the
        // input.
        for (const auto& region : atlas.getAllRegions()) atlas.findRegion(region->name);
        atlas.dispose();
    } catch (const std::exception&) {
    }
    return 0;
}
