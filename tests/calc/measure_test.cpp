/*
 * Checks how measures are read from text, written as text and typed into an entry field, for
 * several sets of separators. Tables of cases feed parameterised tests. The reading, refusal and
 * writing tables run once per entry of kHostStates, so a result may not depend on the
 * floating-point settings in force when the call is made. The later tests join the parts: written
 * text is stripped of grouping and parentheses and parsed again, and simulated key presses go
 * through FilterEntryKey into a string that ParseMeasure then reads or refuses.
 */
#include "measure.h"

#include "CalcTestSupport.h"
#include "HostFloatingPointState.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

namespace calc {
namespace {

using namespace calc::test_support;

// Equal as doubles down to the sign of zero.
::testing::AssertionResult SameDouble(double actual, double expected) {
    // The == operator would accept 0.0 for -0.0, so the bit patterns are compared. Cases such as
    // "-0" and "-1E-400" depend on this to show that the sign survives.
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return ::testing::AssertionSuccess();
    }
    // Hexadecimal output shows a difference in the last bit, which the default six digits would
    // hide. The stream is set back to its default format afterwards.
    return ::testing::AssertionFailure()
           << std::hexfloat << actual << " instead of " << expected << std::defaultfloat;
}

// One text and the double it must give. The names end up in generated test names, where GoogleTest
// requires them to be unique within a suite and made of letters, digits and underscores.
struct ReadCase {
    const char* name;
    std::string text;
    Separators separators;
    double expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ReadCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ReadsNumber : public ::testing::TestWithParam<ReadCase> {};

// Under whatever floating-point settings the host program left.
TEST_P(ReadsNumber, ToTheExpectedDouble) {
    const ReadCase& c = GetParam();
    for (const HostFloatingPointState& host : kHostStates) {
        // The same case runs several times in one test, so a failure has to say under which host
        // state it happened.
        SCOPED_TRACE(host.name);
        // Only the parse runs inside the lambda. The comparison and any failure text are evaluated
        // after UnderHostState has returned.
        const double read =
            UnderHostState(host, [&] { return ParseMeasure(c.text, c.separators); });
        EXPECT_TRUE(SameDouble(read, c.expected));
    }
}

// Half of this value is about 2.47E-324, which is why the cases below expect "3E-324" to round up
// to it and "2E-324" to become zero.
const double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();

// An exponent mark without digits counts as no exponent, and a lone separator is zero, so ",E5" is
// 0. Leading zeros in an exponent do not use up its digits: "1E00000000005" is 1e5. Results too
// small for a double become zero with their sign kept, and are not errors. The multi-byte literals
// are split because a hexadecimal escape takes in all hexadecimal digits that follow, so "\xab5"
// would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    Measure, ReadsNumber,
    ::testing::Values(
        ReadCase{"Integer", "12", kBrazilian, 12.0},
        ReadCase{"DecimalComma", "12,5", kBrazilian, 12.5},
        ReadCase{"LoneSeparatorIsZero", ",", kBrazilian, 0.0},
        ReadCase{"NoIntegerDigits", ",5", kBrazilian, 0.5},
        ReadCase{"NoFractionDigits", "5,", kBrazilian, 5.0},
        ReadCase{"PastedExponent", "2,5E2", kBrazilian, 250.0},
        ReadCase{"ExponentWithoutDigits", "5E", kBrazilian, 5.0},
        ReadCase{"ExponentSignWithoutDigits", "5E+", kBrazilian, 5.0},
        ReadCase{"LowerCaseExponent", "1e+2", kBrazilian, 100.0},
        ReadCase{"NegativeExponent", "1E-2", kBrazilian, 0.01},
        ReadCase{"SeparatorThenExponent", ",E5", kBrazilian, 0.0},
        ReadCase{"LeadingZerosInExponent", "1E00000000005", kBrazilian, 1e5},
        ReadCase{"SpacesAround", "  7  ", kBrazilian, 7.0},
        ReadCase{"PlusSign", "+3", kBrazilian, 3.0},
        ReadCase{"MinusSign", "-2,5", kBrazilian, -2.5},
        ReadCase{"SpaceBeforeSign", " -2,5", kBrazilian, -2.5},
        ReadCase{"NegativeZero", "-0", kBrazilian, -0.0},
        ReadCase{"LongestTyped", "9999999999", kBrazilian, 9999999999.0},
        ReadCase{"ManyFractionDigits", "0,0001", kBrazilian, 0.0001},
        ReadCase{"LargeExponent", "1E308", kBrazilian, 1e308},
        ReadCase{"RoundsToLargestDouble", "1,7976931348623158E308", kBrazilian, DBL_MAX},
        ReadCase{"NegativeLargest", "-1,7976931348623158E308", kBrazilian, -DBL_MAX},
        ReadCase{"SmallestSubnormal", "4,9406564584124654E-324", kBrazilian, kSmallestSubnormal},
        ReadCase{"RoundsUpToSubnormal", "3E-324", kBrazilian, kSmallestSubnormal},
        ReadCase{"BelowHalfSubnormalIsZero", "2E-324", kBrazilian, 0.0},
        ReadCase{"UnderflowIsZero", "1E-400", kBrazilian, 0.0},
        ReadCase{"NegativeUnderflowKeepsSign", "-1E-400", kBrazilian, -0.0},
        ReadCase{"ExponentBeyondExtendedRange", "1E-4999", kBrazilian, 0.0},
        ReadCase{"ZeroTimesHugePower", "0E4999", kBrazilian, 0.0},
        ReadCase{"FullStopDecimal", "2.5E2", kEnglish, 250.0},
        ReadCase{"FullStopLoneSeparator", ".", kEnglish, 0.0},
        ReadCase{"MultiByteDecimal",
                 "2\xd9\xab"
                 "5",
                 kMultiByte, 2.5},
        ReadCase{"MultiByteLoneSeparator", "\xd9\xab", kMultiByte, 0.0},
        ReadCase{"MultiByteFractionOnly",
                 "\xd9\xab"
                 "25",
                 kMultiByte, 0.25},
        ReadCase{"MultiByteTrailing", "5\xd9\xab", kMultiByte, 5.0}),
    NameOfCase);

// Found with exact rational arithmetic (tests/calc/derive_fixtures.py): the digits are
// formed in extended precision and scaled by the nearest extended power of ten, and that
// value is then rounded to a double, which here is not the double nearest the text.
INSTANTIATE_TEST_SUITE_P(
    ExtendedPrecision, ReadsNumber,
    ::testing::Values(ReadCase{"LargePower", "6,33091664E86", kBrazilian, 0x1.45e3387121146p+288},
                      ReadCase{"SmallPower", "0,0800905E-225", kBrazilian, 0x1.e5b5f344fcb40p-752},
                      ReadCase{"SmallPower2", "2,2810340E-183", kBrazilian, 0x1.3627bc5de37c2p-607},
                      ReadCase{"SmallPower3", "1,03526752E-104", kBrazilian,
                               0x1.7be6cb516ea34p-346},
                      ReadCase{"LongDigitRun", "002371574144368464825692207742", kBrazilian,
                               0x1.ea6e16fe82dc2p+90},
                      ReadCase{"LongDigitRun2", "496789042386058802479683828", kBrazilian,
                               0x1.9aef2bf37b272p+88}),
    NameOfCase);

// The cases above only show the extended reading if the nearest double is another one.
TEST(ExtendedPrecisionReading, DiffersFromTheNearestDouble) {
    // strtod stands in for the nearest double. It reads the decimal point of the current C locale,
    // so this text has a full stop where the case has a comma.
    EXPECT_NE(std::strtod("6.33091664E86", nullptr), 0x1.45e3387121146p+288);
    EXPECT_NE(std::strtod("496789042386058802479683828", nullptr), 0x1.9aef2bf37b272p+88);
}

// Scaling by a single power of ten would not work here, because 1E5000 is beyond the largest
// extended value of about 1.19E4932.
TEST(ExtendedPrecisionReading, LongFractionBeyondTheExtendedPowers) {
    // 4900 significant digits after 100 zeros: the scale is -5000, whose power of ten is
    // beyond the extended range, yet the value is an ordinary double.
    const std::string text = "0," + std::string(100, '0') + std::string(4900, '3');
    // The text is 0,333... shifted by 100 places, which is a third of 1e-100. The cut after 4900
    // threes is far below the precision of a double.
    const double expected = 1e-100 / 3;
    // EXPECT_NEAR takes an absolute bound, so the bound is scaled by the expected value. A fixed
    // one such as 1e-13 would accept zero for a number near 3.3e-101.
    EXPECT_NEAR(ParseMeasure(text, kBrazilian), expected, expected * 1e-13);
}

// Tells which of the two exception types ParseMeasure must throw: Conversion stands for
// ConversionError and Overflow for OverflowError.
enum class Failure { Conversion, Overflow };

struct RefusalCase {
    const char* name;
    // A std::string rather than a C string, because two cases contain a NUL character that has to
    // reach the parser as part of the text.
    std::string text;
    Separators separators;
    Failure failure;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class RefusesText : public ::testing::TestWithParam<RefusalCase> {};

// Checks both the kind of refusal and its exact wording. The exception has to travel out through
// UnderHostState to be caught here, and one of any other type is reported by GoogleTest as a
// failure.
TEST_P(RefusesText, WithItsMessage) {
    const RefusalCase& c = GetParam();
    for (const HostFloatingPointState& host : kHostStates) {
        SCOPED_TRACE(host.name);
        try {
            const double value =
                UnderHostState(host, [&] { return ParseMeasure(c.text, c.separators); });
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so the remaining host states are still tried.
            ADD_FAILURE() << "read as " << value;
        } catch (const ConversionError& e) {
            EXPECT_EQ(c.failure, Failure::Conversion) << e.what();
            // The message quotes the text as given, with outer spaces and NUL characters. It is
            // compared through message() because what() is a C string and would appear to end at
            // the first NUL.
            EXPECT_EQ(e.message(), "'" + c.text + "' is not a valid floating point value");
        } catch (const OverflowError& e) {
            EXPECT_EQ(c.failure, Failure::Overflow) << e.what();
            // Unlike the conversion message, this one does not quote the text.
            EXPECT_STREQ(e.what(), "Floating point overflow");
        }
    }
}

// The kind of refusal depends on how far the number gets. The largest extended value is about
// 1.19E4932, so "1,1E4932" can be formed but does not fit a double and is an overflow, while
// "1,2E4932" cannot be formed and is a conversion error. "1E-5000" is refused for its exponent,
// although "1E-4999" reads as zero. The NUL cases use character lists, since a string built from a
// plain literal would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Measure, RefusesText,
    ::testing::Values(
        RefusalCase{"Empty", "", kBrazilian, Failure::Conversion},
        RefusalCase{"OnlySpaces", "   ", kBrazilian, Failure::Conversion},
        RefusalCase{"LoneMinus", "-", kBrazilian, Failure::Conversion},
        RefusalCase{"LonePlus", "+", kBrazilian, Failure::Conversion},
        RefusalCase{"TwoSigns", "+-1", kBrazilian, Failure::Conversion},
        RefusalCase{"DoubleComma", "1,,5", kBrazilian, Failure::Conversion},
        RefusalCase{"DoubleCommaUntrimmed", " 1,,5 ", kBrazilian, Failure::Conversion},
        RefusalCase{"ThreeGroups", "1,2,3", kBrazilian, Failure::Conversion},
        RefusalCase{"Letters", "abc", kBrazilian, Failure::Conversion},
        RefusalCase{"InnerNul", std::string{'1', '\0', '2'}, kBrazilian, Failure::Conversion},
        RefusalCase{"TrailingNul", std::string{'5', '\0'}, kBrazilian, Failure::Conversion},
        RefusalCase{"InnerSpace", "1 2", kBrazilian, Failure::Conversion},
        RefusalCase{"SpaceBeforeSeparator", "1 ,5", kBrazilian, Failure::Conversion},
        RefusalCase{"TabIsNotSpace", "\t1", kBrazilian, Failure::Conversion},
        RefusalCase{"NoBreakSpaceIsNotSpace", "1\xc2\xa0", kBrazilian, Failure::Conversion},
        RefusalCase{"LoneExponent", "E5", kBrazilian, Failure::Conversion},
        RefusalCase{"TwoExponents", "1E5E", kBrazilian, Failure::Conversion},
        RefusalCase{"GroupingNotRead", "1.000", kBrazilian, Failure::Conversion},
        RefusalCase{"ExponentDigitLeftUnread", "1E5000", kBrazilian, Failure::Conversion},
        RefusalCase{"NegativeExponentDigitLeftUnread", "1E-5000", kBrazilian, Failure::Conversion},
        RefusalCase{"BeyondExtendedRange", "1,2E4932", kBrazilian, Failure::Conversion},
        RefusalCase{"NegativeBeyondExtendedRange", "-2E4932", kBrazilian, Failure::Conversion},
        RefusalCase{"FarBeyondExtendedRange", "1E4999", kBrazilian, Failure::Conversion},
        RefusalCase{"DigitsBeyondExtendedRange", std::string(5000, '9'), kBrazilian,
                    Failure::Conversion},
        RefusalCase{"TypedFractionUnderFullStop", "12,5", kEnglish, Failure::Conversion},
        RefusalCase{"CommaUnderMultiByte", "2,5", kMultiByte, Failure::Conversion},
        RefusalCase{"TruncatedMultiByteSeparator", "2\xd9", kMultiByte, Failure::Conversion},
        RefusalCase{"JustOverLargestDouble", "1,79769313486231581E308", kBrazilian,
                    Failure::Overflow},
        RefusalCase{"BeyondDouble", "1E309", kBrazilian, Failure::Overflow},
        RefusalCase{"PastedHugeExponent", "1E400", kBrazilian, Failure::Overflow},
        RefusalCase{"NegativeBeyondDouble", "-1E400", kBrazilian, Failure::Overflow},
        RefusalCase{"ExponentReadWhole", "1E500", kBrazilian, Failure::Overflow},
        RefusalCase{"LeadingZeroExponent", "1E0499", kBrazilian, Failure::Overflow},
        RefusalCase{"WithinExtendedRange", "1,1E4932", kBrazilian, Failure::Overflow},
        RefusalCase{"MultiByteOverflow",
                    "1\xd9\xab"
                    "5E400",
                    kMultiByte, Failure::Overflow}),
    NameOfCase);

TEST(ConversionMessage, NamesTheWholeText) {
    try {
        // The leading space is there to show that the message carries the text from before
        // trimming.
        ParseMeasure(" 1,,5", kBrazilian);
        FAIL() << "1,,5 was read";
    } catch (const ConversionError& e) {
        // Spells the message out in full and checks what(), where RefusesText builds its
        // expectation from the case and checks message().
        EXPECT_STREQ(e.what(), "' 1,,5' is not a valid floating point value");
    }
}

// One double and its exact written form, compared byte for byte, including the bytes of multi-byte
// separators.
struct WriteCase {
    const char* name;
    double value;
    Separators separators;
    std::string expected;
};

// Hexadecimal shows the stored value exactly. In decimal, 9.9995 would look like a tie although
// the double lies just below it.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << std::hexfloat << c.value;
}

