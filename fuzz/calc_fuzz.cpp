// Feeds arbitrary bytes to the calculation: every text must give a value or one of the
// program's errors, and what is written must read back as the value it came from.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "CalcTestSupport.h"
#include "inverse.h"
#include "measure.h"
#include "solids.h"

namespace {

using calc::Separators;

const Separators kSeparatorSets[] = {calc::test_support::kBrazilian, calc::test_support::kEnglish,
                                     calc::test_support::kMultiByte,
                                     calc::test_support::kNoGrouping};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Reading any text gives a finite double or the conversion or overflow error; the conversion
// error quotes the whole text, NUL bytes and all.
void ReadText(std::string_view text, const Separators& separators) {
    try {
        const double value = calc::ParseMeasure(text, separators);
        Check(std::isfinite(value));
    } catch (const calc::ConversionError& error) {
        Check(error.message() == "'" + std::string(text) + "' is not a valid floating point value");
    } catch (const calc::OverflowError&) {
    }
}

// Writing any double gives a text; a finite one reads back to within the rounding.
void WriteValue(double value, const Separators& separators) {
    const std::string text = calc::FormatMeasure(value, separators);
    Check(!text.empty());
    if (!std::isfinite(value)) {
        return;
    }
    const double magnitude = std::fabs(value);
    std::string plain = calc::test_support::WithoutGrouping(text, separators.thousands);
    if (plain.front() == '(') {
        Check(value < 0 && plain.back() == ')');
        plain = "-" + plain.substr(1, plain.size() - 2);
    }
    try {
        const double read = calc::ParseMeasure(plain, separators);
        // Half a thousandth by the pattern, half a unit of the 15th digit in general notation.
        const double tolerance = magnitude < 1e18 ? 0.0005 + magnitude * 1e-15 : magnitude * 1e-14;
        Check(std::fabs(read - value) <= tolerance);
        Check(magnitude < 1e18 || std::signbit(read) == std::signbit(value));
    } catch (const calc::OverflowError&) {
        // Only 15 digits rounded up past the largest double read back as too large.
        Check(magnitude >= 1.797693134862315e308);
    }
}

// The first texts as the fields of a page, "1" for those missing.
std::vector<std::string> Fields(const std::vector<std::string>& texts, std::size_t count) {
    std::vector<std::string> fields(
        texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(std::min(texts.size(), count)));
    fields.resize(count, "1");
    return fields;
}

// Each solid computed, and a dimension found, from the texts: a result, a dimension that gives
// it, or one of the program's errors naming a field of the page.
void ComputeEverySolid(const std::vector<std::string>& texts, const Separators& separators,
                       const calc::Exercise& exercise) {
    const bool withCapacity = exercise.unit != calc::LengthUnit::None;
    for (const calc::SolidInfo& solid : calc::kSolids) {
        const std::vector<std::string> inputs = Fields(texts, solid.letters.size());
        try {
            const calc::SolidResult result =
                calc::ComputeSolid(solid.kind, inputs, separators, exercise);
            Check(!result.volume.empty() && !result.surface.empty());
            Check(result.capacity.empty() != withCapacity);
        } catch (const calc::InputError& e) {
            Check(e.field() >= 0 && static_cast<std::size_t>(e.field()) < inputs.size());
        } catch (const calc::CalcError&) {
        }
        const std::vector<std::string> fields =
            Fields(texts, solid.letters.size() + (withCapacity ? 3 : 2));
        try {
            const calc::FoundDimension found =
                calc::FindDimension(solid.kind, fields, separators, exercise);
            Check(found.field >= 0 && std::size_t(found.field) < solid.letters.size());
            Check(!found.text.empty() && !found.result.volume.empty());
        } catch (const calc::InputError& e) {
            Check(e.field() >= 0 && static_cast<std::size_t>(e.field()) < fields.size());
        } catch (const calc::CalcError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    for (const Separators& separators : kSeparatorSets) {
        ReadText(bytes, separators);
    }
    // Separators taken from the input itself: anything but a crash goes.
    if (size >= 2) {
        const Separators odd{std::string(bytes.substr(0, 1)), std::string(bytes.substr(1, 1))};
        ReadText(bytes.substr(2), odd);
        try {
            (void)calc::FormatMeasure(calc::ParseMeasure(bytes.substr(2), odd), odd);
        } catch (const calc::CalcError&) {
        }
    }

    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double value;
        std::memcpy(&value, data + at, sizeof value);
        for (const Separators& separators : kSeparatorSets) {
            WriteValue(value, separators);
        }
    }

    // The inputs of a page, one per line.
    std::vector<std::string> texts;
    for (std::size_t start = 0;;) {
        const std::size_t end = bytes.find('\n', start);
        texts.emplace_back(bytes.substr(start, end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // The exercise's terms from the first byte.
    const calc::Exercise exercise{
        size > 0 ? static_cast<calc::LengthUnit>(data[0] % calc::kLengthUnits.size())
                 : calc::LengthUnit::None,
        size > 0 ? static_cast<calc::PiChoice>(data[0] / 16 % 3) : calc::PiChoice::Exact};
    ComputeEverySolid(texts, kSeparatorSets[0], exercise);
    return 0;
}
