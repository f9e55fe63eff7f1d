// The game's one source of randomness. Seeded by the runtime at start (from the
// clock on a device, from a fixed seed on the virtual device), so a test run
// replays exactly.
#pragma once

#include <cstdint>

namespace base {

class Random {
public:
    explicit Random(std::uint64_t p_seed = 1) { seed(p_seed); }

    // The shared source every part of the game draws from.
    static Random& shared();
    // A second source for draws that are no part of the game, such as the
    // random number in an address that keeps caches from answering: drawing
    // from it leaves the game's numbers where they were, so such a draw made
    // in one environment and not in another changes nothing in the game.
    static Random& incidental();
    // Seeds both from one seed.
    static void seedAll(std::uint64_t p_seed);

    void seed(std::uint64_t p_seed);
    std::uint64_t nextBits();
    // Uniform in [0, 1).
    double next();
    // Uniform whole number in [p_min, p_max], both included; p_min when p_max < p_min.
    int range(int p_min, int p_max);
    // Uniform real in [p_min, p_max).
    double between(double p_min, double p_max);

private:
    std::uint64_t m_state[4] = {};
};

}  // namespace base
