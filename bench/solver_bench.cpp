// One full assembly: a random scramble of 30..49 quarter turns, then NextStep and
// its moves until the solver has finished. Items per second = assemblies per second.
#include <benchmark/benchmark.h>

#include <random>

#include "model/cube.h"
#include "solver/solver.h"

namespace {

void BM_Assembly(benchmark::State& state) {
  std::mt19937 rng(12345);
  CCube cube;
  cube.SetCubieSize(0.8f);
  CSolver solver(&cube);
  for (auto _ : state) {
    cube.Init();
    const int length = 30 + static_cast<int>(rng() % 20);
    for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
    solver.Reset();
    while (!solver.Finished()) {
      const MoveList moves = solver.NextStep();
      for (const Move& m : moves) cube.TurnFace(m.face, m.dir);
    }
    benchmark::DoNotOptimize(solver.TurnCount());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Assembly);

}  // namespace
