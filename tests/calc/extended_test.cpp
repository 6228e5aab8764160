#include "extended.h"

#include "HostFloatingPointState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <span>
#include <string>

namespace calc {
namespace {

struct ExactCase {
    Extended argument;
    Extended result;
};

#include "extended_cases.inc"

std::string Hex(Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

// Every argument's result must be the exact value's rounding, bit for bit: among the cases
// are those nearest to a rounding midpoint, where a result off by a fraction of an ulp fails.
// So under whatever floating-point settings the host program left.
void ExpectExactRounding(std::span<const ExactCase> cases, Extended (*function)(Extended)) {
    using test_support::kHostStates;
    for (const test_support::HostFloatingPointState& host : kHostStates) {
        SCOPED_TRACE(host.name);
        for (const ExactCase& c : cases) {
            const Extended result =
                test_support::UnderHostState(host, [&] { return function(c.argument); });
            EXPECT_EQ(Hex(result), Hex(c.result)) << "argument " << Hex(c.argument);
        }
    }
}

TEST(ExtendedExp, IsTheExactValueRoundedOnce) {
    ExpectExactRounding(kExpCases, Exp);
}

TEST(ExtendedLn, IsTheExactValueRoundedOnce) {
    ExpectExactRounding(kLnCases, Ln);
}

TEST(ExtendedExp, BeyondTheRange) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(Exp(11357.0L), infinity);
    EXPECT_EQ(Exp(infinity), infinity);
    EXPECT_EQ(Exp(-infinity), 0);
    EXPECT_EQ(Exp(-12000.0L), 0);
    EXPECT_TRUE(std::isnan(Exp(std::numeric_limits<Extended>::quiet_NaN())));
    // Below the normal range, still a positive number.
    const Extended subnormal = Exp(-11370.0L);
    EXPECT_GT(subnormal, 0);
    EXPECT_LT(subnormal, std::numeric_limits<Extended>::min());
}

TEST(ExtendedLn, OutsideItsDomain) {
    constexpr Extended infinity = std::numeric_limits<Extended>::infinity();
    EXPECT_EQ(Ln(0.0L), -infinity);
    EXPECT_EQ(Ln(infinity), infinity);
    EXPECT_TRUE(std::isnan(Ln(-1.0L)));
    EXPECT_TRUE(std::isnan(Ln(-infinity)));
    EXPECT_TRUE(std::isnan(Ln(std::numeric_limits<Extended>::quiet_NaN())));
}

}  // namespace
}  // namespace calc
