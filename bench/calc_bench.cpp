// Speed of the calculation beside the standard library doing the nearest thing:
// reading beside strtod, writing beside to_chars at 18 digits, and each solid's computation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "measure.h"
#include "solids.h"

namespace {

// The fastest of the repetitions: on a busy machine the least disturbed figure.
double Fastest(const std::vector<double>& times) {
    // `times` holds one figure per repetition and must not be empty, or end() would be
    // dereferenced. The library works statistics out over repetitions, so "min" needs a run with
    // --benchmark_repetitions of 2 or more.
    return *std::min_element(times.begin(), times.end());
}

// Must suit the texts below, which write their decimals with a comma.
const calc::Separators kBrazilian{",", "."};

// What users type into the fields, and a few pasted texts.
const std::vector<std::string> kTexts = {
    "2", "3",  "12,5",    "0,25",  "9999999999", "1234,567", "45,75", "0,001",
    "6", "10", "3,14159", "2,5E2", "100",        "7,5",      "0,5",   "88888,8888",
};

// The same numbers written for strtod, which reads a full stop in the C locale.
std::vector<std::string> WithFullStops(std::vector<std::string> texts) {
    // Left as it is, "12,5" would be read by strtod as 12, stopping at the comma, and the two
    // benchmarks would not do the same work. The texts come by value, so kTexts keeps its commas.
    for (std::string& text : texts) {
        std::replace(text.begin(), text.end(), ',', '.');
    }
    return texts;
}

// Results as the solids give them, small and large, a few in general notation.
const std::vector<double> kValues = {
    9.42477796076938,
    25.132741228718345,
    16.755160819145562,
    37.69911184307752,
    0.0625,
    1234.5678,
    1e6,
    -2.5,
    122.52211349000193,
    70.83281572999748,
    251633952658983.6,
    1e15 + 0.125,
    0.0005,
    98.69604401089359,
    1.5e20,
    9.999999997e29,
};

void ParseMeasure(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : kTexts) {
            // The qualifier matters: the benchmark has the same name as the function it measures.
            // DoNotOptimize keeps the compiler from dropping a call whose result nobody uses.
            benchmark::DoNotOptimize(calc::ParseMeasure(text, kBrazilian));
        }
    }
    // One iteration reads all 16 texts, so the time shown is for 16 and the items per second are
    // for single texts.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kTexts.size()));
}
BENCHMARK(ParseMeasure)->ComputeStatistics("min", Fastest);