// Shared by four tables: the ordinary pattern, the rounding in two steps, the general notation and
// the values that are not finite.
class WritesMeasure : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritesMeasure, ByThePattern) {
    const WriteCase& c = GetParam();
    for (const HostFloatingPointState& host : kHostStates) {
        SCOPED_TRACE(host.name);
        // Rounding goes first to 18 significant digits and then to three decimals. For
        // 12554745878169.564453125 the 14 integer digits leave four decimals, giving ,5645, and
        // the second step lifts that to ,565. Rounding once would give ,564.
        EXPECT_EQ(UnderHostState(host, [&] { return FormatMeasure(c.value, c.separators); }),
                  c.expected);
    }
}

// The pattern has three decimals, grouped thousands and parentheses for negatives. The sign is
// decided after rounding: -0.0004 becomes plain "0,000", while -0.0005 becomes "(0,001)". With 16
// integer digits only two decimals fit into the 18, so 1e15 + 0.125 ends in ,120. Doubles near
// 123456789012345678 are 16 apart, so that literal is already ...680 before it is written.
INSTANTIATE_TEST_SUITE_P(
    Measure, WritesMeasure,
    ::testing::Values(WriteCase{"Zero", 0.0, kBrazilian, "0,000"},
                      WriteCase{"NegativeZero", -0.0, kBrazilian, "0,000"},
                      WriteCase{"Grouped", 1234.5678, kBrazilian, "1.234,568"},
                      WriteCase{"HalfThousandthRoundsUp", 0.0005, kBrazilian, "0,001"},
                      WriteCase{"TieRoundsUp", 0.0625, kBrazilian, "0,063"},
                      WriteCase{"Million", 1e6, kBrazilian, "1.000.000,000"},
                      WriteCase{"Negative", -2.5, kBrazilian, "(2,500)"},
                      WriteCase{"NegativeRoundingToZero", -0.0004, kBrazilian, "0,000"},
                      WriteCase{"NegativeRoundingAwayFromZero", -0.0005, kBrazilian, "(0,001)"},
                      WriteCase{"NegativeGrouped", -1234567.0, kBrazilian, "(1.234.567,000)"},
                      WriteCase{"SmallestSubnormal", 5e-324, kBrazilian, "0,000"},
                      WriteCase{"OneDigit", 1.0, kBrazilian, "1,000"},
                      WriteCase{"ThreeDigits", 123.0, kBrazilian, "123,000"},
                      WriteCase{"FourDigits", 1234.0, kBrazilian, "1.234,000"},
                      WriteCase{"SixDigits", 123456.0, kBrazilian, "123.456,000"},
                      WriteCase{"SevenDigits", 1234567.0, kBrazilian, "1.234.567,000"},
                      WriteCase{"CarryIntoNewGroup", 999.9995, kBrazilian, "1.000,000"},
                      WriteCase{"BelowHalfCut", 9.9995, kBrazilian, "9,999"},  // 9.99949999...
                      WriteCase{"JustAboveHalf", 2.0005, kBrazilian, "2,001"},
                      WriteCase{"PlacesBeyondEighteenDigitsAreZero", 1e15 + 0.125, kBrazilian,
                                "1.000.000.000.000.000,120"},
                      WriteCase{"SeventeenIntegerDigits", 123456789012345678.0, kBrazilian,
                                "123.456.789.012.345.680,000"},
                      WriteCase{"LargestBelowGeneral", 999999999999999872.0, kBrazilian,
                                "999.999.999.999.999.872,000"},
                      WriteCase{"FullStopDecimal", 1234567.891, kEnglish, "1,234,567.891"},
                      WriteCase{"FullStopNegative", -2.5, kEnglish, "(2.500)"},
                      WriteCase{"FullStopZero", -0.0, kEnglish, "0.000"},
                      WriteCase{"MultiByteSeparators", 1234567.891, kMultiByte,
                                "1\xe2\x80\xaf"
                                "234\xe2\x80\xaf"
                                "567\xd9\xab"
                                "891"},
                      WriteCase{"MultiByteZero", 0.0, kMultiByte,
                                "0\xd9\xab"
                                "000"},
                      WriteCase{"NoGrouping", 1234567.891, kNoGrouping, "1234567,891"}),
    NameOfCase);

