// The run control's own costs: one log append, and one played turn at zero delay.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "model/cube.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "solver/assembly.h"

namespace {

// A window whose log box appends as a real one does; everything else does nothing.
class CBoxWindow : public IWindowOps {
 public:
  void StateChanged(const RunState&) override {}
  void LogReset() override { box.clear(); }
  void LogAppend(const std::string& piece) override { box += piece; }
  void TurnPlayed(int, bool, int) override { turns.fetch_add(1, std::memory_order_relaxed); }
  void DrawNow() override {}
  void MessageBox(const std::string&, const std::string&) override {}
  void ErrorBox(const std::string&) override {}
  std::optional<std::string> ChooseOpenFile() override { return std::nullopt; }
  std::optional<std::string> ChooseSaveFile() override { return std::nullopt; }
  void EndProgram() override {}

  std::string box;
  std::atomic<long> turns{0};
};

class CInstantClock : public IRunClock {
 public:
  std::int64_t CalendarSeconds() override { return seconds.load(); }
  bool Sleep(int, std::stop_token stop) override { return !stop.stop_requested(); }
  std::atomic<std::int64_t> seconds{1};
};

// One append (a turn's notation) with `range(0)` bytes already in the log. The log is
// brought back to that size every few thousand appends, outside the timing.
void BM_LogAppend(benchmark::State& state) {
  CBoxWindow window;
  CInstantClock clock;
  CRunControl control(window, &clock);
  const std::string filler(static_cast<std::size_t>(state.range(0)), 'x');
  int sinceRefill = 0;
  control.OnNew();
  control.LogText(filler);
  for (auto _ : state) {
    control.LogMove(3, false);
    if (++sinceRefill == 4096) {
      state.PauseTiming();
      control.OnNew();
      control.LogText(filler);
      sinceRefill = 0;
      state.ResumeTiming();
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogAppend)->Arg(1 << 10)->Arg(1 << 20)->UseRealTime();

// A shuffle and an automatic assembly through the commands and the worker threads,
// at zero delay; the figure is the time per played turn (shuffle turns included).
void BM_RunPerTurn(benchmark::State& state) {
  CBoxWindow window;
  CInstantClock clock;
  CRunControl control(window, &clock);
  control.SetDelay(0);
  std::int64_t seed = 0;
  for (auto _ : state) {
    clock.seconds = ++seed % 1000;
    control.OnNew();
    control.OnShuffle();
    control.WaitIdle();
    control.OnAuto();
    control.WaitIdle();
  }
  state.counters["turn"] = benchmark::Counter(static_cast<double>(window.turns.load()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RunPerTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same turns and steps with the solver and the cube alone: what is left of the
// figure above is the run control's own cost.
void BM_SolverAlonePerTurn(benchmark::State& state) {
  CCube cube;
  std::int64_t seed = 0;
  long turns = 0;
  for (auto _ : state) {
    cube.Init();
    const MoveList shuffle = ShuffleMoves(++seed % 1000);
    PlayMoves(cube, shuffle);
    turns += static_cast<long>(shuffle.size());
    const AssemblyResult result = RunAssembly(cube);
    turns += result.turns;
    benchmark::DoNotOptimize(result.solved);
  }
  state.counters["turn"] = benchmark::Counter(static_cast<double>(turns),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SolverAlonePerTurn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