void Strtod(benchmark::State& state) {
    // Converted before the loop, since only what runs inside it is timed.
    const std::vector<std::string> texts = WithFullStops(kTexts);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(Strtod)->ComputeStatistics("min", Fastest);

void FormatMeasure(benchmark::State& state) {
    for (auto _ : state) {
        for (const double value : kValues) {
            benchmark::DoNotOptimize(calc::FormatMeasure(value, kBrazilian));
        }
    }
    // As in ParseMeasure, an iteration covers the whole list, here 16 values.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValues.size()));
}
BENCHMARK(FormatMeasure)->ComputeStatistics("min", Fastest);

void ToCharsScientific17(benchmark::State& state) {
    // Room to spare: the longest text here is that of -2.5, with a sign, a digit, the point, 17
    // decimals and "e+00", 24 characters. to_chars adds no terminating null.
    char text[40];
    for (auto _ : state) {
        for (const double value : kValues) {
            const auto written =
                std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 17);
            benchmark::DoNotOptimize(written.ptr);
            // The pointer alone shows only where the text ends; this makes the compiler treat the
            // characters in the buffer as read, so they have to be written.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValues.size()));
}
BENCHMARK(ToCharsScientific17)->ComputeStatistics("min", Fastest);

// The inputs stay as typed text, in the order the solid takes them.
struct SolidCase {
    calc::SolidKind kind;
    std::vector<std::string> inputs;
};

// A case's place in this list is its benchmark argument, so moving one changes which solid a
// number such as ComputeSolid/4 stands for; 4 is now the cube.
const std::vector<SolidCase> kSolidCases = {
    {calc::SolidKind::CEsfera, {"10", "2"}}, {calc::SolidKind::Cilindro, {"2", "3"}},
    {calc::SolidKind::Cone, {"6", "4"}},     {calc::SolidKind::TCone, {"3", "2,5", "5"}},
    {calc::SolidKind::Cubo, {"9999999999"}}, {calc::SolidKind::Cunha, {"3", "10", "4"}},
    {calc::SolidKind::Esfera, {"2"}},        {calc::SolidKind::Par, {"0,25", "0,25", "1"}},
    {calc::SolidKind::PiR, {"6", "4", "4"}}, {calc::SolidKind::PiT, {"6", "10", "4"}},
    {calc::SolidKind::To, {"10", "2"}},
};

void ComputeSolid(benchmark::State& state) {
    const SolidCase& solid = kSolidCases[static_cast<std::size_t>(state.range(0))];
    // The label names the solid beside the bare index in the report.
    state.SetLabel(std::string(calc::Solid(solid.kind).suffix));
    for (auto _ : state) {
        benchmark::DoNotOptimize(calc::ComputeSolid(solid.kind, solid.inputs, kBrazilian));
    }
}
// DenseRange includes its upper end, hence the - 1: the 11 cases run as 0 to 10, and a case added
// to the list is picked up by itself.
BENCHMARK(ComputeSolid)
    ->DenseRange(0, static_cast<int>(kSolidCases.size()) - 1)
    ->ComputeStatistics("min", Fastest);

// The same with the exercise's terms: none, a unit (the capacity besides), and decimal π.
const std::vector<std::pair<std::string, calc::Exercise>> kExercises = {
    {"none", {}},
    {"cm", {calc::LengthUnit::Centimetre}},
    {"cm, pi 3,14", {calc::LengthUnit::Centimetre, calc::PiChoice::Hundredths}},
    {"ft, pi 3", {calc::LengthUnit::Foot, calc::PiChoice::Three}},
};

// The first argument picks the solid and the second the exercise. "none" is a default Exercise, a
// baseline for what a unit or a decimal π adds.
void ComputeSolidForExercise(benchmark::State& state) {
    const SolidCase& solid = kSolidCases[static_cast<std::size_t>(state.range(0))];
    const auto& [name, exercise] = kExercises[static_cast<std::size_t>(state.range(1))];
    state.SetLabel(std::string(calc::Solid(solid.kind).suffix) + ", " + name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            calc::ComputeSolid(solid.kind, solid.inputs, kBrazilian, exercise));
    }
}
// Each solid with each exercise: 11 times 4 gives 44 benchmarks.
BENCHMARK(ComputeSolidForExercise)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kSolidCases.size()) - 1, 1),
                   benchmark::CreateDenseRange(0, static_cast<int>(kExercises.size()) - 1, 1)})
    ->ComputeStatistics("min", Fastest);

// The formulas alone, before any text: with π exact and as the decimals 3,14 and 3.
void SolidValues(benchmark::State& state) {
    const SolidCase& solid = kSolidCases[static_cast<std::size_t>(state.range(0))];
    // The argument is both the enum's value and the index into kPiCodes for the label, so the two
    // must keep the same order.
    const auto choice = static_cast<calc::PiChoice>(state.range(1));
    const calc::SolidInfo& info = calc::Solid(solid.kind);
    std::vector<calc::Extended> in;
    // Read before the loop, so that the time leaves out the parsing that ComputeSolid's text
    // inputs bring with them.
    for (const std::string& text : solid.inputs) in.push_back(calc::ParseMeasure(text, kBrazilian));
    state.SetLabel(std::string(info.suffix) + ", pi " +
                   std::string(calc::kPiCodes[std::size_t(choice)]));
    for (auto _ : state) {
        // PiValue is called inside the loop, so its cost is part of the figure.
        benchmark::DoNotOptimize(info.Values(in, calc::PiValue(choice)));
    }
}
// The π choices are written out, unlike the solids: a new one has to be added here by hand. Now 11
// times 3 gives 33 benchmarks.
BENCHMARK(SolidValues)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(kSolidCases.size()) - 1, 1),
                   {0, 1, 2}})
    ->ComputeStatistics("min", Fastest);

}  // namespace

// Defines main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
