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
}  // namespace calc
