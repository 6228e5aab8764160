/*
 * Calculates with fractions times a power of π in 64-bit integers, throwing NotExact where a
 * result would overflow or leave that form. The private constructor brings each fraction it is
 * given to lowest terms with a positive denominator, and the other functions count on that.
 * Division is done by multiplication and subtraction by addition. FromDecimal turns the exception
 * into an empty result; the operators, ExactRoot and ExactText let it reach the caller.
 */
#include "exact.h"

#include <cmath>
#include <numeric>

namespace calc {
namespace {

std::int64_t Times(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) throw NotExact();
    return product;
}

std::int64_t Plus(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw NotExact();
    return sum;
}

// The whole square root of a non-negative n, or none.
std::optional<std::int64_t> SquareRoot(std::int64_t n) {
    auto root = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    // The double's root may be off by one either way for large n.
    while (root > 0 && root > n / root) --root;
    while ((root + 1) <= n / (root + 1)) ++root;
    // Root is now the largest whole number whose square is at most n, so this product cannot
    // overflow; for n = 10 it is 9, and there is no whole root.
    if (root * root != n) return std::nullopt;
    return root;
}

}  // namespace

Exact::Exact(std::int64_t numerator, std::int64_t denominator, int piPower)
    : numerator_(numerator), denominator_(denominator), piPower_(piPower) {
    if (denominator_ == 0) throw NotExact();
    if (denominator_ < 0) {
        numerator_ = Times(numerator_, -1);
        denominator_ = Times(denominator_, -1);
    }
    const std::int64_t common = std::gcd(numerator_, denominator_);
    numerator_ /= common;
    denominator_ /= common;
    // Zero drops its π, so it has one form only, 0/1 with power 0.
    if (numerator_ == 0) piPower_ = 0;
}

std::optional<Exact> Exact::FromDecimal(std::string_view text, std::string_view decimal) {
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool fraction = false, anyDigit = false;
    try {
        while (!text.empty()) {
            if (text.front() >= '0' && text.front() <= '9') {
                // "2.50" gives digits 250 and scale 100, which the constructor reduces to 5/2;
                // trailing zeros still count towards overflow.
                digits = Plus(Times(digits, 10), text.front() - '0');
                if (fraction) scale = Times(scale, 10);
                anyDigit = true;
                text.remove_prefix(1);
            } else if (!fraction && !decimal.empty() && text.starts_with(decimal)) {
                fraction = true;
                text.remove_prefix(decimal.size());
            } else {
                return std::nullopt;
            }
        }
        if (!anyDigit) return std::nullopt;
        return Exact(digits, scale, 0);
    } catch (const NotExact&) {
        return std::nullopt;
    }
}

Exact operator*(const Exact& a, const Exact& b) {
    // Crossed reductions first, so that only what stays in lowest terms is multiplied.
    const std::int64_t ab = std::gcd(a.numerator_, b.denominator_);
    // For 4/9 · 3/8, ab is 4 and ba is 3, leaving 1/3 · 1/2 = 1/6.
    const std::int64_t ba = std::gcd(b.numerator_, a.denominator_);
    if (ab == 0 || ba == 0) return Exact(0);
    return Exact(Times(a.numerator_ / ab, b.numerator_ / ba),
                 Times(a.denominator_ / ba, b.denominator_ / ab), a.piPower_ + b.piPower_);
}

Exact operator/(const Exact& a, const Exact& b) {
    if (b.numerator_ == 0) throw NotExact();
    // The reciprocal negates the power of π, so 3π / 2π is 3/2 without π.
    return a * Exact(b.denominator_, b.numerator_, -b.piPower_);
}

Exact operator+(const Exact& a, const Exact& b) {
    // Zero has power 0, so it must be let through before the powers are compared: 0 + 3π is 3π.
    if (a.numerator_ == 0) return b;
    if (b.numerator_ == 0) return a;
    if (a.piPower_ != b.piPower_) throw NotExact();
    // For 1/4 + 1/6, common is 2, the denominator 12 and the numerator 3 + 2.
    const std::int64_t common = std::gcd(a.denominator_, b.denominator_);
    const std::int64_t denominator = Times(a.denominator_ / common, b.denominator_);
    return Exact(Plus(Times(a.numerator_, b.denominator_ / common),
                      Times(b.numerator_, a.denominator_ / common)),
                 denominator, a.piPower_);
}

Exact operator-(const Exact& a, const Exact& b) {
    return a + Exact(Times(b.numerator_, -1), b.denominator_, b.piPower_);
}

Exact ExactRoot(const Exact& x) {
    if (x.numerator() < 0 || x.piPower() != 0) throw NotExact();
    // Lowest terms let the two parts be tested apart: 8/18 arrives as 4/9 and gives 2/3.
    const auto top = SquareRoot(x.numerator());
    const auto bottom = SquareRoot(x.denominator());
    if (!top || !bottom) throw NotExact();
    return Exact(*top) / Exact(*bottom);
}

std::string ExactText(const Exact& x) {
    if (x.numerator() == 0) return "0";
    std::string text;
    const bool withPi = x.piPower() != 0;
    // A coefficient of 1 is left out only before π: "-π/4", but "1/16".
    if (x.numerator() == -1 && withPi)
        text = "-";
    else if (x.numerator() != 1 || !withPi)
        text = std::to_string(x.numerator());
    if (x.piPower() == 1) text += "π";
    if (x.piPower() == 2) text += "π²";
    if (x.piPower() == 3) text += "π³";
    if (x.piPower() < 0 || x.piPower() > 3) throw NotExact();
    if (x.denominator() != 1) {
        // Appended in two steps: GCC 12 at -O3 sees a false overlap in "/" + std::string.
        text += '/';
        text += std::to_string(x.denominator());
    }
    return text;
}

}  // namespace calc
