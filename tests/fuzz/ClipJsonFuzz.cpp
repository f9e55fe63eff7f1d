// A clip file: bones, slots, skins and animations as JSON. A refused file
// throws the clip's own error, which its loader reports.
#include <stdexcept>

#include "clip/ClipStructureParser.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* p_data, std::size_t p_size) {
    try {
        clip::ClipStructureParser parser;
        parser.readStructureData(fuzz::text(p_data, p_size), "fuzz");
    } catch (const std::exception&) {
    }
    clip::ClipStructureParser::knownStructures().clear();
    return 0;
}
