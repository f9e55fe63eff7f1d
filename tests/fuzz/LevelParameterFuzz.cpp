// The LEVEL start parameter: Base64 of a zlib-packed level file, unpacked and
// read as the start does with it.
#include "FuzzWorld.h"
#include "core/server/stats/Compress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    fuzz::FuzzWorld& world = fuzz::world();
    const std::string level = core::Compress::uncompressString(fuzz::text(p_data, p_size));
    if (!level.empty()) world.levels().read(level, "LEVEL");
    return 0;
}
