// A level file of the content folder packed as the LEVEL loader parameter
// carries it: zlib-compressed and Base64-encoded.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/server/stats/Compress.h"

namespace support {

// Level p_id of the first disease; empty when its file cannot be read.
inline std::string packedContentLevel(int p_id) {
    const char* root = std::getenv("QUILLOMAR_SOURCE_DIR");
    const std::string number = std::to_string(p_id);
    std::ifstream in(std::string(root ? root : ".") + "/content/levels/001/level_001_" +
                         std::string(3 - number.size(), '0') + number + ".xml",
                     std::ios::binary);
    if (!in) return "";
    std::ostringstream text;
    text << in.rdbuf();
    return core::Compress::compressString(text.str());
}

}  // namespace support
