#include "errors.h"

namespace calc {

ConversionError::ConversionError(const std::string& text)
    : CalcError("'" + text + "' is not a valid floating point value") {}

OverflowError::OverflowError() : CalcError("Floating point overflow") {}

}  // namespace calc
