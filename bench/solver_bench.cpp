// One full assembly: a random scramble of 30..49 quarter turns, then RunAssembly,
// which plays NextStep's moves under the step budget until the solver has finished.
// Items per second = assemblies per second.
#include <benchmark/benchmark.h>

#include <random>

#include "model/cube.h"
#include "solver/assembly.h"

namespace {

void BM_Assembly(benchmark::State& state) {
  std::mt19937 rng(12345);
  CCube cube;
  for (auto _ : state) {
    cube.Init();
    const int length = 30 + static_cast<int>(rng() % 20);
    for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
    const AssemblyResult result = RunAssembly(cube);
    benchmark::DoNotOptimize(result.turns);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Assembly);

}  // namespace
