// Failures of the calculation, carried as exceptions with the message the user sees.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "translatable.h"

namespace calc {

// Base of every failure the window shows in its error display. The message is one of the
// engine's fixed texts (`pattern`), with "%1" in it standing for `argument` where it has one,
// so that the windows can show its translation.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(std::string_view pattern, const std::string& argument = {});

    // The whole message: it quotes the user's text, which may hold NUL characters, where
    // what() ends.
    std::string message() const;
    std::string_view pattern() const { return pattern_; }
    const std::string& argument() const { return argument_; }

private:
    std::string_view pattern_;
    std::string argument_;
};

inline constexpr std::string_view kNotANumberMessage =
    QT_TRANSLATE_NOOP("calc", "'%1' is not a valid floating point value");
inline constexpr std::string_view kOverflowMessage =
    QT_TRANSLATE_NOOP("calc", "Floating point overflow");

// A text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public CalcError {
public:
    explicit ConversionError(const std::string& text) : CalcError(kNotANumberMessage, text) {}
};

// A number or a result beyond the range of a double: "Floating point overflow".
class OverflowError : public CalcError {
public:
    OverflowError() : CalcError(kOverflowMessage) {}
};

// A validation failure: the message and the field (0-based, field order: the inputs, then the
// volume, then the surface) that gets the focus.
class InputError : public CalcError {
public:
    InputError(std::string_view message, int field, const std::string& argument = {})
        : CalcError(message, argument), field_(field) {}
    int field() const { return field_; }

private:
    int field_;
};

}  // namespace calc
