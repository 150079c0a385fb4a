#include <benchmark/benchmark.h>

#include "model/cube.h"

namespace {

void BM_QuarterTurn(benchmark::State& state) {
  CCube cube;
  int face = 0;
  for (auto _ : state) {
    cube.TurnFace(face % 6 + 1, (face & 1) != 0);
    ++face;
    benchmark::DoNotOptimize(cube.cubies[0][0][0].sides[0].code);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuarterTurn);

void BM_StickerQuery(benchmark::State& state) {
  CCube cube;
  cube.TurnFace(2, true);
  cube.TurnFace(6, false);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cube.GetSticker(i % 6 + 1, i % 9 + 1));
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StickerQuery);

}  // namespace
