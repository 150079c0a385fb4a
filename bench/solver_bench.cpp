// One full assembly: a random scramble of 30..49 quarter turns, then RunAssembly,
// which plays NextStep's moves under the step budget until the solver has finished.
// Items per second = assemblies per second.
//
// The plan of a whole assembly, as a timeline needs it: planning a scrambled cube,
// and jumping to its last turn (the start cube with all the plan's turns played).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/cube.h"
#include "solver/assembly.h"
#include "solver/plan.h"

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

// Scrambles of 30..49 turns, made before the timing starts.
std::vector<CCube> Scrambles(int count) {
  std::mt19937 rng(2024);
  std::vector<CCube> cubes(static_cast<std::size_t>(count));
  for (CCube& cube : cubes) {
    const int length = 30 + static_cast<int>(rng() % 20);
    for (int t = 0; t < length; ++t) cube.TurnFace(1 + static_cast<int>(rng() % 6), rng() % 2 == 0);
  }
  return cubes;
}

// Items per second = plans per second.
void BM_PlanSolution(benchmark::State& state) {
  const std::vector<CCube> cubes = Scrambles(64);
  std::size_t i = 0;
  for (auto _ : state) {
    const SolutionPlan plan = PlanSolution(cubes[i++ % cubes.size()]);
    benchmark::DoNotOptimize(plan.turns);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanSolution)->Unit(benchmark::kMicrosecond);

// The farthest jump a timeline makes: every turn of the plan from its start.
// "turns" is the plans' mean length.
void BM_JumpToLastTurn(benchmark::State& state) {
  std::vector<SolutionPlan> plans;
  double turns = 0;
  for (const CCube& cube : Scrambles(64)) {
    plans.push_back(PlanSolution(cube));
    turns += plans.back().turns;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const SolutionPlan& plan = plans[i++ % plans.size()];
    CCube cube = CubeAtTurn(plan, plan.turns);
    benchmark::DoNotOptimize(cube);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["turns"] = turns / static_cast<double>(plans.size());
}
BENCHMARK(BM_JumpToLastTurn)->Unit(benchmark::kMicrosecond);

}  // namespace