// Exact values found with tests/calc/derive_fixtures.py: rounding the exact value straight
// to three decimals would give the last digit one less, or more.
INSTANTIATE_TEST_SUITE_P(
    EighteenDigitsFirst, WritesMeasure,
    ::testing::Values(WriteCase{"LiftsFourthDecimal", 0x1.6d642562d3321p+43, kBrazilian,
                                "12.554.745.878.169,565"},  // 12554745878169.564453125
                      WriteCase{"LiftsFourthDecimal2", 0x1.0b9863623721bp+44, kBrazilian,
                                "18.389.006.689.138,106"},  // 18389006689138.10546875
                      WriteCase{"LiftsFourthDecimal3", 0x1.c09a1e7fa53fbp+44, kBrazilian,
                                "30.827.696.618.067,981"}),  // 30827696618067.98046875
    NameOfCase);

// From 1e18 upwards the pattern gives way to at most 15 significant digits and an exponent,
// without trailing zeros, and negatives take a minus sign in place of parentheses. In 2^60 the
// digits run 115292150460684|6976, so the 6 lifts the last kept digit to 5. In
// 999999999999999868928 the carry runs through all 15 nines and raises the exponent to 21.
INSTANTIATE_TEST_SUITE_P(
    GeneralNotation, WritesMeasure,
    ::testing::Values(
        WriteCase{"TenToTheEighteenth", 1e18, kBrazilian, "1E18"},
        WriteCase{"NextAfterTenToTheEighteenth", 1000000000000000128.0, kBrazilian, "1E18"},
        WriteCase{"OneDecimal", 1.5e20, kBrazilian, "1,5E20"},
        WriteCase{"Negative", -1e30, kBrazilian, "-1E30"},
        WriteCase{"NegativeWithDecimals", -1.5e20, kBrazilian, "-1,5E20"},
        WriteCase{"SixteenthDigitRoundsUp", 1152921504606846976.0, kBrazilian,
                  "1,15292150460685E18"},  // 2^60
        WriteCase{"FifteenDigits", 123456789012345683968.0, kBrazilian, "1,23456789012346E20"},
        WriteCase{"CarryIntoNextPower", 999999999999999868928.0, kBrazilian, "1E21"},
        // Exactly 8278391892251794997248: the 18-digit rounding reads ...17950|0, yet the
        // exact 16th digit is 4.
        WriteCase{"ExactSixteenthDigitDecides", 0x1.c0c5c41d33f61p+72, kBrazilian,
                  "8,27839189225179E21"},
        WriteCase{"LargestDouble", DBL_MAX, kBrazilian, "1,79769313486232E308"},
        WriteCase{"NegativeLargest", -DBL_MAX, kBrazilian, "-1,79769313486232E308"},
        WriteCase{"FullStopDecimal", 1.5e20, kEnglish, "1.5E20"},
        WriteCase{"MultiByteDecimal", 1.5e20, kMultiByte,
                  "1\xd9\xab"
                  "5E20"}),
    NameOfCase);

