/*
 * Rounds doubles to whole numbers and draws random values from one shared generator, so each draw
 * moves the sequence on for the next caller.
 */
#include "core/utils/MathUtil.h"

#include <cmath>

#include "base/Numbers.h"
#include "base/Random.h"

namespace core {

int MathUtil::floor(double p_value) { return base::truncate(p_value); }

int MathUtil::ceil(double p_value) {
    const int whole = base::truncate(p_value);
    return whole < p_value ? whole + 1 : whole;
}

// The span is one wider than the ends differ: -2 to 1 scales U by 4, so -2, -1, 0 and 1 get equal
// shares.
double MathUtil::intervalRandom(double p_min, double p_max) {
    // A true floor here, so a negative low end is as likely as any other value.
    return std::floor(p_min + base::Random::shared().next() * (p_max + 1 - p_min));
}

int MathUtil::intervalRandomInt(double p_min, double p_max) { return base::truncate(intervalRandom(p_min, p_max)); }

int MathUtil::getNextPowerOfTwo(double p_value) {
    constexpr double SLACK = 0.000000001;
    // Values of 1 or less give 1, 5 gives 8, and the slack keeps 8.0000000001 at 8 instead of 16.
    // The cap at 1 << 30 stops the shift before it overflows an int.
    int power = 1;
    while (power < p_value - SLACK && power < (1 << 30)) power <<= 1;
    return power;
}

int MathUtil::randomIndexByWeights(const std::vector<double>& p_weights) {
    if (p_weights.empty()) return -1;
    double total = 0;
    for (double weight : p_weights) total += weight;
    const double r = base::Random::shared().next() * total;
    double running = 0;
    for (std::size_t i = 0; i < p_weights.size(); ++i) {
        running += p_weights[i];
        // The strict comparison skips zero weights: with {0, 3} and r = 0, index 0 fails 0 < 0 and
        // index 1 is taken.
        if (r < running) return static_cast<int>(i);
    }
    return static_cast<int>(p_weights.size()) - 1;
}

}  // namespace core
