// Reading, writing and filtering measures: the program's number conventions
// (decimal comma, three decimals, thousands grouping, parentheses for negatives).
#pragma once

#include <string>
#include <string_view>

#include "errors.h"

namespace calc {

// The regional number separators, UTF-8, passed by value to every call that needs them.
// The defaults are the Brazilian ones the program is made for.
struct Separators {
    std::string decimal = ",";
    std::string thousands = ".";
};

// Reads an input field's text. Throws ConversionError for a text that is not a number
// and OverflowError for a number beyond the range of a double.
double ParseMeasure(std::string_view text, const Separators& separators);

// Writes a value by the pattern "#,###0.000;(#,###0.000);#,###0.000", or in general
// notation from 10^18 on. Infinities and NaN, which no computation gives back, are written
// "INF", "-INF" and "NAN".
std::string FormatMeasure(double value, const Separators& separators);

// The same for the engine's own code, which already runs under EngineArithmetic.
namespace unguarded {
double ParseMeasure(std::string_view text, const Separators& separators);
std::string FormatMeasure(double value, const Separators& separators);
}  // namespace unguarded

// What becomes of one character typed into an input field.
enum class KeyAction {
    Pass,       // the field receives `key`
    Decimal,    // the field receives the current decimal separator, the one the reader takes
    Swallow,    // the field receives nothing
    FocusNext,  // the field receives nothing; the focus moves on as Tab moves it
};

struct KeyDecision {
    KeyAction action;
    char32_t key;  // the character to insert when action is Pass
};

// Both "." and "," type the decimal separator, so that a fraction can be typed whatever the
// regional settings are.
KeyDecision FilterEntryKey(char32_t key);

}  // namespace calc
