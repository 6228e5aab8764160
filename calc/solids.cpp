/*
 * Computes a solid's results from the texts of its input fields and writes its formulas out with
 * those numbers. The table of solids supplies the formulas, the constraint and the texts. A
 * computation refuses empty fields, reads the numbers, checks the constraint, evaluates volume and
 * surface, and only then rounds to double and formats. The worked formula lines come afterwards:
 * they take the finished result as text and recompute a value only to show its exact form. Nets
 * and the range of an unknown dimension are drawn from the same table and constraints.
 */
#include "solids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "arithmetic_state.h"

namespace calc {

// The square root as the general power with exponent 1/2, e^(0.5·ln x), with the engine's own
// ln and exp, so that every platform gives the same last digits.
Extended unguarded::Root(Extended x) {
    // Zero is answered apart because ln has no finite value there. For 4, half of ln 4 is ln 2,
    // and e to that gives 2.
    return x == 0 ? 0 : unguarded::Exp(0.5L * unguarded::Ln(x));
}

Extended Root(Extended x) {
    return InEngineArithmetic([x] { return unguarded::Root(x); });
}

// The enum value is the index into the table, so the two must stay in the same order. A value past
// the end throws instead of reading outside the table.
const SolidInfo& Solid(SolidKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index >= kSolids.size()) {
        throw std::invalid_argument("unknown solid");
    }
    return kSolids[index];
}

SolidValues SolidInfo::Values(Dimensions in, PiValue pi) const {
    return InEngineArithmetic([&] { return SolidValues{volume(in, pi), surface(in, pi).Total()}; });
}

// Face i of the layout gives the shape and measures, surface term i the name, area and count. They
// are matched by position alone, so a solid's net must list its faces in the order of its surface
// terms; the check catches only a differing number.
Net SolidNet(const SolidInfo& solid, Dimensions in, PiValue pi) {
    return InEngineArithmetic([&] {
        NetLayout layout = solid.geometry.net(in, pi);
        const SurfaceTerms<Extended> terms = solid.surface(in, pi);
        if (layout.faces.size() != terms.size)
            throw std::logic_error(std::string(solid.suffix) + ": a net face per surface term");
        Net net{layout.flat, {}, layout.explanation};
        for (std::size_t i = 0; i < terms.size; ++i) {
            const Term<Extended>& term = terms.terms[i];
            FaceLayout& face = layout.faces[i];
            // The pieces are moved out of the local layout, which is not read again for this face.
            net.faces.push_back({term.name, face.shape, face.measures, term.area, term.count,
                                 std::move(face.pieces)});
        }
        return net;
    });
}

void Constraint::Check(Dimensions in) const {
    // The error names the field of the larger dimension as the one to change.
    if (!Allows(in)) throw InputError(message, larger);
}

// The entry of the unknown itself is not read. With divisor 2, a larger dimension of 10 lets the
// smaller run from 0 to 5, and a smaller one of 3 lets the larger start at 6.
Range Constraint::RangeOf(int unknown, Dimensions in) const {
    Range range{0, std::numeric_limits<double>::infinity()};
    if (unknown == smaller) {
        const Extended most = in[std::size_t(larger)] / divisor;
        range.most = static_cast<double>(most);
        // Rounding the quotient to double can lift it above the true limit; one step towards 0
        // keeps the end of the range itself within the constraint.
        if (!(most >= range.most)) range.most = std::nextafter(range.most, 0.0);
    } else if (unknown == larger) {
        const Extended least = in[std::size_t(smaller)];
        range.least = static_cast<double>(least * divisor);
        if (!(range.least / divisor >= least))
            range.least = std::nextafter(range.least, range.most);
    } else {
        // The unknown takes no part in the constraint, so its range stays open, but the two
        // dimensions that do are known and must already agree.
        Check(in);
    }
    return range;
}

std::string InputLabel(char letter) {
    std::string label(kInputLabel);
    return label.replace(label.find("%1"), 2, 1, letter);
}

// Field names count from 1: index 0 gives a name ending in 1.
std::string FieldName(const SolidInfo& solid, int index) {
    return "Ed" + std::string(solid.suffix) + std::to_string(index + 1);
}

