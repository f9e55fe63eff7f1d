// Files the tests read whole: any file by its path, a file of the source tree
// (the content as people edit it), and a file of the content this build baked.
#pragma once

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/VirtualDevice.h"

namespace support {

// The file's bytes; none when it cannot be opened.
inline std::optional<std::string> readFile(const std::string& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A file of the source tree by its path there; empty when it is not there.
inline std::string sourceFile(const std::string& p_relative) {
    const char* root = std::getenv("QUILLOMAR_SOURCE_DIR");
    return readFile(std::string(root ? root : ".") + "/" + p_relative).value_or("");
}

// A file this build baked by its path in the content; empty when it is not there.
inline std::string bakedFile(const std::string& p_path) {
    return readFile(VirtualDevice::buildFolder() + "/content/" + p_path).value_or("");
}

}  // namespace support
