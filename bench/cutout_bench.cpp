// Building the printable net: a 1 m cube at true size tiled over A4 pages, and the curved
// nets whose circles and gores are drawn finest.
#include <benchmark/benchmark.h>

#include <vector>

#include "cutout.h"

namespace {

// What an A4 sheet leaves for the net under its heading.
constexpr calc::PaperArea kA4{190, 250};
constexpr double kCentimetre = 10;

void Build(benchmark::State& state, calc::SolidKind kind, std::vector<calc::Extended> in,
           calc::Overflow overflow) {
    std::size_t pages = 0;
    for (auto _ : state) {
        const calc::Cutout cutout = calc::BuildCutout(kind, in, kCentimetre, kA4, {overflow});
        pages = cutout.pages.size();
        benchmark::DoNotOptimize(cutout.faces.data());
    }
    state.counters["pages"] = static_cast<double>(pages);
}

void MetreCubeTiled(benchmark::State& state) {
    Build(state, calc::SolidKind::Cubo, {100}, calc::Overflow::Tile);
}
void MetreCubeReduced(benchmark::State& state) {
    Build(state, calc::SolidKind::Cubo, {100}, calc::Overflow::Reduce);
}
void MetreConeTiled(benchmark::State& state) {
    Build(state, calc::SolidKind::Cone, {100, 80}, calc::Overflow::Tile);
}
void MetreSphereTiled(benchmark::State& state) {
    Build(state, calc::SolidKind::Esfera, {100}, calc::Overflow::Tile);
}

BENCHMARK(MetreCubeTiled)->Unit(benchmark::kMillisecond);
BENCHMARK(MetreCubeReduced)->Unit(benchmark::kMillisecond);
BENCHMARK(MetreConeTiled)->Unit(benchmark::kMillisecond);
BENCHMARK(MetreSphereTiled)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
