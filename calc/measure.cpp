#include "measure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "arithmetic_state.h"
#include "extended.h"

namespace calc {

namespace {

// An exponent digit is read only while the exponent so far is below this.
constexpr int kExponentReadLimit = 500;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 10^k for every k whose power is finite in extended precision, each the nearest extended
// value (exact up to 10^27). strtold rounds correctly, so the table is built from it once.
const std::vector<Extended>& PowersOfTen() {
    static const std::vector<Extended> powers = [] {
        std::vector<Extended> table(std::numeric_limits<Extended>::max_exponent10 + 1);
        for (std::size_t k = 0; k < table.size(); ++k) {
            table[k] = std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
        }
        return table;
    }();
    return powers;
}

// whole * 10^scale in extended precision: a multiplication for a non-negative scale, a
// division for a negative one. A power beyond the extended range overflows a non-zero
// product; a quotient by such a power is taken in steps so that a long run of fraction
// digits still gives the value the text means.
Extended ScaleByPowerOfTen(Extended whole, long long scale) {
    if (whole == 0) {
        return whole;
    }
    const std::vector<Extended>& powers = PowersOfTen();
    const auto largest = static_cast<long long>(powers.size()) - 1;
    if (scale >= 0) {
        return scale > largest ? std::numeric_limits<Extended>::infinity()
                               : whole * powers[static_cast<std::size_t>(scale)];
    }
    while (-scale > largest) {
        whole /= powers.back();
        scale += largest;
    }
    return whole / powers[static_cast<std::size_t>(-scale)];
}

// A double's magnitude rounded to 18 significant digits, ties to even: digit[0] is the
// leading digit and its place value is 10^exponent.
struct EighteenDigits {
    char digit[18];
    int exponent;
};

EighteenDigits RoundToEighteenDigits(double magnitude) {
    char text[40];
    const auto written =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 17);
    // "d.ddddddddddddddddde+XX"
    EighteenDigits result{};
    result.digit[0] = text[0];
    std::memcpy(result.digit + 1, text + 2, 17);
    const char* exponentText = text + 20;
    const bool negativeExponent = *exponentText == '-';
    std::from_chars(exponentText + 1, written.ptr, result.exponent);
    if (negativeExponent) {
        result.exponent = -result.exponent;
    }
    return result;
}

// Room for the most digits the writer handles: 21 (a thousandths count below 10^21) and a
// carry in front.
using DigitBuffer = std::array<char, 24>;

// Adds one to the decimal digits [first, last), which have a free place before them; gives
// back the new first digit.
char* AddOne(char* first, char* last) {
    for (char* digit = last; digit != first;) {
        --digit;
        if (*digit != '9') {
            ++*digit;
            return first;
        }
        *digit = '0';
    }
    *--first = '1';
    return first;
}

// The digits of the magnitude in thousandths, after rounding at the third decimal, without
// leading zeros: empty when the magnitude rounds to zero.
std::string_view Thousandths(const EighteenDigits& rounded, DigitBuffer& buffer) {
    const int kept = rounded.exponent + 4;  // significant digits down to the third decimal
    char* first = buffer.data() + 1;
    char* last = first;
    if (kept >= 18) {
        // Every one of the 18 digits is kept; the places below them are written as 0.
        last = std::copy_n(rounded.digit, 18, first);
        last = std::fill_n(last, kept - 18, '0');
    } else if (kept >= 0) {
        last = std::copy_n(rounded.digit, kept, first);
        if (rounded.digit[kept] >= '5') {
            first = AddOne(first, last);
        }
    }
    while (first != last && *first == '0') {
        ++first;
    }
    return {first, static_cast<std::size_t>(last - first)};
}

void AppendGrouped(std::string& out, std::string_view digits, const std::string& thousands) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += thousands;
        }
        out += digits[i];
    }
}

std::string PatternNotation(const EighteenDigits& rounded, bool negative,
                            const Separators& separators) {
    DigitBuffer buffer;
    const std::string_view digits = Thousandths(rounded, buffer);
    if (digits.empty()) {
        return "0" + separators.decimal + "000";
    }
    const std::size_t integerDigits = digits.size() > 3 ? digits.size() - 3 : 0;
    std::string out;
    out.reserve(digits.size() + 1 + integerDigits / 3 * separators.thousands.size() +
                separators.decimal.size() + 2);
    if (negative) {
        out += '(';
    }
    if (integerDigits == 0) {
        out += '0';
    } else {
        AppendGrouped(out, digits.substr(0, integerDigits), separators.thousands);
    }
    out += separators.decimal;
    out.append(3 - (digits.size() - integerDigits), '0');
    out += digits.substr(integerDigits);
    if (negative) {
        out += ')';
    }
    return out;
}

