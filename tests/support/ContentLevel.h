// A level file of the content folder packed as the LEVEL loader parameter
// carries it: zlib-compressed and Base64-encoded.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/server/stats/Compress.h"

namespace support {

// Level p_id of whichever disease holds it; empty when its file cannot be read.
inline std::string packedContentLevel(int p_id) {
    const char* root = std::getenv("QUILLOMAR_SOURCE_DIR");
    const std::string number = std::to_string(p_id);
    const std::string suffix = "_" + std::string(3 - number.size(), '0') + number + ".xml";
    std::error_code error;
    for (const auto& disease :
         std::filesystem::directory_iterator(std::string(root ? root : ".") + "/content/levels", error)) {
        const std::string folder = disease.path().filename().string();
        std::ifstream in(disease.path() / ("level_" + folder + suffix), std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return core::Compress::compressString(text.str());
    }
    return "";
}

}  // namespace support
