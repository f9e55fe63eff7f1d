// A level file as the catalogue receives it: checked whole, then read.
#include "FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    fuzz::FuzzWorld& world = fuzz::world();
    const auto result = world.levels().read(fuzz::text(p_data, p_size), "levels/001/level_001_001.xml");
    if (result.level && !result.fault.empty()) std::abort();  // a level is either read or refused
    return 0;
}