// 15 significant digits of the exact value of the double, rounded half up, trailing zeros
// dropped: "1,5E20".
std::string GeneralNotation(double magnitude, const EighteenDigits& rounded, bool negative,
                            const Separators& separators) {
    DigitBuffer buffer;
    char* first = buffer.data() + 1;
    char* last = std::copy_n(rounded.digit, 15, first);
    int exponent = rounded.exponent;
    bool roundUp = rounded.digit[15] >= '5';
    if (std::memcmp(rounded.digit + 15, "500", 3) == 0) {
        // The 18-digit rounding may have lifted a 16th digit of 4 to 5: look at the exact
        // value, an integer of exponent + 1 digits at this magnitude.
        char exact[std::numeric_limits<double>::max_exponent10 + 16];
        std::to_chars(exact, exact + sizeof exact, magnitude, std::chars_format::scientific,
                      exponent);
        roundUp = exact[16] >= '5';  // "d." then the 2nd to 15th digits, then the 16th
    }
    if (roundUp) {
        first = AddOne(first, last);
        if (last - first > 15) {
            --last;
            ++exponent;
        }
    }
    while (last[-1] == '0') {
        --last;
    }
    const std::string_view digits(first, static_cast<std::size_t>(last - first));

    std::string out;
    if (negative) {
        out += '-';
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += separators.decimal;
        out += digits.substr(1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

}  // namespace

namespace unguarded {

double ParseMeasure(std::string_view text, const Separators& separators) {
    std::size_t pos = 0;
    const auto atDigit = [&] { return pos < text.size() && IsDigit(text[pos]); };
    const auto skipSpaces = [&] {
        while (pos < text.size() && text[pos] == ' ') {
            ++pos;
        }
    };
    const auto takeSign = [&] {
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            return text[pos++] == '-';
        }
        return false;
    };
    const auto notANumber = [&] { return ConversionError(std::string(text)); };

    skipSpaces();
    const bool negative = takeSign();

    // All the digits, integer and fraction, make one whole number formed digit by digit
    // in extended precision.
    Extended whole = 0;
    bool tookAny = false;
    const auto takeDigits = [&] {
        long long count = 0;
        for (; atDigit(); ++pos, ++count) {
            whole = whole * 10 + (text[pos] - '0');
        }
        tookAny = tookAny || count > 0;
        return count;
    };
    takeDigits();
    long long fractionDigits = 0;
    const std::string_view decimal = separators.decimal;
    if (!decimal.empty() && text.substr(pos).starts_with(decimal)) {
        pos += decimal.size();
        tookAny = true;
        fractionDigits = takeDigits();
    }
    if (!tookAny) {
        throw notANumber();
    }

    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        const bool negativeExponent = takeSign();
        while (exponent < kExponentReadLimit && atDigit()) {
            exponent = exponent * 10 + (text[pos++] - '0');
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    skipSpaces();
    if (pos != text.size()) {
        throw notANumber();
    }

    const Extended value = ScaleByPowerOfTen(whole, exponent - fractionDigits);
    if (!std::isfinite(value)) {
        throw notANumber();
    }
    const auto result = static_cast<double>(negative ? -value : value);
    if (std::isinf(result)) {
        throw OverflowError();
    }
    return result;
}

std::string FormatMeasure(double value, const Separators& separators) {
    if (std::isnan(value)) {
        return "NAN";
    }
    const bool negative = std::signbit(value);
    if (std::isinf(value)) {
        return negative ? "-INF" : "INF";
    }
    const double magnitude = std::fabs(value);
    const EighteenDigits rounded = RoundToEighteenDigits(magnitude);
    if (magnitude >= 1e18) {
        return GeneralNotation(magnitude, rounded, negative, separators);
    }
    return PatternNotation(rounded, negative, separators);
}

}  // namespace unguarded

double ParseMeasure(std::string_view text, const Separators& separators) {
    return InEngineArithmetic([&] { return unguarded::ParseMeasure(text, separators); });
}

std::string FormatMeasure(double value, const Separators& separators) {
    return InEngineArithmetic([&] { return unguarded::FormatMeasure(value, separators); });
}

KeyDecision FilterEntryKey(char32_t key) {
    if (key == U'\r') {
        return {KeyAction::FocusNext, U'\0'};
    }
    if (key == U'.' || key == U',') {
        return {KeyAction::Decimal, U'\0'};
    }
    if ((key >= U'0' && key <= U'9') || key == U'\b') {
        return {KeyAction::Pass, key};
    }
    return {KeyAction::Swallow, U'\0'};
}

}  // namespace calc
