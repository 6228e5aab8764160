/*
 * Works multiples of π where π is 3 or 3,14, and exact products for either kind of π. The multiple
 * becomes one fraction of whole numbers, so an extended product or quotient multiplies by one side
 * of it and divides by the other last. An exact product uses that same fraction, or takes π as a
 * factor once per power when π is exact.
 */
#include "pi.h"

namespace calc {
namespace {

// A multiple of a decimal π as one fraction of whole numbers: factor · 314^power over
// divisor · 100^power.
struct Fraction {
    std::int64_t numerator;
    std::int64_t denominator;
};

// A choice other than Three gives 314/100, so callers must deal with the exact π before coming
// here. With 3,14, π/12 becomes 314/1200.
Fraction DecimalMultiple(PiChoice choice, std::int64_t factor, std::int64_t divisor, int power) {
    const Fraction pi = choice == PiChoice::Three ? Fraction{3, 1} : Fraction{314, 100};
    Fraction multiple{factor, divisor};
    for (int i = 0; i < power; ++i) {
        multiple.numerator *= pi.numerator;
        multiple.denominator *= pi.denominator;
    }
    return multiple;
}

}  // namespace

Extended PiValue::DecimalTimes(Extended x) const {
    const Fraction multiple = DecimalMultiple(choice_, factor_, divisor_, power_);
    return (x * static_cast<Extended>(multiple.numerator)) /
           static_cast<Extended>(multiple.denominator);
}

Extended PiValue::DecimalInto(Extended x) const {
    const Fraction multiple = DecimalMultiple(choice_, factor_, divisor_, power_);
    return (x * static_cast<Extended>(multiple.denominator)) /
           static_cast<Extended>(multiple.numerator);
}

Exact PiValue::Times(const Exact& x) const {
    if (choice_ == PiChoice::Exact) {
        Exact product = x * Exact(factor_) / Exact(divisor_);
        for (int i = 0; i < power_; ++i) product = product * Exact::Pi();
        return product;
    }
    const Fraction multiple = DecimalMultiple(choice_, factor_, divisor_, power_);
    return x * Exact(multiple.numerator) / Exact(multiple.denominator);
}

}  // namespace calc
