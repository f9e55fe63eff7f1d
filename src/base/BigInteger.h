// A whole number of any size, never negative: what exact conversions between
// doubles and decimal text need, and no more (the number text of Numbers.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace base {

class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t p_value);

    static BigInteger powerOfTen(int p_exponent);

    bool isZero() const { return m_limbs.empty(); }
    // Bits needed to write the number; 0 for zero.
    int bitLength() const;
    bool bit(int p_index) const;
    // Whether any bit below p_index is set.
    bool anyBitBelow(int p_index) const;
    // The number itself when it fits in 64 bits, else its low 64 bits.
    std::uint64_t low64() const;

    BigInteger& shiftLeft(int p_bits);
    BigInteger& shiftRight(int p_bits);
    BigInteger& multiply(std::uint32_t p_factor);
    BigInteger& multiplyByPowerOfTen(int p_exponent);
    BigInteger& add(const BigInteger& p_other);
    // Takes p_other away; p_other must not be larger.
    BigInteger& subtract(const BigInteger& p_other);
    // Divides by p_divisor and gives the remainder.
    std::uint32_t divide(std::uint32_t p_divisor);

    // Negative, zero or positive as a is below, equal to or above b.
    static int compare(const BigInteger& p_a, const BigInteger& p_b);
    // The whole quotient of a small quotient (at most 64 bits): p_dividend
    // keeps the remainder.
    static std::uint64_t divideSmallQuotient(BigInteger& p_dividend, const BigInteger& p_divisor);

    std::string decimal() const;

private:
    void trim();

    // Least significant first; no zero limb at the top.
    std::vector<std::uint32_t> m_limbs;
};

}  // namespace base
