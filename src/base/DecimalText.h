// Doubles to decimal text and back, exactly and the same on every build: the
// shortest text that reads back as the same double, and the double nearest to
// a text. Written here in whole-number arithmetic because not every C++
// library the game is built with converts floating-point numbers itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

class DecimalText {
public:
    // The shortest digits that read back as p_value (finite, above 0), and
    // the power of ten of the first one: 0.0125 gives "125" and -2.
    struct Digits {
        std::string digits;
        int exponent = 0;
    };
    static Digits shortest(double p_value);

    // A finite number in the fewest characters: the digits above, written
    // plainly ("0.001", "123.5") or with an exponent ("1e+05", "1.5e-07"),
    // whichever is shorter, plainly when both are as long. A whole number
    // written plainly shows all its digits exactly. Zero is "0".
    static std::string write(double p_value);

    // The whole text as a number: an optional "-", digits with at most one
    // point and an optional exponent ("1.5", ".5", "2.", "1e-3"), or "inf",
    // "infinity" or "nan" in any case. The nearest double, halves to even;
    // none when the text is anything else or its number lies beyond the
    // doubles (above the largest, or nearer to 0 than to the smallest).
    static std::optional<double> read(std::string_view p_text);
};

}  // namespace base
