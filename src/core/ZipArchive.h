// Reads the entries of a zip archive held in memory: names in archive order and
// the bytes of each, stored or deflated. An archive it cannot read gives no
// entries and says why.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class ZipArchive {
public:
    struct Entry {
        std::string name;
        std::string content;
    };

    // The entries of p_bytes; nullopt, with the reason in p_error, when the
    // archive is cut short, damaged or uses a compression other than deflate.
    static std::optional<std::vector<Entry>> read(std::string_view p_bytes, std::string* p_error = nullptr);
};

}  // namespace core
