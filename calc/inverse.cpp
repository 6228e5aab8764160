#include "inverse.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "arithmetic_state.h"

namespace calc {
namespace {

// Which result the user gave: the volume, the surface or, with a unit, the capacity.
enum class Given { Volume, Surface, Capacity };

// The solid's results as functions of one input, the others held.
struct Problem {
    const SolidInfo& solid;
    int unknown;
    Given given;
    Exercise exercise;
    std::array<Extended, kMostInputs> values;

    Quantity quantity() const {
        return given == Given::Surface ? Quantity::Surface : Quantity::Volume;
    }
    // The result sought as ComputeSolid rounds it, for the unknown input x: a capacity is
    // sought as the volume that holds it.
    double Value(double x) const {
        std::array<Extended, kMostInputs> in = values;
        in[std::size_t(unknown)] = x;
        const SolidValues results =
            solid.Values(Dimensions(in).first(solid.letters.size()), PiValue(exercise.pi));
        return static_cast<double>(quantity() == Quantity::Volume ? results.volume
                                                                  : results.surface);
    }
    // The text of the result sought in a computed result.
    const std::string& Text(const SolidResult& result) const {
        return quantity() == Quantity::Volume ? result.volume : result.surface;
    }
};

// Each result grows with each input over the inputs the solid allows, so the first x whose
// result reaches the target is found by halving [lo, hi], where Value(lo) < target <=
// Value(hi). Non-negative doubles are ordered as their bit patterns: halving the patterns
// takes at most 64 steps, down to two neighbouring doubles.
double Crossing(const Problem& problem, double lo, double hi, double target) {
    auto below = std::bit_cast<std::uint64_t>(lo);
    auto above = std::bit_cast<std::uint64_t>(hi);
    while (above - below > 1) {
        const std::uint64_t middle = below + (above - below) / 2;
        if (problem.Value(std::bit_cast<double>(middle)) < target)
            below = middle;
        else
            above = middle;
    }
    return std::bit_cast<double>(above);
}

std::string WithSeparator(std::string text, const Separators& separators) {
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separators.decimal);
    return text;
}

// x with `decimals` decimals, as an input field holds it.
std::string Fixed(double x, int decimals, const Separators& separators) {
    char text[400];
    const auto written =
        std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    return WithSeparator(std::string(text, written.ptr), separators);
}

// x in the fewest digits that read back as x, with an exponent where that is shorter.
std::string Shortest(double x, const Separators& separators) {
    char text[40];
    const auto written = std::to_chars(text, text + sizeof text, x);
    std::string shortest = WithSeparator(std::string(text, written.ptr), separators);
    if (const auto e = shortest.find('e'); e != std::string::npos) shortest[e] = 'E';
    return shortest;
}

// The inputs with `text` for the unknown one, computed as "Calcular" computes them; empty when
// they do not give back `wanted`, the value given as it is written.
std::optional<SolidResult> RoundTrip(const Problem& problem, std::vector<std::string> inputs,
                                     const std::string& text, const std::string& wanted,
                                     const Separators& separators) {
    inputs[std::size_t(problem.unknown)] = text;
    try {
        SolidResult result = ComputeSolid(problem.solid.kind, inputs, separators, problem.exercise);
        if (problem.Text(result) == wanted) return result;
    } catch (const CalcError&) {
        // A text rounded past a limit of the solid: not an answer.
    }
    return std::nullopt;
}

// The text of the dimension near x that gives back the value given: three decimals if they
// do, else as many more as it takes.
std::optional<FoundDimension> Answer(const Problem& problem, const std::vector<std::string>& inputs,
                                     double x, const std::string& wanted,
                                     const Separators& separators) {
    constexpr int kMostDecimals = 40;
    // Longer decimals would not fit a field: the digits that read back, with an exponent.
    constexpr std::size_t kLongestDecimals = 20;
    std::vector<std::string> texts;
    for (int decimals = 3; decimals <= kMostDecimals; ++decimals) {
        std::string text = Fixed(x, decimals, separators);
        if (text.size() > kLongestDecimals) break;
        texts.push_back(std::move(text));
    }
    texts.push_back(Shortest(x, separators));
    for (const std::string& text : texts) {
        if (auto result = RoundTrip(problem, inputs, text, wanted, separators))
            return FoundDimension{problem.unknown, text, *std::move(result)};
    }
    return std::nullopt;
}

FoundDimension FindInEngineArithmetic(SolidKind kind, std::span<const std::string> fields,
                                      const Separators& separators, const Exercise& exercise) {
    const SolidInfo& solid = Solid(kind);
    const int count = static_cast<int>(solid.letters.size());
    const bool withCapacity = exercise.unit != LengthUnit::None;
    const int results = withCapacity ? 3 : 2;
    if (fields.size() != solid.letters.size() + std::size_t(results)) {
        throw std::invalid_argument("FindDimension: " + std::string(solid.suffix) + " has " +
                                    std::to_string(count + results) + " fields, not " +
                                    std::to_string(fields.size()));
    }
    // In field order: the volume, the surface, the capacity.
    std::vector<int> givenFields;
    for (int field = count; field < count + results; ++field)
        if (!fields[std::size_t(field)].empty()) givenFields.push_back(field);
    if (givenFields.empty())
        throw InputError(withCapacity ? kFindNoResultOfThreeMessage : kFindNoResultMessage, count);
    if (givenFields.size() > 1)
        throw InputError(withCapacity ? kFindOneOfThreeMessage : kFindBothResultsMessage,
                         givenFields[1]);
    std::vector<int> empty;
    for (int i = 0; i < count; ++i)
        if (fields[std::size_t(i)].empty()) empty.push_back(i);
    if (empty.empty()) throw InputError(kFindNoEmptyMessage, 0);
    if (empty.size() > 1) throw InputError(kFindTwoEmptyMessage, empty.front());

    const int resultField = givenFields.front();
    const auto given = static_cast<Given>(resultField - count);
    const Quantity quantity = given == Given::Surface ? Quantity::Surface : Quantity::Volume;
    Problem problem{solid, empty.front(), given, exercise, {}};
    const std::vector<std::string> inputs(fields.begin(), fields.begin() + count);
    for (int i = 0; i < count; ++i) {
        if (i == problem.unknown) continue;
        const double value = unguarded::ParseMeasure(inputs[std::size_t(i)], separators);
        // The search below takes every result to grow with each dimension from 0 up.
        if (!(value >= 0) || !std::isfinite(value))
            throw InputError(kFindNegativeMessage, i,
                             std::string(1, solid.letters[std::size_t(i)]));
        problem.values[std::size_t(i)] = value;
    }
    double target = unguarded::ParseMeasure(fields[std::size_t(resultField)], separators);
    if (given == Given::Capacity)
        target = static_cast<double>(VolumeOfCapacity(target, exercise.unit));
    const std::string wanted = unguarded::FormatMeasure(target, separators);
    // A limit as the result given is written.
    const auto limitText = [&](double volumeOrSurface) {
        return unguarded::FormatMeasure(
            given == Given::Capacity ? static_cast<double>(Capacity(volumeOrSurface, exercise.unit))
                                     : volumeOrSurface,
            separators);
    };

    // The range the solid's constraint leaves the unknown input.
    const Dimensions known = Dimensions(problem.values).first(std::size_t(count));
    const Range range = solid.constraint ? solid.constraint->RangeOf(problem.unknown, known)
                                         : Range{0, std::numeric_limits<double>::infinity()};
    const double lo = range.least;
    double hi = range.most;

    // The limits' messages for the result given.
    constexpr std::string_view kAtLeast[] = {kVolumeAtLeastMessage, kSurfaceAtLeastMessage,
                                             kCapacityAtLeastMessage};
    constexpr std::string_view kAtMost[] = {kVolumeAtMostMessage, kSurfaceAtMostMessage,
                                            kCapacityAtMostMessage};
    const double least = problem.Value(lo);
    const std::string leastText = unguarded::FormatMeasure(least, separators);
    std::optional<double> found;
    if (leastText == wanted) {
        found = lo;
    } else if (least > target) {
        throw InputError(kAtLeast[int(given)], resultField, limitText(least));
    }
    if (!found && std::isfinite(hi)) {
        const double most = problem.Value(hi);
        const std::string mostText = unguarded::FormatMeasure(most, separators);
        if (mostText == wanted) {
            found = hi;
        } else if (most < target) {
            throw InputError(kAtMost[int(given)], resultField, limitText(most));
        }
    } else if (!found) {
        // Double the top of the range until it reaches the target.
        hi = std::max(1.0, 2 * lo);
        while (problem.Value(hi) < target) {
            if (hi == std::numeric_limits<double>::max()) {
                throw InputError(kNoDimensionMessage, resultField,
                                 std::string(1, solid.letters[std::size_t(problem.unknown)]));
            }
            hi = std::min(2 * hi, std::numeric_limits<double>::max());
        }
    }
    if (found) {
        if (auto answer = Answer(problem, inputs, *found, wanted, separators)) return *answer;
    }
    if (solid.closedForm) {
        const std::optional<Extended> direct =
            solid.closedForm(problem.unknown, quantity, known, target, PiValue(exercise.pi));
        if (direct && *direct >= lo && *direct <= hi) {
            if (auto answer =
                    Answer(problem, inputs, static_cast<double>(*direct), wanted, separators))
                return *answer;
        }
    }
    const double crossing = Crossing(problem, lo, hi, target);
    if (auto answer = Answer(problem, inputs, crossing, wanted, separators)) return *answer;
    // The result leaps over the value given between two neighbouring doubles: the nearest
    // dimension, whose result is written beside it.
    std::vector<std::string> nearest = inputs;
    nearest[std::size_t(problem.unknown)] = Shortest(crossing, separators);
    return {problem.unknown, nearest[std::size_t(problem.unknown)],
            ComputeSolid(kind, nearest, separators, exercise)};
}

}  // namespace

std::optional<Extended> SolveDirectly(SolidKind kind, int unknown, Quantity quantity, Dimensions in,
                                      Extended target, PiValue pi) {
    const SolidInfo& solid = Solid(kind);
    if (!solid.closedForm) return std::nullopt;
    return InEngineArithmetic([&] { return solid.closedForm(unknown, quantity, in, target, pi); });
}

FindMethod MethodOfFinding(SolidKind kind, int unknown, Quantity quantity) {
    const std::array<Extended, kMostInputs> ones{1, 1, 1};
    const Dimensions in = Dimensions(ones).first(Solid(kind).letters.size());
    return SolveDirectly(kind, unknown, quantity, in, 1) ? FindMethod::Formula : FindMethod::Search;
}

FoundDimension FindDimension(SolidKind kind, std::span<const std::string> fields,
                             const Separators& separators, const Exercise& exercise) {
    return InEngineArithmetic(
        [&] { return FindInEngineArithmetic(kind, fields, separators, exercise); });
}

}  // namespace calc
