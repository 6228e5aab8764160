// Exact values of the formulas: a fraction times a power of π, from the inputs as typed.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// The value has no exact form here: a sum of different powers of π, the square root of a
// number that is not a square of a fraction, or a numerator or denominator beyond 64 bits.
class NotExact : public std::runtime_error {
public:
    NotExact() : std::runtime_error("no exact form") {}
};

// numerator/denominator · π^piPower, the fraction in lowest terms and its denominator
// positive.
class Exact {
public:
    constexpr Exact(std::int64_t whole) : numerator_(whole) {}
    static Exact Pi() {
        Exact pi(1);
        pi.piPower_ = 1;
        return pi;
    }
    // A decimal number as typed: digits and at most one decimal separator, with a digit.
    static std::optional<Exact> FromDecimal(std::string_view text, std::string_view decimal);

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }
    int piPower() const { return piPower_; }

    friend Exact operator*(const Exact& a, const Exact& b);
    friend Exact operator/(const Exact& a, const Exact& b);
    friend Exact operator+(const Exact& a, const Exact& b);
    friend Exact operator-(const Exact& a, const Exact& b);

private:
    Exact(std::int64_t numerator, std::int64_t denominator, int piPower);

    std::int64_t numerator_;
    std::int64_t denominator_ = 1;
    int piPower_ = 0;
};

// The square root of a square of a fraction, without π.
Exact ExactRoot(const Exact& x);

// "3π", "27π/4", "3π²/2", "1/16", "0".
std::string ExactText(const Exact& x);

}  // namespace calc
