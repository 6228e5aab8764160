// e^x and ln x in pair arithmetic: a value is held as the unevaluated sum of two extended
// numbers, about 128 bits, so that the one rounding at the end is almost always the correct
// one. Only +, -, ·, frexp and ldexp are used, all exact or correctly rounded on x87, so the
// results are the same bits on every platform.
#include "extended.h"

#include "arithmetic_state.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {
namespace {

// hi + lo, with |lo| at most half a unit in the last place of hi.
struct Pair {
    Extended hi;
    Extended lo;
};

struct Reciprocal {
    Extended value;
    Pair minusLn;
};

// One stage of bringing a number near 1: row j holds a short reciprocal of 1 + j/steps.
template <std::size_t kRows>
struct LnStage {
    Extended steps;
    int first;
    Reciprocal rows[kRows];
};

#include "extended_tables.inc"

// a + b exactly.
Pair TwoSum(Extended a, Extended b) {
    const Extended sum = a + b;
    const Extended bPart = sum - a;
    return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a + b exactly, when |a| >= |b| or a is 0.
Pair FastTwoSum(Extended a, Extended b) {
    const Extended sum = a + b;
    return {sum, b - (sum - a)};
}

// Two halves of 32 bits, so that their products are exact.
Pair Split(Extended a) {
    constexpr Extended kSplitter = 4294967297.0L;  // 2^32 + 1
    const Extended scaled = kSplitter * a;
    const Extended hi = scaled - (scaled - a);
    return {hi, a - hi};
}

// a · b exactly.
Pair TwoProduct(Extended a, Extended b) {
    const Extended product = a * b;
    const Pair x = Split(a);
    const Pair y = Split(b);
    return {product, ((x.hi * y.hi - product) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

Pair Add(Pair a, Pair b) {
    const Pair sum = TwoSum(a.hi, b.hi);
    return FastTwoSum(sum.hi, sum.lo + (a.lo + b.lo));
}

Pair Multiply(Pair a, Pair b) {
    const Pair product = TwoProduct(a.hi, b.hi);
    return FastTwoSum(product.hi, product.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a + b rounded once. The pairs' sum is rounded at the end; when it lies exactly halfway
// between two extended numbers, what the pairs' low parts held beyond it decides.
Extended RoundedSum(Pair a, Pair b) {
    const Pair high = TwoSum(a.hi, b.hi);
    const Pair low = TwoSum(high.lo, a.lo + b.lo);
    const Pair sum = TwoSum(high.hi, low.hi);
    const bool halfway = sum.lo != 0 && (sum.hi + 2 * sum.lo) - sum.hi == 2 * sum.lo;
    if (halfway && low.lo != 0 && (low.lo > 0) == (sum.lo > 0)) return sum.hi + 2 * sum.lo;
    return sum.hi;
}

// 1.5·2^63: added to a number below 2^62 in magnitude, leaves its nearest integer in the
// significand's last bits.
constexpr Extended kShifter = 0x3p62L;

// The nearest integer, ties to even, for |x| < 2^62: read from the significand of
// x + kShifter rather than converted, which on x87 would switch the rounding mode twice.
long long NearestInteger(Extended x) {
    const Extended shifted = x + kShifter;
    std::uint64_t significand = 0;
    std::memcpy(&significand, &shifted, sizeof significand);
    return static_cast<long long>(significand - (std::uint64_t{3} << 62));
}

// Beyond these e^x is not finite, or is 0 after rounding.
constexpr Extended kExpOverflow = 11357.0L;
constexpr Extended kExpUnderflow = -11400.0L;

// Given 1 + u with |u| small, chooses the stage's row c nearest to 1/(1 + u) and returns
// (1 + u)·c − 1, smaller than u; adds −ln c to `minusLogs`. The reciprocals have few bits, so
// the new u is exact but for its last rounding, far below 2^-128 of the result.
template <std::size_t kRows>
Pair NearerToOne(const LnStage<kRows>& stage, Pair u, Pair& minusLogs) {
    // Kept within the table whatever the arithmetic gave: no memory read may depend on it.
    const long long first = stage.first;
    const long long j = std::clamp(NearestInteger(u.hi * stage.steps), first,
                                   first + static_cast<long long>(kRows) - 1);
    const Reciprocal& row = stage.rows[j - first];
    minusLogs = Add(minusLogs, row.minusLn);
    const Pair product = TwoProduct(u.hi, row.value);
    const Pair sum = TwoSum(row.value - 1, product.hi);
    return FastTwoSum(sum.hi, sum.lo + (product.lo + u.lo * row.value));
}

}  // namespace

namespace unguarded {

Extended Exp(Extended x) {
    if (std::isnan(x)) return x;
    if (x > kExpOverflow) return std::numeric_limits<Extended>::infinity();
    if (x < kExpUnderflow) return 0;

    // x = k·ln2/8192 + r, |r| <= ln2/16384 < 2^-14.5; the first product is exact and so is
    // its difference from x.
    const long long steps = NearestInteger(x * kExpStepsOverLn2);
    const auto k = static_cast<Extended>(steps);
    Pair r = TwoSum(x - k * kLn2OverStepsHi, -(k * kLn2OverStepsMid));
    r = FastTwoSum(r.hi, r.lo - k * kLn2OverStepsLo);

    // e^r − 1 = r + r²/2 + r³·(1/6 + r/24 + ...): the cubic and later terms, below 2^-45,
    // are exact enough in extended.
    const Pair square = TwoProduct(r.hi, r.hi);
    const Extended cubicOn =
        ((((r.hi * (1.0L / 720) + 1.0L / 120) * r.hi + 1.0L / 24) * r.hi + 1.0L / 6) * r.hi) *
        square.hi;
    const Pair leading = FastTwoSum(r.hi, square.hi / 2);
    const Pair series =
        FastTwoSum(leading.hi, leading.lo + (r.lo + ((square.lo / 2 + r.hi * r.lo) + cubicOn)));

    // 2^(k/8192) = 2^whole · 2^(coarse/64) · 2^(fine/8192), each division exact.
    const long long fine = steps & (kExpFineSteps - 1);
    const long long sixtyFourths = (steps - fine) / kExpFineSteps;
    const long long coarse = sixtyFourths & (kExpCoarseSteps - 1);
    const auto whole = static_cast<int>((sixtyFourths - coarse) / kExpCoarseSteps);
    const Pair power = Multiply(kExpCoarse[coarse], kExpFine[fine]);
    return std::ldexp(RoundedSum(power, Multiply(power, series)), whole);
}

Extended Ln(Extended x) {
    if (std::isnan(x)) return x;
    if (x < 0) return std::numeric_limits<Extended>::quiet_NaN();
    if (x == 0) return -std::numeric_limits<Extended>::infinity();
    if (std::isinf(x)) return x;

    // x = m·2^exponent with m in [0.75, 1.5), so that nothing cancels where x is near 1.
    int exponent = 0;
    Extended m = std::frexp(x, &exponent);
    if (m < 0.75L) {
        m *= 2;
        --exponent;
    }
    // Three stages bring m = 1 + u to 1 + u with |u| < 2^-20.9. Near 1 every reciprocal is 1
    // and u stays exact.
    Pair minusLogs{0, 0};
    Pair u{m - 1, 0};
    u = NearerToOne(kLnStage1, u, minusLogs);
    u = NearerToOne(kLnStage2, u, minusLogs);
    u = NearerToOne(kLnStage3, u, minusLogs);

    // ln(1 + u) = u − u²/2 + u³·(1/3 − u/4 + u²/5 − ...): the cubic and later terms, below
    // 2^-62 of u, are exact enough in extended.
    const Pair square = TwoProduct(u.hi, u.hi);
    const Extended cubicOn =
        (((u.hi * (-1.0L / 6) + 1.0L / 5) * u.hi - 1.0L / 4) * u.hi + 1.0L / 3) * u.hi * square.hi;
    const Pair leading = FastTwoSum(u.hi, -square.hi / 2);
    const Pair series =
        FastTwoSum(leading.hi, leading.lo + (u.lo + ((cubicOn - square.lo / 2) - u.hi * u.lo)));

    const Extended scale = exponent;
    const Pair exponentPart = FastTwoSum(scale * kLn2Hi, scale * kLn2Lo);
    return RoundedSum(Add(exponentPart, minusLogs), series);
}

}  // namespace unguarded

Extended Exp(Extended x) {
    return InEngineArithmetic([x] { return unguarded::Exp(x); });
}

Extended Ln(Extended x) {
    return InEngineArithmetic([x] { return unguarded::Ln(x); });
}

}  // namespace calc
