// batch: cubes assembled per second, on one thread without the pipeline, and through
// RunBatch with 1 and 2 workers. cubes_per_worker is the rate divided by the workers:
// equal figures at 1 and 2 workers mean that the batch scales perfectly.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "model/cube.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/batch.h"
#include "run/cube_file.h"

namespace {

// Scrambles of 25 random quarter turns, the same each run, in every form a line can
// take: digit moves, letter moves, facelet strings and cube files in turn.
const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = [] {
    std::mt19937 random(12345);
    std::vector<std::string> all;
    for (int i = 0; i < 4096; ++i) {
      MoveList moves;
      for (int k = 0; k < 25; ++k)
        moves.push_back(Move{static_cast<int>(random() % 6) + 1, random() % 2 == 0});
      CCube cube;
      PlayMoves(cube, moves);
      switch (i % 4) {
        case 0: all.push_back(FormatMoves(moves)); break;
        case 1: all.push_back(FormatMovesLetters(moves)); break;
        case 2: all.push_back(FormatFacelets(cube)); break;
        default: all.push_back(CubeFileText(cube)); break;
      }
    }
    return all;
  }();
  return lines;
}

// One line answered on the calling thread: the work of one cube, without the pipeline.
void BM_AnswerLine(benchmark::State& state) {
  const std::vector<std::string>& lines = Lines();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AnswerBatchLine(lines[i], 1));
    i = (i + 1) % lines.size();
  }
  state.counters["cubes"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnswerLine);

// The whole batch of 4096 lines with range(0) workers; the answers are thrown away.
void BM_Batch(benchmark::State& state) {
  const std::vector<std::string>& lines = Lines();
  const int jobs = static_cast<int>(state.range(0));
  long solved = 0;
  for (auto _ : state) {
    std::size_t next = 0;
    BatchIo io;
    io.next = [&](BatchLine& line) {
      if (next == lines.size()) return false;
      line.text = lines[next++];
      return true;
    };
    io.write = [](std::string_view text) {
      benchmark::DoNotOptimize(text.data());
      return true;
    };
    io.flush = [] { return true; };
    const BatchSummary summary = RunBatch(io, jobs);
    solved += summary.lines - summary.unsolved - summary.errors;
  }
  if (solved != static_cast<long>(state.iterations() * lines.size()))
    state.SkipWithError("a cube was not assembled");
  const double cubes = static_cast<double>(state.iterations() * lines.size());
  state.counters["cubes"] = benchmark::Counter(cubes, benchmark::Counter::kIsRate);
  state.counters["cubes_per_worker"] = benchmark::Counter(cubes / jobs, benchmark::Counter::kIsRate);
}
// Real time: the calling thread mostly waits for the workers.
BENCHMARK(BM_Batch)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
