// π as an exercise sets it, handed to the formulas as a value: its exact value, 3,14 or 3.
#pragma once

#include <cstdint>

#include "exact.h"
#include "extended.h"

namespace calc {

// The nearest extended value to π.
inline constexpr Extended kPi = 3.141592653589793238462643383279502884L;

enum class PiChoice {
    Exact,       // π itself: the nearest extended values of its multiples
    Hundredths,  // 3,14
    Three,       // 3
};

// factor/divisor · π^power, π as chosen. The formulas build the multiples they need from π
// (pi / 12, 4 * pi / 3, pi * pi), and every product with one is formed where π enters: with
// π exact, by the nearest extended value of the multiple; with 3,14 or 3, as an exact decimal,
// the number times the whole numerator and then divided by the denominator (x · 314 / 100).
class PiValue {
public:
    constexpr explicit PiValue(PiChoice choice = PiChoice::Exact) : choice_(choice) {}

    PiChoice choice() const { return choice_; }

    friend constexpr PiValue operator/(PiValue pi, int divisor) {
        pi.divisor_ *= divisor;
        return pi;
    }
    friend constexpr PiValue operator*(int factor, PiValue pi) {
        pi.factor_ *= factor;
        return pi;
    }
    friend constexpr PiValue operator*(PiValue a, PiValue b) {
        a.factor_ *= b.factor_;
        a.divisor_ *= b.divisor_;
        a.power_ += b.power_;
        return a;
    }

    // x times the multiple, and x divided by it, in the engine's arithmetic. Inline, so that
    // with π exact the multiple of the formula is folded into a constant.
    Extended Times(Extended x) const {
        return choice_ == PiChoice::Exact ? x * ExactMultiple() : DecimalTimes(x);
    }
    Extended Into(Extended x) const {
        return choice_ == PiChoice::Exact ? x / ExactMultiple() : DecimalInto(x);
    }
    // x times the multiple, exactly; with π exact, as a power of π.
    Exact Times(const Exact& x) const;

private:
    // factor/divisor · π^power from the nearest extended π, rounded at each step: for π/12
    // and 4π/3 their own nearest extended values.
    Extended ExactMultiple() const {
        Extended multiple = static_cast<Extended>(factor_);
        for (int i = 0; i < power_; ++i) multiple *= kPi;
        return multiple / static_cast<Extended>(divisor_);
    }
    Extended DecimalTimes(Extended x) const;
    Extended DecimalInto(Extended x) const;

    PiChoice choice_;
    std::int64_t factor_ = 1;
    std::int64_t divisor_ = 1;
    int power_ = 1;
};

inline Extended operator*(Extended x, PiValue pi) {
    return pi.Times(x);
}
inline Extended operator*(PiValue pi, Extended x) {
    return pi.Times(x);
}
inline Extended operator/(Extended x, PiValue pi) {
    return pi.Into(x);
}
inline Exact operator*(const Exact& x, PiValue pi) {
    return pi.Times(x);
}
inline Exact operator*(PiValue pi, const Exact& x) {
    return pi.Times(x);
}

}  // namespace calc