namespace {

void CheckInputCount(const char* caller, const SolidInfo& solid, std::size_t count) {
    if (count != solid.letters.size()) {
        throw std::invalid_argument(std::string(caller) + ": " + std::string(solid.suffix) +
                                    " takes " + std::to_string(solid.letters.size()) +
                                    " inputs, not " + std::to_string(count));
    }
}

// A number as typed goes in as it is; anything else in parentheses, so that a power or a
// product applies to all of it.
std::string AsTerm(const std::string& text, const Separators& separators) {
    // Only digits and decimal separators pass, so "2,5" stays bare while "-3" and "1E5" come back
    // in parentheses.
    std::string_view rest = text;
    while (!rest.empty()) {
        if (rest.front() >= '0' && rest.front() <= '9') {
            rest.remove_prefix(1);
        } else if (!separators.decimal.empty() && rest.starts_with(separators.decimal)) {
            // The separator may be several bytes long. An empty one is ruled out by the condition,
            // since removing nothing would keep the loop going forever.
            rest.remove_prefix(separators.decimal.size());
        } else {
            return "(" + text + ")";
        }
    }
    return text;
}

// Whether the printed thousandths say the value exactly.
bool InThousandths(const Exact& value) {
    // A denominator of 8 passes, as eighths end within three decimals (0,125); 16 does not, as
    // 0,0625 needs four. A value with a power of π left in it never passes.
    return value.piPower() == 0 && 1000 % value.denominator() == 0;
}

// A multiple of π worked with a decimal π: "12 · 3,14", "27 · 3,14 / 4", "3,14² / 4".
std::string WithDecimalPi(const Exact& value, PiChoice choice, const Separators& separators) {
    std::string text;
    if (value.numerator() == -1)
        text = "-";
    else if (value.numerator() != 1)
        text = std::to_string(value.numerator()) + " · ";
    text += PiText(choice, separators.decimal);
    if (value.piPower() == 2) text += "²";
    if (value.piPower() == 3) text += "³";
    if (value.denominator() != 1) text += " / " + std::to_string(value.denominator());
    return text;
}

// The exact value of the quantity, and " ≈ " before the printed decimals, where every input is
// a decimal number and the value is a fraction times a power of π that the printed decimals
// do not say exactly; empty otherwise, and where the fraction would be too long to read. With
// a decimal π, a multiple of π is followed by its value with that π.
std::string ExactPart(const SolidInfo& solid, Quantity quantity,
                      std::span<const std::string> inputs, const Separators& separators,
                      PiChoice choice) {
    constexpr std::size_t kMostDigits = 15;
    std::vector<Exact> values;
    for (const std::string& text : inputs) {
        const std::optional<Exact> value = Exact::FromDecimal(text, separators.decimal);
        // One input that is not a plain decimal is enough to give up the exact form for the whole
        // solid.
        if (!value) return {};
        values.push_back(*value);
    }
    try {
        // The formulas run on exact numbers with the exact π whatever the exercise sets, so that π
        // stays a counted power that can be printed as a symbol.
        const Exact value = quantity == Quantity::Volume ? solid.volume(values, PiValue())
                                                         : solid.surface(values, PiValue()).Total();
        // Thousandths say a fraction exactly when its denominator divides 1000.
        if (InThousandths(value)) return {};
        const std::string text = ExactText(value);
        if (std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) >
            std::ptrdiff_t(kMostDigits))
            return {};
        // Without π in the value, the exercise's choice changes nothing and no second form is
        // needed.
        if (choice == PiChoice::Exact || value.piPower() == 0) return text + " ≈ ";
        PiValue power(choice);
        for (int i = 1; i < value.piPower(); ++i) power = power * PiValue(choice);
        const Exact withChoice = Exact(value.numerator()) / Exact(value.denominator()) * power;
        // The last sign tells whether the decimals that follow are exact: 12 · 3,14 is 37,68 and
        // gets " = ", while 3,14² / 4 is 2,4649 and gets " ≈ ".
        return text + " = " + WithDecimalPi(value, choice, separators) +
               (InThousandths(withChoice) ? " = " : " ≈ ");
    } catch (const NotExact&) {
        // A value that cannot be held exactly is no failure for the user: the line then shows the
        // printed decimals alone.
        return {};
    }
}

