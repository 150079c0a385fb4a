#include <benchmark/benchmark.h>

#include "model/cube.h"
#include "tests/model/reference_turn.h"

namespace {

// The same sequence of turns for both: every face, both directions.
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

// The plain rotation the table-driven turn replaced: nine cubies rotated where they
// stand, then all 27 sorted into their slots. Kept as the "before" figure.
void BM_QuarterTurnReference(benchmark::State& state) {
  CCube cube;
  int face = 0;
  for (auto _ : state) {
    reference::TurnFace(cube, face % 6 + 1, (face & 1) != 0);
    ++face;
    benchmark::DoNotOptimize(cube.cubies[0][0][0].sides[0].code);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuarterTurnReference);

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
