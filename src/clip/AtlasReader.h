// Reads a text atlas line by line. What a line means follows from its position
// and from how many values it holds, never from its key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clip {

class AtlasReader {
public:
    explicit AtlasReader(std::string_view p_text);

    static std::string trim(std::string_view p_value);
    // Lenient whole number: an optional sign and the leading digits; 0 without digits.
    static int toInt(std::string_view p_value);

    // The next line, untrimmed, or nullopt after the last.
    std::optional<std::string> readLine();
    // The trimmed text after the first colon of the next line.
    std::string readValue();
    // Fills 1 to 4 places from the next line and returns how many; places beyond
    // keep what earlier lines left there.
    int readTuple(std::array<std::string, 4>& p_tuple);

private:
    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
};

}  // namespace clip