SolidResult ComputeSolidInEngineArithmetic(SolidKind kind, std::span<const std::string> inputs,
                                           const Separators& separators, const Exercise& exercise) {
    const SolidInfo& solid = Solid(kind);
    CheckInputCount("ComputeSolid", solid, inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].empty()) {
            // Empty fields are looked for before any text is read, so a missing input is reported
            // ahead of an unreadable one.
            throw InputError(kRequiredMessage, static_cast<int>(i));
        }
    }
    std::array<Extended, kMostInputs> values{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        values[i] = unguarded::ParseMeasure(inputs[i], separators);
    }

    const Dimensions in = Dimensions(values).first(inputs.size());
    // The formulas run only on dimensions that fit together, so this must come before them.
    if (solid.constraint) solid.constraint->Check(in);

    const SolidValues results = solid.Values(in, PiValue(exercise.pi));
    const auto volume = static_cast<double>(results.volume);
    const auto surface = static_cast<double>(results.surface);
    if (!std::isfinite(volume) || !std::isfinite(surface)) {
        // Extended precision reaches further than double, so a result can be finite until the
        // conversion. It is refused here rather than printed as "INF".
        throw OverflowError();
    }
    SolidResult result{unguarded::FormatMeasure(volume, separators),
                       unguarded::FormatMeasure(surface, separators)};
    if (const CapacityUnits* units = CapacityUnitsOf(exercise.unit)) {
        // Capacity is taken from the extended volume, not from the rounded text, so no rounding is
        // carried over.
        const Extended capacity = Capacity(results.volume, exercise.unit);
        const auto larger = static_cast<double>(capacity);
        const auto smaller = static_cast<double>(SmallerCapacity(results.volume, exercise.unit));
        if (!std::isfinite(larger) || !std::isfinite(smaller)) throw OverflowError();
        result.capacity = unguarded::FormatMeasure(larger, separators);
        // Otherwise the text stays empty, which tells the formula lines to leave the smaller unit
        // out. A capacity of 0,25 shows it, one of 3 only where the unit asks for it always.
        if (units->smallerAlways || capacity < 1)
            result.smallerCapacity = unguarded::FormatMeasure(smaller, separators);
    }
    return result;
}

}  // namespace

SolidResult ComputeSolid(SolidKind kind, std::span<const std::string> inputs,
                         const Separators& separators, const Exercise& exercise) {
    return InEngineArithmetic(
        [&] { return ComputeSolidInEngineArithmetic(kind, inputs, separators, exercise); });
}

std::vector<std::string> FormulaLines(const SolidInfo& solid) {
    std::vector<std::string> lines{std::string(solid.volumeText), std::string(solid.surfaceText)};
    for (std::string_view rest = solid.termsText; !rest.empty();) {
        // The last line may lack a line break, so both the end and the step past it are held to
        // the text's size.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

// The result must have been computed from these same inputs and this exercise; its texts are
// copied in without a check.
std::vector<std::string> FormulaLines(const SolidInfo& solid, std::span<const std::string> inputs,
                                      const SolidResult& result, const Separators& separators,
                                      ExactValues exact, const Exercise& exercise) {
    CheckInputCount("FormulaLines", solid, inputs.size());
    std::vector<std::string> lines = FormulaLines(solid);
    // The letters are ASCII and the texts' other characters are whole UTF-8 sequences, whose
    // bytes are never ASCII: replacing bytes replaces exactly the letters.
    for (std::string& line : lines) {
        // The filled line is built apart, so an inserted text such as "1E5" is never searched for
        // letters itself.
        std::string filled;
        for (const char c : line) {
            const std::size_t input = solid.letters.find(c);
            filled += input == std::string_view::npos ? std::string(1, c)
                                                      : AsTerm(inputs[input], separators);
        }
        line = std::move(filled);
    }
    const bool shown = exact == ExactValues::Shown;
    const LengthUnitInfo& unit = UnitInfo(exercise.unit);
    // " cm³" after a result, nothing without a unit.
    const auto in = [&](const UnitName& name) {
        return name.symbol.empty() ? std::string() : std::string(" ").append(name.symbol);
    };
    lines[0] += " = " +
                (shown ? ExactPart(solid, Quantity::Volume, inputs, separators, exercise.pi) : "") +
                result.volume + in(unit.volume);
    lines[1] +=
        " = " +
        (shown ? ExactPart(solid, Quantity::Surface, inputs, separators, exercise.pi) : "") +
        result.surface + in(unit.area);
    // The value used for π is stated only where it is a decimal one and the volume formula shows
    // the symbol.
    if (exercise.pi != PiChoice::Exact && solid.volumeText.find("π") != std::string_view::npos)
        lines.push_back(std::string("π = ").append(PiText(exercise.pi, separators.decimal)));
    if (const CapacityUnits* capacity = CapacityUnitsOf(exercise.unit)) {
        std::string line =
            "V = " + result.volume + in(unit.volume) + " = " + result.capacity + in(capacity->unit);
        if (!result.smallerCapacity.empty())
            line += " = " + result.smallerCapacity + in(capacity->smaller);
        lines.push_back(std::move(line));
        lines.emplace_back(unit.relation);
    }
    return lines;
}

}  // namespace calc
