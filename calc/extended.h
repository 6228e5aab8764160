// Extended precision: the formulas form their terms with a 64-bit significand.
#pragma once

#include <cmath>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double is not the x87 extended format (64-bit significand) on this "
              "compiler: results would differ in their last digits. Build with GCC or Clang "
              "on x86 or with mingw-w64.");

namespace calc {
using Extended = long double;

// e^x and ln x, each rounded once to extended precision from an intermediate good to more
// than 100 bits, so that it is the correctly rounded value but in vanishingly rare cases. The
// engine's own code, so that results do not depend on the C library's expl and logl, which
// differ between platforms in their last bit. Below the normal range (e^x under
// about 10^-4931) the result is rounded twice.
Extended Exp(Extended x);
// NaN for x < 0, -infinity for 0.
Extended Ln(Extended x);

// The same for the engine's own code, which already runs under EngineArithmetic
// (arithmetic_state.h): each public operation sets the floating-point state once.
namespace unguarded {
Extended Exp(Extended x);
Extended Ln(Extended x);
}  // namespace unguarded
}  // namespace calc
