/*
 * Two process-wide generators, each with its own state, turn one seed into repeatable streams. The
 * state is filled by seed and stepped by nextBits, which the other draws go through, so an added
 * or dropped draw shifts the later ones.
 */
#include "base/Random.h"

namespace base {

namespace {
std::uint64_t splitMix(std::uint64_t& p_x) {
    std::uint64_t z = (p_x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t p_x, int p_k) { return (p_x << p_k) | (p_x >> (64 - p_k)); }
// The incidental stream's seed lies this far from the game's, so the two
// streams differ.
constexpr std::uint64_t INCIDENTAL_SEED_OFFSET = 0x5DEECE66Dull;
}  // namespace

Random& Random::shared() {
    static Random s_random(1);
    return s_random;
}

Random& Random::incidental() {
    static Random s_random(INCIDENTAL_SEED_OFFSET + 1);
    return s_random;
}

void Random::seedAll(std::uint64_t p_seed) {
    shared().seed(p_seed);
    incidental().seed(p_seed + INCIDENTAL_SEED_OFFSET);
}

void Random::seed(std::uint64_t p_seed) {
    std::uint64_t x = p_seed;
    // x moves on with each call, so the four words differ and cannot all be zero, a state nextBits
    // would never leave.
    for (auto& s : m_state) s = splitMix(x);
}

// xoshiro256**: small, fast and good enough for a game.
std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = rotl(m_state[3], 45);
    return result;
}

double Random::next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

int Random::range(int p_min, int p_max) {
    // Nothing is drawn here, so the stream stays where it was.
    if (p_max <= p_min) return p_min;
    // Widened first, so the full int range cannot overflow; -2 to 3 gives span 6, and remainders 0
    // to 5 land on -2 to 3.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(p_max) - p_min) + 1;
    return static_cast<int>(p_min + static_cast<std::int64_t>(nextBits() % span));
}

double Random::between(double p_min, double p_max) { return p_min + (p_max - p_min) * next(); }

}  // namespace base
