/*
 * Builds a failure's text from its pattern and argument, for what() and again for message().
 */
#include "errors.h"

namespace calc {
namespace {

std::string Message(std::string_view pattern, const std::string& argument) {
    std::string message(pattern);
    if (const auto at = message.find("%1"); at != std::string::npos)
        message.replace(at, 2, argument);
    return message;
}

}  // namespace

// Only a view of the pattern is kept, so its characters must outlive the exception.
CalcError::CalcError(std::string_view pattern, const std::string& argument)
    : std::runtime_error(Message(pattern, argument)), pattern_(pattern), argument_(argument) {}

std::string CalcError::message() const {
    return Message(pattern_, argument_);
}

}  // namespace calc