// Nothing the calculation produces is infinite or NaN, yet writing one must not fail.
INSTANTIATE_TEST_SUITE_P(
    NotFinite, WritesMeasure,
    ::testing::Values(
        WriteCase{"Infinity", std::numeric_limits<double>::infinity(), kBrazilian, "INF"},
        WriteCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), kBrazilian, "-INF"},
        WriteCase{"NaN", std::numeric_limits<double>::quiet_NaN(), kBrazilian, "NAN"}),
    NameOfCase);

// Reading back what was written gives the value to within the rounding at the third
// decimal, for every separator set and magnitude the pattern covers.
TEST(WrittenMeasure, ReadsBackWithinHalfAThousandth) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    // Drawing the exponent gives each power of ten an equal share. The top, 10^17.9 or about
    // 7.9e17, stays below 1e18, where negatives would no longer be in parentheses. The bottom,
    // 1e-5, includes values that are written as zero.
    std::uniform_real_distribution<double> exponent(-5.0, 17.9);
    // The generator is not reset between separator sets, so each set is tried with values of its
    // own.
    for (const Separators& separators : {kBrazilian, kEnglish, kMultiByte, kNoGrouping}) {
        for (int i = 0; i < 2000; ++i) {
            const double magnitude = std::pow(10.0, exponent(random));
            const double value = i % 2 == 0 ? magnitude : -magnitude;
            // ParseMeasure refuses grouped text, as the case "1.000" shows, so the thousands
            // separators are taken out first.
            std::string text =
                WithoutGrouping(FormatMeasure(value, separators), separators.thousands);
            // A negative value that rounds to zero has no parentheses. It then reads back as plain
            // zero, which is still within the tolerance.
            const bool negative = text.front() == '(';
            if (negative) {
                // A missing closing parenthesis ends the test at once, because the next step would
                // otherwise cut off a digit.
                ASSERT_EQ(text.back(), ')') << text;
                // Drops the first and last characters: "(2,500)" has seven, and the five from
                // index 1 are "2,500".
                text = text.substr(1, text.size() - 2);
            }
            const double read = ParseMeasure(text, separators) * (negative ? -1 : 1);
            // Half a thousandth, plus what the 18 digits and the reading may lose.
            const double tolerance = 0.0005 + std::abs(value) * 1e-15;
            // Near 1 the tolerance is practically 0.0005, while near 7.9e17 the relative part
            // dominates and allows about 790. The message formats the value again because text has
            // been stripped by now.
            EXPECT_NEAR(read, value, tolerance) << FormatMeasure(value, separators);
        }
    }
}

