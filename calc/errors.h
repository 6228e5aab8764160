// Failures of the calculation, carried as exceptions with the message the user sees.
#pragma once

#include <stdexcept>
#include <string>

namespace calc {

// Base of every failure the window shows in its error display.
class CalcError : public std::runtime_error {
public:
    explicit CalcError(const std::string& message)
        : std::runtime_error(message), message_(message) {}

    // The whole message: it quotes the user's text, which may hold NUL characters, where
    // what() ends.
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class ConversionError : public CalcError {
public:
    explicit ConversionError(const std::string& text);
};

// A number or a result beyond the range of a double: "Floating point overflow".
class OverflowError : public CalcError {
public:
    OverflowError();
};

// A validation failure: the message and the input (0-based, field order) that gets the focus.
class InputError : public CalcError {
public:
    InputError(const std::string& message, int field) : CalcError(message), field_(field) {}
    int field() const { return field_; }

private:
    int field_;
};

}  // namespace calc
