/*
 * Non-negative integers that grow as needed, held as 32-bit limbs with the lowest first. Zero is
 * an empty vector, and otherwise the top limb is nonzero; compare and bitLength rely on this, so
 * operations that can leave high zeros end in trim. Arithmetic changes the object in place and
 * mostly returns it for chaining, while divide returns the remainder. Long division in
 * divideSmallQuotient is built from bitLength, the shifts, compare and subtract, and decimal peels
 * off nine digits at a time.
 */
#include "base/BigInteger.h"

#include <algorithm>
#include <stdexcept>

namespace base {

namespace {
constexpr int LIMB_BITS = 32;
constexpr std::uint32_t BILLION = 1000000000;
constexpr int BILLION_DIGITS = 9;
constexpr std::uint32_t POWERS_OF_TEN[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
}  // namespace

BigInteger::BigInteger(std::uint64_t p_value) {
    while (p_value != 0) {
        m_limbs.push_back(static_cast<std::uint32_t>(p_value));
        p_value >>= LIMB_BITS;
    }
}

BigInteger BigInteger::powerOfTen(int p_exponent) { return BigInteger(1).multiplyByPowerOfTen(p_exponent); }

// Limbs below the top count 32 bits each, and the top one only up to its highest set bit: limbs
// {0, 1}, the value 2^32, give 32 + 1 = 33.
int BigInteger::bitLength() const {
    if (m_limbs.empty()) return 0;
    int bits = static_cast<int>(m_limbs.size() - 1) * LIMB_BITS;
    for (std::uint32_t top = m_limbs.back(); top != 0; top >>= 1) ++bits;
    return bits;
}

bool BigInteger::bit(int p_index) const {
    if (p_index < 0) return false;
    const std::size_t limb = static_cast<std::size_t>(p_index / LIMB_BITS);
    return limb < m_limbs.size() && ((m_limbs[limb] >> (p_index % LIMB_BITS)) & 1u) != 0;
}

// Tells whether dropping the lowest p_index bits would lose anything. For 8, binary 1000, the
// answer is false at 3 and true at 4.
bool BigInteger::anyBitBelow(int p_index) const {
    if (p_index <= 0) return false;
    const std::size_t whole = std::min(m_limbs.size(), static_cast<std::size_t>(p_index / LIMB_BITS));
    for (std::size_t i = 0; i < whole; ++i) {
        if (m_limbs[i] != 0) return true;
    }
    const int rest = p_index % LIMB_BITS;
    if (rest == 0 || whole >= m_limbs.size()) return false;
    return (m_limbs[whole] & ((1u << rest) - 1u)) != 0;
}

std::uint64_t BigInteger::low64() const {
    std::uint64_t value = 0;
    if (!m_limbs.empty()) value = m_limbs[0];
    if (m_limbs.size() > 1) value |= static_cast<std::uint64_t>(m_limbs[1]) << LIMB_BITS;
    return value;
}

BigInteger& BigInteger::shiftLeft(int p_bits) {
    // Zero returns early, since the zero limbs inserted below would break its empty form.
    if (m_limbs.empty() || p_bits <= 0) return *this;
    const std::size_t whole = static_cast<std::size_t>(p_bits / LIMB_BITS);
    const int rest = p_bits % LIMB_BITS;
    // Skipped for whole-limb shifts, as shifting a 32-bit limb by 32 is undefined. By 4 bits,
    // 0x80000001 becomes 0x10 and carries 8 into a new limb.
    if (rest != 0) {
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint32_t next = limb >> (LIMB_BITS - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) m_limbs.push_back(carry);
    }
    m_limbs.insert(m_limbs.begin(), whole, 0u);
    return *this;
}

BigInteger& BigInteger::shiftRight(int p_bits) {
    if (p_bits <= 0) return *this;
    const std::size_t whole = static_cast<std::size_t>(p_bits / LIMB_BITS);
    if (whole >= m_limbs.size()) {
        m_limbs.clear();
        return *this;
    }
    m_limbs.erase(m_limbs.begin(), m_limbs.begin() + static_cast<std::ptrdiff_t>(whole));
    const int rest = p_bits % LIMB_BITS;
    if (rest != 0) {
        // Going upward, each limb takes its high bits from a neighbour that is not yet shifted.
        for (std::size_t i = 0; i < m_limbs.size(); ++i) {
            const std::uint32_t high = i + 1 < m_limbs.size() ? m_limbs[i + 1] << (LIMB_BITS - rest) : 0u;
            m_limbs[i] = (m_limbs[i] >> rest) | high;
        }
    }
    trim();
    return *this;
}

BigInteger& BigInteger::multiply(std::uint32_t p_factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        // Cannot overflow: (2^32 - 1)^2 plus a carry below 2^32 still fits in 64 bits.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * p_factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> LIMB_BITS;
    }
    if (carry != 0) m_limbs.push_back(static_cast<std::uint32_t>(carry));
    trim();
    return *this;
}

BigInteger& BigInteger::multiplyByPowerOfTen(int p_exponent) {
    // 10^20 takes two factors of a billion and one of 100; the exponent left over is at most 8,
    // the last index of the table.
    for (; p_exponent >= BILLION_DIGITS; p_exponent -= BILLION_DIGITS) multiply(BILLION);
    if (p_exponent > 0) multiply(POWERS_OF_TEN[p_exponent]);
    return *this;
}

BigInteger& BigInteger::add(const BigInteger& p_other) {
    if (m_limbs.size() < p_other.m_limbs.size()) m_limbs.resize(p_other.m_limbs.size(), 0u);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const std::uint64_t other = i < p_other.m_limbs.size() ? p_other.m_limbs[i] : 0u;
        const std::uint64_t sum = static_cast<std::uint64_t>(m_limbs[i]) + other + carry;
        m_limbs[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> LIMB_BITS;
    }
    // No trim is needed, because a sum is never smaller than either operand.
    if (carry != 0) m_limbs.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

BigInteger& BigInteger::subtract(const BigInteger& p_other) {
    // Checked before any limb changes, so a throw leaves the value intact, and the last borrow is
    // sure to be zero.
    if (compare(*this, p_other) < 0) throw std::logic_error("BigInteger::subtract below zero");
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < m_limbs.size(); ++i) {
        const std::int64_t other = i < p_other.m_limbs.size() ? p_other.m_limbs[i] : 0;
        std::int64_t difference = static_cast<std::int64_t>(m_limbs[i]) - other - borrow;
        borrow = difference < 0 ? 1 : 0;
        if (difference < 0) difference += std::int64_t{1} << LIMB_BITS;
        m_limbs[i] = static_cast<std::uint32_t>(difference);
    }
    trim();
    return *this;
}

std::uint32_t BigInteger::divide(std::uint32_t p_divisor) {
    std::uint64_t remainder = 0;
    // Runs from the top limb down; the remainder stays below p_divisor, so each partial quotient
    // fits in one limb.
    for (std::size_t i = m_limbs.size(); i-- > 0;) {
        const std::uint64_t current = (remainder << LIMB_BITS) | m_limbs[i];
        m_limbs[i] = static_cast<std::uint32_t>(current / p_divisor);
        remainder = current % p_divisor;
    }
    trim();
    return static_cast<std::uint32_t>(remainder);
}

int BigInteger::compare(const BigInteger& p_a, const BigInteger& p_b) {
    if (p_a.m_limbs.size() != p_b.m_limbs.size()) return p_a.m_limbs.size() < p_b.m_limbs.size() ? -1 : 1;
    for (std::size_t i = p_a.m_limbs.size(); i-- > 0;) {
        if (p_a.m_limbs[i] != p_b.m_limbs[i]) return p_a.m_limbs[i] < p_b.m_limbs[i] ? -1 : 1;
    }
    return 0;
}

// Leaves the remainder in p_dividend. For 100 by 7 the shift is 4 and the steps are 112, 56, 28,
// 14 and 7: the middle three are subtracted, setting bits 3, 2 and 1, for quotient 14 and
// remainder 2.
std::uint64_t BigInteger::divideSmallQuotient(BigInteger& p_dividend, const BigInteger& p_divisor) {
    if (p_divisor.isZero()) throw std::logic_error("BigInteger division by zero");
    if (compare(p_dividend, p_divisor) < 0) return 0;
    const int shift = p_dividend.bitLength() - p_divisor.bitLength();
    if (shift >= 64) throw std::logic_error("BigInteger quotient above 64 bits");
    BigInteger step = p_divisor;
    step.shiftLeft(shift);
    std::uint64_t quotient = 0;
    for (int i = shift; i >= 0; --i) {
        if (compare(p_dividend, step) >= 0) {
            p_dividend.subtract(step);
            quotient |= std::uint64_t{1} << i;
        }
        step.shiftRight(1);
    }
    return quotient;
}

std::string BigInteger::decimal() const {
    if (m_limbs.empty()) return "0";
    BigInteger rest = *this;
    std::vector<std::uint32_t> groups;
    while (!rest.isZero()) groups.push_back(rest.divide(BILLION));
    std::string text = std::to_string(groups.back());
    // Groups lie lowest first, and those after the leading one are padded to nine digits:
    // 5000000012 splits into 12 and 5, which would otherwise read 512.
    for (std::size_t i = groups.size() - 1; i-- > 0;) {
        const std::string group = std::to_string(groups[i]);
        text.append(BILLION_DIGITS - group.size(), '0');
        text += group;
    }
    return text;
}

void BigInteger::trim() {
    while (!m_limbs.empty() && m_limbs.back() == 0) m_limbs.pop_back();
}

}  // namespace base
