// A number carried as the unevaluated sum of two doubles, about 106 bits, and
// the error-free sums and products that make one from plain IEEE arithmetic.
// The game's own maths functions work in it, so that rounding to a double at
// the end gives the same result on every machine. The build keeps the
// compiler from fusing a multiplication into an addition, which would change
// what these steps compute.
#pragma once

namespace base {

struct DoubleDouble {
    double hi = 0;
    double lo = 0;

    // a + b exactly.
    static DoubleDouble sum(double p_a, double p_b) {
        const double s = p_a + p_b;
        const double v = s - p_a;
        return {s, (p_a - (s - v)) + (p_b - v)};
    }
    // a + b exactly, where |a| >= |b| or a is 0.
    static DoubleDouble quickSum(double p_a, double p_b) {
        const double s = p_a + p_b;
        return {s, p_b - (s - p_a)};
    }
    // a x b exactly, for |a| and |b| below 2^995 whose product is no
    // subnormal: each is split into two halves of 26 bits.
    static DoubleDouble product(double p_a, double p_b) {
        constexpr double SPLITTER = 134217729.0;  // 2^27 + 1
        const double p = p_a * p_b;
        const double ta = SPLITTER * p_a;
        const double ah = ta - (ta - p_a);
        const double al = p_a - ah;
        const double tb = SPLITTER * p_b;
        const double bh = tb - (tb - p_b);
        const double bl = p_b - bh;
        return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
    }

    // The nearest double.
    double value() const { return hi + lo; }

    friend DoubleDouble operator-(DoubleDouble p_a) { return {-p_a.hi, -p_a.lo}; }
    friend DoubleDouble operator+(DoubleDouble p_a, DoubleDouble p_b) {
        DoubleDouble s = sum(p_a.hi, p_b.hi);
        const DoubleDouble t = sum(p_a.lo, p_b.lo);
        s.lo += t.hi;
        s = quickSum(s.hi, s.lo);
        s.lo += t.lo;
        return quickSum(s.hi, s.lo);
    }
    friend DoubleDouble operator+(DoubleDouble p_a, double p_b) {
        DoubleDouble s = sum(p_a.hi, p_b);
        s.lo += p_a.lo;
        return quickSum(s.hi, s.lo);
    }
    friend DoubleDouble operator-(DoubleDouble p_a, DoubleDouble p_b) { return p_a + -p_b; }
    friend DoubleDouble operator-(DoubleDouble p_a, double p_b) { return p_a + -p_b; }
    friend DoubleDouble operator*(DoubleDouble p_a, DoubleDouble p_b) {
        DoubleDouble p = product(p_a.hi, p_b.hi);
        p.lo += p_a.hi * p_b.lo + p_a.lo * p_b.hi;
        return quickSum(p.hi, p.lo);
    }
    friend DoubleDouble operator*(DoubleDouble p_a, double p_b) {
        DoubleDouble p = product(p_a.hi, p_b);
        p.lo += p_a.lo * p_b;
        return quickSum(p.hi, p.lo);
    }
    friend DoubleDouble operator/(DoubleDouble p_a, DoubleDouble p_b) {
        const double q1 = p_a.hi / p_b.hi;
        DoubleDouble r = p_a - p_b * q1;
        const double q2 = r.hi / p_b.hi;
        r = r - p_b * q2;
        const double q3 = r.hi / p_b.hi;
        return quickSum(q1, q2) + q3;
    }
};

}  // namespace base
