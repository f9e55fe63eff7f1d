#include "base/Maths.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/BitCast.h"
#include "base/DoubleDouble.h"

namespace base::maths {

namespace {

using DD = DoubleDouble;

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

constexpr DD PI = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr DD HALF_PI = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD LN2 = {0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double QUARTER_PI = 0x1.921fb54442d18p-1;
constexpr double TWO_OVER_PI = 0x1.45f306dc9c883p-1;
constexpr double INVERSE_LN2 = 0x1.71547652b82fep+0;
// pi / 2 in four parts; the first two have 33 bits, so a multiple below 2^20
// of either is exact.
constexpr double HALF_PI_1 = 0x1.921fb544p+0;
constexpr double HALF_PI_2 = 0x1.0b4611a6p-34;
constexpr double HALF_PI_3 = 0x1.3198a2e037073p-69;
constexpr double HALF_PI_4 = 0x1.129024e088a68p-123;
constexpr double MEDIUM_REDUCTION_LIMIT = 0x1p+20 * 0x1.921fb54442d18p+0;
// ln 2 in three parts; the first two have 42 bits, exact in any multiple up
// to 2^11.
constexpr double LN2_1 = 0x1.62e42fefa38p-1;
constexpr double LN2_2 = 0x1.ef35793c76p-45;
constexpr double LN2_3 = 0x1.cc01f97b57a08p-87;

// The bits of 2 / pi after the point, 32 to a word: enough for the largest doubles.
constexpr std::uint32_t TWO_OVER_PI_BITS[] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB, 0xDEBBC561,
    0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E, 0xE88235F5, 0x2EBB4484,
    0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B, 0xBDF9283B, 0x1FF897FF, 0xDE05980F,
    0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7, 0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B,
    0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1, 0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D,
};

// 1 / n!, n = 0 to 27.
constexpr DD INVERSE_FACTORIALS[] = {
    {0x1p+0, 0},
    {0x1p+0, 0},
    {0x1p-1, 0},
    {0x1.5555555555555p-3, 0x1.5555555555555p-57},
    {0x1.5555555555555p-5, 0x1.5555555555555p-59},
    {0x1.1111111111111p-7, 0x1.1111111111111p-63},
    {0x1.6c16c16c16c17p-10, -0x1.f49f49f49f49fp-65},
    {0x1.a01a01a01a01ap-13, 0x1.a01a01a01a01ap-73},
    {0x1.a01a01a01a01ap-16, 0x1.a01a01a01a01ap-76},
    {0x1.71de3a556c734p-19, -0x1.c154f8ddc6c00p-73},
    {0x1.27e4fb7789f5cp-22, 0x1.cbbc05b4fa99ap-76},
    {0x1.ae64567f544e4p-26, -0x1.c062e06d1f209p-80},
    {0x1.1eed8eff8d898p-29, -0x1.2aec959e14c06p-83},
    {0x1.6124613a86d09p-33, 0x1.f28e0cc748ebep-87},
    {0x1.93974a8c07c9dp-37, 0x1.05d6f8a2efd1fp-92},
    {0x1.ae7f3e733b81fp-41, 0x1.1d8656b0ee8cbp-97},
    {0x1.ae7f3e733b81fp-45, 0x1.1d8656b0ee8cbp-101},
    {0x1.952c77030ad4ap-49, 0x1.ac981465ddc6cp-103},
    {0x1.6827863b97d97p-53, 0x1.eec01221a8b0bp-107},
    {0x1.2f49b46814157p-57, 0x1.2650f61dbdcb4p-112},
    {0x1.e542ba4020225p-62, 0x1.ea72b4afe3c2fp-120},
    {0x1.71b8ef6dcf572p-66, -0x1.d043ae40c4647p-120},
    {0x1.0ce396db7f853p-70, -0x1.aebcdbd20331cp-124},
    {0x1.761b41316381ap-75, -0x1.3423c7d91404fp-130},
    {0x1.f2cf01972f578p-80, -0x1.9ada5fcc1ab14p-135},
    {0x1.3f3ccdd165fa9p-84, -0x1.58ddadf344487p-139},
    {0x1.88e85fc6a4e5ap-89, -0x1.71c37ebd16540p-143},
    {0x1.d1ab1c2dccea3p-94, 0x1.054d0c78aea14p-149},
};
constexpr int SINE_TERMS = 13;         // up to x^27 / 27!, below 2^-100 of the sum on [-pi/4, pi/4]
constexpr int EXPONENTIAL_TERMS = 23;  // up to x^23 / 23!, on [-ln2 / 2, ln2 / 2]

// 1 / (2k + 1), k = 1 to 8.
constexpr DD INVERSE_ODDS[] = {
    {0x1.5555555555555p-2, 0x1.5555555555555p-56},  {0x1.999999999999ap-3, -0x1.999999999999ap-57},
    {0x1.2492492492492p-3, 0x1.2492492492492p-57},  {0x1.c71c71c71c71cp-4, 0x1.c71c71c71c71cp-58},
    {0x1.745d1745d1746p-4, -0x1.745d1745d1746p-59}, {0x1.3b13b13b13b14p-4, -0x1.3b13b13b13b14p-58},
    {0x1.1111111111111p-4, 0x1.1111111111111p-60},  {0x1.e1e1e1e1e1e1ep-5, 0x1.e1e1e1e1e1e1ep-61},
};
constexpr int ARC_TANGENT_STEPS = 64;
// atan(k / 64), k = 0 to 64.
constexpr DD ARC_TANGENTS[] = {
    {0, 0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

constexpr int MANTISSA_BITS = 52;
constexpr int EXPONENT_BIAS = 1023;
constexpr int LARGEST_EXPONENT = 1023;
constexpr int SMALLEST_NORMAL_EXPONENT = -1022;
// Scale for products that would overflow or lose bits to underflow.
constexpr int RESCALE_BITS = 600;

double powerOfTwo(int p_exponent) {
    return base::bitCast<double>(static_cast<std::uint64_t>(p_exponent + EXPONENT_BIAS) << MANTISSA_BITS);
}

// v x 2^k. Below the normal doubles the result is rounded twice, one ulp at
// most, the same on every machine.
double scaled(double p_value, int p_exponent) {
    if (p_exponent > LARGEST_EXPONENT) {
        return p_value * powerOfTwo(LARGEST_EXPONENT) * powerOfTwo(p_exponent - LARGEST_EXPONENT);
    }
    if (p_exponent < SMALLEST_NORMAL_EXPONENT) {
        return p_value * powerOfTwo(p_exponent + RESCALE_BITS) * powerOfTwo(-RESCALE_BITS);
    }
    return p_value * powerOfTwo(p_exponent);
}

// The nearest whole number, halves up; just beside a half it may be the other
// neighbour, which every caller here takes as well as the nearest.
double nearestWhole(double p_value) { return std::floor(p_value + 0.5); }

// |x| below 2^20 pi/2: x - k pi/2 with the parts of pi/2 subtracted one by one.
int reduceMedium(double p_size, DD& p_rest) {
    const double k = nearestWhole(p_size * TWO_OVER_PI);
    // Both products are exact, and so is the first difference.
    p_rest = DD::sum(p_size - k * HALF_PI_1, -(k * HALF_PI_2));
    p_rest = p_rest - DD::product(k, HALF_PI_3);
    p_rest = p_rest - k * HALF_PI_4;
    return static_cast<int>(static_cast<std::int64_t>(k) & 3);
}

// Any larger |x|: x = m 2^e times the bits of 2/pi that matter, in whole
// numbers, so nothing is lost to the size of x.
int reduceLarge(double p_size, DD& p_rest) {
    const std::uint64_t bits = base::bitCast<std::uint64_t>(p_size);
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << MANTISSA_BITS) - 1)) | (std::uint64_t{1} << MANTISSA_BITS);
    const int exponent = static_cast<int>(bits >> MANTISSA_BITS) - EXPONENT_BIAS - MANTISSA_BITS;
    // Bits of 2/pi worth 4 or more times x's lowest bit only add whole turns.
    constexpr int WORDS = 7;
    const int firstWord = exponent >= 2 ? (exponent - 2) / 32 : 0;
    // product = mantissa x the words, 9 words of 32 bits, lowest first.
    std::uint32_t product[WORDS + 2] = {};
    const std::uint64_t halves[2] = {mantissa & 0xFFFFFFFFu, mantissa >> 32};
    for (int h = 0; h < 2; ++h) {
        std::uint64_t carry = 0;
        for (int w = 0; w < WORDS; ++w) {
            const std::uint64_t word = TWO_OVER_PI_BITS[firstWord + WORDS - 1 - w];
            const std::uint64_t sum = halves[h] * word + product[w + h] + carry;
            product[w + h] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        for (int at = WORDS + h; carry != 0 && at < WORDS + 2; ++at) {
            const std::uint64_t sum = product[at] + carry;
            product[at] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }
    // Bits below this one are the fraction of x (2/pi).
    const int point = 32 * firstWord + 32 * WORDS - exponent;
    const auto bitAt = [&](int p_index) -> std::uint64_t {
        if (p_index < 0 || p_index >= 32 * (WORDS + 2)) return 0;
        return (product[p_index / 32] >> (p_index % 32)) & 1u;
    };
    int quadrant = static_cast<int>(bitAt(point) | (bitAt(point + 1) << 1));
    // The fraction's top 156 bits, in three pieces of 52.
    constexpr int PIECE = 52;
    std::uint64_t pieces[3] = {};
    for (int p = 0; p < 3; ++p) {
        for (int b = 0; b < PIECE; ++b) pieces[p] = (pieces[p] << 1) | bitAt(point - 1 - p * PIECE - b);
    }
    bool negative = false;
    if ((pieces[0] >> (PIECE - 1)) != 0) {
        // Half a quarter turn or more: the next quarter, from below.
        quadrant = (quadrant + 1) & 3;
        negative = true;
        const std::uint64_t mask = (std::uint64_t{1} << PIECE) - 1;
        // One less the fraction: its bits turned over, plus one at the bottom.
        std::uint64_t carry = 1;
        for (int p = 2; p >= 0; --p) {
            const std::uint64_t value = (~pieces[p] & mask) + carry;
            carry = value >> PIECE;
            pieces[p] = value & mask;
        }
    }
    DD fraction = DD::sum(static_cast<double>(pieces[0]) * powerOfTwo(-PIECE),
                          static_cast<double>(pieces[1]) * powerOfTwo(-2 * PIECE));
    fraction = fraction + static_cast<double>(pieces[2]) * powerOfTwo(-3 * PIECE);
    p_rest = fraction * HALF_PI;
    if (negative) p_rest = -p_rest;
    return quadrant;
}

// x (finite, not below pi/4) less the nearest multiple of pi/2, and that
// multiple's quarter turns.
int reduceQuarterTurns(double p_size, DD& p_rest) {
    if (p_size < MEDIUM_REDUCTION_LIMIT) return reduceMedium(p_size, p_rest);
    return reduceLarge(p_size, p_rest);
}

// sin and cos on [-pi/4, pi/4] by their series, in double-double:
// x (1 - x^2 (1/3! - x^2 (1/5! - ...))) and 1 - x^2 (1/2! - x^2 (1/4! - ...)).
double sineKernel(DD p_x) {
    const DD square = p_x * p_x;
    DD sum = INVERSE_FACTORIALS[2 * SINE_TERMS + 1];
    for (int k = SINE_TERMS - 1; k >= 0; --k) {
        sum = INVERSE_FACTORIALS[2 * k + 1] - square * sum;
    }
    return (p_x * sum).value();
}

double cosineKernel(DD p_x) {
    const DD square = p_x * p_x;
    DD sum = INVERSE_FACTORIALS[2 * SINE_TERMS];
    for (int k = SINE_TERMS - 1; k >= 0; --k) {
        sum = INVERSE_FACTORIALS[2 * k] - square * sum;
    }
    return sum.value();
}

// e^x for |x| up to ln2 / 2, in double-double.
DD exponentialKernel(DD p_x) {
    DD sum = INVERSE_FACTORIALS[EXPONENTIAL_TERMS];
    for (int n = EXPONENTIAL_TERMS - 1; n >= 0; --n) sum = INVERSE_FACTORIALS[n] + p_x * sum;
    return sum;
}

// atan(t) for t in [0, 1]: atan(c) from the table for the nearest c = k / 64,
// and the series of atan((t - c) / (1 + t c)), whose argument is below 1/128.
DD arcTangentKernel(DD p_t) {
    const int step = static_cast<int>(nearestWhole(p_t.hi * ARC_TANGENT_STEPS));
    const double c = static_cast<double>(step) / ARC_TANGENT_STEPS;
    const DD u = (p_t - c) / (p_t * c + 1.0);
    const DD square = u * u;
    constexpr int TERMS = static_cast<int>(sizeof INVERSE_ODDS / sizeof INVERSE_ODDS[0]);
    DD sum = INVERSE_ODDS[TERMS - 1];
    for (int k = TERMS - 2; k >= -1; --k) {
        const DD coefficient = k >= 0 ? INVERSE_ODDS[k] : DD{1, 0};
        sum = coefficient - square * sum;
    }
    return ARC_TANGENTS[step] + u * sum;
}

}  // namespace

double sin(double p_radians) {
    if (!std::isfinite(p_radians)) return NOT_A_NUMBER;
    const double size = std::fabs(p_radians);
    // sin x rounds to x itself below this.
    if (size < 0x1p-26) return p_radians;
    DD rest{size, 0};
    const int quadrant = size <= QUARTER_PI ? 0 : reduceQuarterTurns(size, rest);
    double value = (quadrant & 1) != 0 ? cosineKernel(rest) : sineKernel(rest);
    if ((quadrant & 2) != 0) value = -value;
    return p_radians < 0 ? -value : value;
}

double cos(double p_radians) {
    if (!std::isfinite(p_radians)) return NOT_A_NUMBER;
    const double size = std::fabs(p_radians);
    if (size < 0x1p-27) return 1;
    DD rest{size, 0};
    const int quadrant = size <= QUARTER_PI ? 0 : reduceQuarterTurns(size, rest);
    const double value = (quadrant & 1) != 0 ? sineKernel(rest) : cosineKernel(rest);
    return ((quadrant + 1) & 2) != 0 ? -value : value;
}

double atan2(double p_y, double p_x) {
    if (std::isnan(p_x) || std::isnan(p_y)) return NOT_A_NUMBER;
    const bool below = std::signbit(p_y);
    const bool behind = std::signbit(p_x);
    const auto withSign = [below](double p_value) { return below ? -p_value : p_value; };
    if (p_y == 0) return withSign(behind ? PI.value() : 0.0);
    if (p_x == 0) return withSign(HALF_PI.value());
    if (std::isinf(p_y)) {
        if (std::isinf(p_x)) return withSign(behind ? (PI - HALF_PI * 0.5).value() : (HALF_PI * 0.5).value());
        return withSign(HALF_PI.value());
    }
    if (std::isinf(p_x)) return withSign(behind ? PI.value() : 0.0);

    double across = std::fabs(p_x);
    double up = std::fabs(p_y);
    const bool steep = up > across;
    double top = steep ? across : up;
    double bottom = steep ? up : across;
    // Keep the products of the division's check inside the normal doubles.
    // Left as they are, a tiny numerator over a large denominator gives a
    // ratio too small for a double anyway.
    if (bottom > 0x1p+900) {
        top *= powerOfTwo(-RESCALE_BITS);
        bottom *= powerOfTwo(-RESCALE_BITS);
    } else if (top < 0x1p-900 && bottom < 0x1p+300) {
        top *= powerOfTwo(RESCALE_BITS);
        bottom *= powerOfTwo(RESCALE_BITS);
    }
    const double quotient = top / bottom;
    const DD check = DD::product(quotient, bottom);
    const DD ratio = DD::quickSum(quotient, ((top - check.hi) - check.lo) / bottom);
    DD angle = arcTangentKernel(ratio);
    if (steep) angle = HALF_PI - angle;
    if (behind) angle = PI - angle;
    return withSign(angle.value());
}

double exp(double p_x) {
    if (std::isnan(p_x)) return NOT_A_NUMBER;
    if (p_x > 709.8) return INFINITE;
    if (p_x < -745.2) return 0;
    if (std::fabs(p_x) < 0x1p-54) return 1 + p_x;
    const double k = nearestWhole(p_x * INVERSE_LN2);
    // x - k ln2: the first two products and the first difference are exact.
    DD rest = DD::sum(p_x - k * LN2_1, -(k * LN2_2));
    rest = rest - DD::product(k, LN2_3);
    return scaled(exponentialKernel(rest).value(), static_cast<int>(k));
}

double exp2(double p_x) {
    if (std::isnan(p_x)) return NOT_A_NUMBER;
    if (p_x > 1024) return INFINITE;
    if (p_x < -1075) return 0;
    const double k = nearestWhole(p_x);
    const double fraction = p_x - k;  // exact
    if (fraction == 0) return scaled(1, static_cast<int>(k));
    const DD rest = LN2 * fraction;
    return scaled(exponentialKernel(rest).value(), static_cast<int>(k));
}

double hypot(double p_x, double p_y) {
    double large = std::fabs(p_x);
    double small = std::fabs(p_y);
    if (std::isinf(large) || std::isinf(small)) return INFINITE;
    if (std::isnan(large) || std::isnan(small)) return NOT_A_NUMBER;
    if (small > large) std::swap(large, small);
    if (small == 0) return large;
    double scale = 1;
    // The squares and their rounding errors stay normal doubles; a square
    // lost below them is too small to count.
    if (large > 0x1p+450) {
        large *= powerOfTwo(-RESCALE_BITS);
        small *= powerOfTwo(-RESCALE_BITS);
        scale = powerOfTwo(RESCALE_BITS);
    } else if (large < 0x1p-450) {
        large *= powerOfTwo(RESCALE_BITS);
        small *= powerOfTwo(RESCALE_BITS);
        scale = powerOfTwo(-RESCALE_BITS);
    }
    const DD squares = DD::product(large, large) + DD::product(small, small);
    const double root = std::sqrt(squares.value());
    // One step of Newton's method on the exact sum of squares.
    const DD error = squares - DD::product(root, root);
    return (root + error.value() / (2 * root)) * scale;
}

}  // namespace base::maths
