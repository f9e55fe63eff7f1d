// Whole-number rounding, inclusive random ranges, weighted random choice and
// angles. The random ranges decide refills, enemy orders, rewards and box
// contents, so their inclusive ends and tie-breaks are part of the balance.
#pragma once

#include <cstddef>
#include <vector>

namespace core {

class MathUtil {
public:
    static constexpr double PI = 3.141592653589793;

    // Toward zero: 2.7 -> 2, -2.5 -> -2.
    static int floor(double p_value);
    // The truncation, plus 1 when below the argument: 2.1 -> 3, -2.5 -> -2.
    static int ceil(double p_value);
    static double abs(double p_value) { return p_value < 0 ? -p_value : p_value; }
    static double min(double p_a, double p_b) { return p_a < p_b ? p_a : p_b; }
    static double max(double p_a, double p_b) { return p_a > p_b ? p_a : p_b; }
    // floor(min + U * (max + 1 - min)): whole ends are both included.
    static double intervalRandom(double p_min, double p_max);
    static int intervalRandomInt(double p_min, double p_max);
    // A random index of the list (never the element); 0 for an empty list.
    template <class T>
    static int getRandomFromArray(const std::vector<T>& p_list) {
        return intervalRandomInt(0, static_cast<double>(p_list.size()) - 1);
    }
    static int getNextPowerOfTwo(double p_value);
    // A weight of 0 is never chosen while any is positive; all 0 gives the last
    // index; an empty list gives -1.
    static int randomIndexByWeights(const std::vector<double>& p_weights);
    static double degToRad(double p_degrees) { return p_degrees * (PI / 180); }
    static double radToDeg(double p_radians) { return p_radians * (180 / PI); }
};

}  // namespace core
