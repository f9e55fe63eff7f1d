/*
 * Builds one long string by running fixed inputs through the maths functions and the text reader,
 * with a single lambda appending each line. Inputs are printed with their bits as well, so a
 * difference in an input can be told from one in a result. Lines follow the order of the loops and
 * lists, so reordering or adding inputs changes the table.
 */
#include "base/MathsTable.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/BitCast.h"
#include "base/Maths.h"
#include "base/Numbers.h"

namespace base {

namespace {

constexpr double RADIANS_PER_DEGREE = 3.141592653589793 / 180;

// The bits, and the number as the game writes it; NaN's bits are left out,
// as machines differ in them.
std::string shown(double p_value) {
    if (std::isnan(p_value)) return "nan";
    return fmt::format("{:016x} {}", base::bitCast<std::uint64_t>(p_value), numberToText(p_value));
}

std::vector<double> angles() {
    std::vector<double> values;
    for (int degrees = -360; degrees <= 720; degrees += 15) values.push_back(degrees * RADIANS_PER_DEGREE);
    // These reach the separate paths of sin and cos: 1e6 is still reduced in floating point, 1e10
    // and above in whole numbers. 2^-27 is returned unchanged by sin but computed by cos, whose
    // shortcut starts just below it.
    for (double value : {0.1, 0.5, 1.0, 2.0, 3.0, 10.0, 100.0, 1e3, 1e6, 1e10, 1e22, 1e300, -1.5, 1e-10, 0x1p-27,
                         5e-324, -0.0, 0x1.921fb54442d18p+0, 6381956970095103.0 * 0x1p797}) {
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::string mathsTable() {
    std::string table;
    const auto line = [&table](const char* p_name, const std::string& p_input, double p_result) {
        table += fmt::format("{} {} -> {}\n", p_name, p_input, shown(p_result));
    };
    for (double x : angles()) {
        line("sin", shown(x), maths::sin(x));
        line("cos", shown(x), maths::cos(x));
    }
    const double inf = std::numeric_limits<double>::infinity();
    // Each pair is y, then x. The signed zeros matter: (0, -1) gives pi and (-0.0, -1) gives -pi.
    const std::pair<double, double> points[] = {
        {1, 1},    {1, -1},         {-1, 1},          {-1, -1},        {0, 1},      {0, -1},      {-0.0, -1},
        {0, 0},    {-0.0, -0.0},    {3, 4},           {-4, 3},         {inf, inf},  {-inf, -inf}, {1, -inf},
        {-1, inf}, {1e-300, 1e300}, {1e300, -1e-300}, {27.5, -112.25}, {-320, 566}, {0.1, 0.2}};
    for (auto [y, x] : points) line("atan2", shown(y) + " " + shown(x), maths::atan2(y, x));
    // The ends straddle exp's cut-offs: -746 gives 0 and 710 infinity, while -745 and 709 are
    // computed.
    for (double x :
         {-746.0, -745.0, -700.5, -10.0, -1.0, -0.5, -1e-20, 0.0, 1e-20, 0.5, 1.0, 2.0, 10.0, 100.0, 709.0, 710.0}) {
        line("exp", shown(x), maths::exp(x));
    }
    // The tweens' exponents among them.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        line("exp2", shown(10 * (t - 1)), maths::exp2(10 * (t - 1)));
    }
    // -1075 and 1024 just pass exp2's range checks, so their 0 and infinity come from the scaling
    // itself.
    for (double x : {-1075.0, -1074.0, -1022.5, -3.0, 0.5, 1.0 / 3, 52.0, 1023.5, 1024.0}) {
        line("exp2", shown(x), maths::exp2(x));
    }
    // Squaring 1e308 would overflow without hypot's rescaling, and infinity beside NaN must give
    // infinity.
    const std::pair<double, double> sides[] = {
        {3, 4},         {1, 1},    {-5, 12}, {1e308, 1e308}, {5e-324, 5e-324}, {1e-300, 1}, {inf, std::nan("")},
        {45.5, -22.75}, {0.1, 0.2}};
    for (auto [x, y] : sides) line("hypot", shown(x) + " " + shown(y), maths::hypot(x, y));
    for (const char* text :
         {"0.1", "1.25", "22.5", "0.30000000000000004", "1e21", "123456789012345683968", "4.9406564584124654e-324",
          "1.7976931348623157e308", "2.4703282292062328e-324", "9007199254740993", " 12 ", "+3", "-0", "1e400", "x"}) {
        // A result of -1 shows that the text could not be read.
        line("text", fmt::format("\"{}\"", text), textToNumber(text, -1));
    }
    return table;
}

}  // namespace base