// One key and the decision expected for it. The received character matters only when the action is
// Pass; the other rows hold 0 there.
struct KeyCase {
    const char* name;
    char32_t typed;
    KeyAction action;
    char32_t received;
};

class FiltersKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(FiltersKey, AsTheFieldExpects) {
    const KeyCase& c = GetParam();
    const KeyDecision decision = FilterEntryKey(c.typed);
    EXPECT_EQ(decision.action, c.action);
    // For the other actions the key in the decision is left unchecked, so callers should not rely
    // on it.
    if (c.action == KeyAction::Pass) {
        EXPECT_EQ(decision.key, c.received);
    }
}

// Besides digits and backspace, nothing passes. Comma and full stop both give Decimal, since the
// filter is not told which separators are in use and leaves the choice to its caller. Signs and
// the exponent letter are swallowed although ParseMeasure accepts them, so they cannot be typed.
// Slash and colon are the neighbours of '0' and '9' in ASCII and catch a range check that is off
// by one.
INSTANTIATE_TEST_SUITE_P(
    Entry, FiltersKey,
    ::testing::Values(
        KeyCase{"Zero", U'0', KeyAction::Pass, U'0'}, KeyCase{"Five", U'5', KeyAction::Pass, U'5'},
        KeyCase{"Nine", U'9', KeyAction::Pass, U'9'},
        KeyCase{"CommaTypesTheSeparator", U',', KeyAction::Decimal, 0},
        KeyCase{"FullStopTypesTheSeparator", U'.', KeyAction::Decimal, 0},
        KeyCase{"Backspace", U'\b', KeyAction::Pass, U'\b'},
        KeyCase{"EnterMovesFocus", U'\r', KeyAction::FocusNext, 0},
        KeyCase{"LineFeed", U'\n', KeyAction::Swallow, 0},
        KeyCase{"Tab", U'\t', KeyAction::Swallow, 0}, KeyCase{"Null", U'\0', KeyAction::Swallow, 0},
        KeyCase{"Escape", U'\x1b', KeyAction::Swallow, 0},
        KeyCase{"CtrlC", U'\x03', KeyAction::Swallow, 0},
        KeyCase{"CtrlV", U'\x16', KeyAction::Swallow, 0},
        KeyCase{"CtrlX", U'\x18', KeyAction::Swallow, 0},
        KeyCase{"CtrlZ", U'\x1a', KeyAction::Swallow, 0},
        KeyCase{"Space", U' ', KeyAction::Swallow, 0},
        KeyCase{"Minus", U'-', KeyAction::Swallow, 0}, KeyCase{"Plus", U'+', KeyAction::Swallow, 0},
        KeyCase{"Exponent", U'E', KeyAction::Swallow, 0},
        KeyCase{"Letter", U'a', KeyAction::Swallow, 0},
        KeyCase{"Slash", U'/', KeyAction::Swallow, 0},
        KeyCase{"Colon", U':', KeyAction::Swallow, 0},
        KeyCase{"Accented", U'\u00e9', KeyAction::Swallow, 0},
        KeyCase{"ArabicDecimal", U'\u066b', KeyAction::Swallow, 0},
        KeyCase{"FullWidthDigit", U'\uff10', KeyAction::Swallow, 0}),
    NameOfCase);

