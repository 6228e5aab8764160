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
    return x == 0 ? 0 : unguarded::Exp(0.5L * unguarded::Ln(x));
}

Extended Root(Extended x) {
    return InEngineArithmetic([x] { return unguarded::Root(x); });
}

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
            net.faces.push_back({term.name, face.shape, face.measures, term.area, term.count,
                                 std::move(face.pieces)});
        }
        return net;
    });
}

void Constraint::Check(Dimensions in) const {
    if (!Allows(in)) throw InputError(message, larger);
}

Range Constraint::RangeOf(int unknown, Dimensions in) const {
    Range range{0, std::numeric_limits<double>::infinity()};
    if (unknown == smaller) {
        const Extended most = in[std::size_t(larger)] / divisor;
        range.most = static_cast<double>(most);
        if (!(most >= range.most)) range.most = std::nextafter(range.most, 0.0);
    } else if (unknown == larger) {
        const Extended least = in[std::size_t(smaller)];
        range.least = static_cast<double>(least * divisor);
        if (!(range.least / divisor >= least))
            range.least = std::nextafter(range.least, range.most);
    } else {
        Check(in);
    }
    return range;
}

std::string InputLabel(char letter) {
    std::string label(kInputLabel);
    return label.replace(label.find("%1"), 2, 1, letter);
}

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
    std::string_view rest = text;
    while (!rest.empty()) {
        if (rest.front() >= '0' && rest.front() <= '9') {
            rest.remove_prefix(1);
        } else if (!separators.decimal.empty() && rest.starts_with(separators.decimal)) {
            rest.remove_prefix(separators.decimal.size());
        } else {
            return "(" + text + ")";
        }
    }
    return text;
}

// The exact value of the quantity, and " ≈ " before the printed decimals, where every input is
// a decimal number and the value is a fraction times a power of π that the printed decimals
// do not say exactly; empty otherwise, and where the fraction would be too long to read.
std::string ExactPart(const SolidInfo& solid, Quantity quantity,
                      std::span<const std::string> inputs, const Separators& separators) {
    constexpr std::size_t kMostDigits = 15;
    std::vector<Exact> values;
    for (const std::string& text : inputs) {
        const std::optional<Exact> value = Exact::FromDecimal(text, separators.decimal);
        if (!value) return {};
        values.push_back(*value);
    }
    try {
        const Exact value = quantity == Quantity::Volume ? solid.volume(values, PiValue())
                                                         : solid.surface(values, PiValue()).Total();
        // Thousandths say a fraction exactly when its denominator divides 1000.
        if (value.piPower() == 0 && 1000 % value.denominator() == 0) return {};
        const std::string text = ExactText(value);
        if (std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; }) >
            std::ptrdiff_t(kMostDigits))
            return {};
        return text + " ≈ ";
    } catch (const NotExact&) {
        return {};
    }
}

SolidResult ComputeSolidInEngineArithmetic(SolidKind kind, std::span<const std::string> inputs,
                                           const Separators& separators) {
    const SolidInfo& solid = Solid(kind);
    CheckInputCount("ComputeSolid", solid, inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].empty()) {
            throw InputError(kRequiredMessage, static_cast<int>(i));
        }
    }
    std::array<Extended, kMostInputs> values{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        values[i] = unguarded::ParseMeasure(inputs[i], separators);
    }

    const Dimensions in = Dimensions(values).first(inputs.size());
    if (solid.constraint) solid.constraint->Check(in);

    const SolidValues results = solid.Values(in);
    const auto volume = static_cast<double>(results.volume);
    const auto surface = static_cast<double>(results.surface);
    if (!std::isfinite(volume) || !std::isfinite(surface)) {
        throw OverflowError();
    }
    return {unguarded::FormatMeasure(volume, separators),
            unguarded::FormatMeasure(surface, separators)};
}

}  // namespace

SolidResult ComputeSolid(SolidKind kind, std::span<const std::string> inputs,
                         const Separators& separators) {
    return InEngineArithmetic(
        [&] { return ComputeSolidInEngineArithmetic(kind, inputs, separators); });
}

std::vector<std::string> FormulaLines(const SolidInfo& solid) {
    std::vector<std::string> lines{std::string(solid.volumeText), std::string(solid.surfaceText)};
    for (std::string_view rest = solid.termsText; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        lines.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return lines;
}

std::vector<std::string> FormulaLines(const SolidInfo& solid, std::span<const std::string> inputs,
                                      const SolidResult& result, const Separators& separators,
                                      ExactValues exact) {
    CheckInputCount("FormulaLines", solid, inputs.size());
    std::vector<std::string> lines = FormulaLines(solid);
    // The letters are ASCII and the texts' other characters are whole UTF-8 sequences, whose
    // bytes are never ASCII: replacing bytes replaces exactly the letters.
    for (std::string& line : lines) {
        std::string filled;
        for (const char c : line) {
            const std::size_t input = solid.letters.find(c);
            filled += input == std::string_view::npos ? std::string(1, c)
                                                      : AsTerm(inputs[input], separators);
        }
        line = std::move(filled);
    }
    const bool shown = exact == ExactValues::Shown;
    lines[0] += " = " + (shown ? ExactPart(solid, Quantity::Volume, inputs, separators) : "") +
                result.volume;
    lines[1] += " = " + (shown ? ExactPart(solid, Quantity::Surface, inputs, separators) : "") +
                result.surface;
    return lines;
}

}  // namespace calc