// What a field holds after the characters were typed into it, one by one.
std::string Typed(std::u32string_view keys, const Separators& separators) {
    std::string field;
    for (const char32_t key : keys) {
        const KeyDecision decision = FilterEntryKey(key);
        // The typed character is dropped and the separator from the settings goes in as a whole
        // string, which may be several bytes long.
        if (decision.action == KeyAction::Decimal) {
            field += separators.decimal;
        } else if (decision.action != KeyAction::Pass) {
            // FocusNext and Swallow both leave the field as it is.
            continue;
        } else if (decision.key == U'\b') {
            // Calling pop_back on an empty string is undefined, so a backspace in an empty field
            // does nothing.
            if (!field.empty()) {
                field.pop_back();
            }
        } else {
            // Narrowing loses nothing for the ASCII digits that the key cases let through.
            field += static_cast<char>(decision.key);
        }
    }
    return field;
}

// The field grows to "12,", the backspace takes the comma away, and the second comma and the 3
// complete "12,3". The space, minus sign, letters and tab leave no trace.
TEST(TypedText, OnlyDigitsAndSeparatorsSurvive) {
    EXPECT_EQ(Typed(U" -a1e2x,\b,3\t", kBrazilian), "12,3");
}

TEST(TypedText, SeparatorsAreNotCountedButRefusedWhenRead) {
    // The filter judges one key at a time without seeing the field, so both separator keys add a
    // comma and the second is not held back.
    const std::string field = Typed(U"1.,5", kBrazilian);
    EXPECT_EQ(field, "1,,5");
    EXPECT_THROW(ParseMeasure(field, kBrazilian), ConversionError);
}

struct TypedFractionCase {
    const char* name;
    Separators separators;
    // What the field must hold after either spelling of the fraction has been typed.
    std::string field;
};

class TypedFraction : public ::testing::TestWithParam<TypedFractionCase> {};

// Either key types the separator the reader takes, so a typed fraction reads back in any
// settings.
TEST_P(TypedFraction, ReadsBack) {
    const TypedFractionCase& c = GetParam();
    // The views refer to string literals, which live for the whole program, so they stay valid
    // although the list itself is temporary.
    for (const std::u32string_view keys : {U"12.5", U"12,5"}) {
        const std::string field = Typed(keys, c.separators);
        // Checked before parsing, so that a wrong separator is reported as a typing error and not
        // only as a failed read.
        EXPECT_EQ(field, c.field);
        EXPECT_DOUBLE_EQ(ParseMeasure(field, c.separators), 12.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Entry, TypedFraction,
                         ::testing::Values(TypedFractionCase{"Brazilian", kBrazilian, "12,5"},
                                           TypedFractionCase{"English", kEnglish, "12.5"},
                                           TypedFractionCase{"MultiByte", kMultiByte,
                                                             "12" + kMultiByte.decimal + "5"}),
                         NameOfCase);

}  // namespace
}  // namespace calc
