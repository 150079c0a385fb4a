// The run control's own costs: one move added to the log, and one played turn at zero delay.
#include <benchmark/benchmark.h>

#include <atomic>
#include <string>

#include "model/cube.h"
#include "run/move_log.h"
#include "run/run_control.h"
#include "run/shuffle.h"
#include "solver/assembly.h"

namespace {

// A window that counts the turns it is told about and shows nothing.
class CCountingWindow : public IWindowOps {
 public:
  void StateChanged(const RunState&) override {}
  void LogCleared() override {}
  void LogAdded(const LogRecord&) override {}
  void LogUpdated(const LogRecord&) override {}
  void TurnPlayed(int, bool, int) override { turns.fetch_add(1, std::memory_order_relaxed); }
  void DrawNow() override {}
  void MessageBox(const Message&, const Message&) override {}
  void ErrorBox(const Message&) override {}

  std::atomic<long> turns{0};
};

class CInstantClock : public IRunClock {
 public:
  std::int64_t CalendarSeconds() override { return seconds.load(); }
  bool Sleep(int, std::stop_token stop) override { return !stop.stop_requested(); }
  std::atomic<std::int64_t> seconds{1};
};

// One move added to the log's open step line, with `range(0)` records before it: the
// cost must not grow with the log. A line is closed and a new one opened every 27
// moves, the longest formula, so that the line itself stays as long as a real one.
void BM_LogAddMove(benchmark::State& state) {
  CMoveLog log;
  for (std::int64_t i = 0; i < state.range(0); ++i) log.Add(LogRecord::Header(1));
  log.Add(LogRecord::Step(1));
  int inLine = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(log.AddMove(Move{3, false}));
    if (++inLine == 27) {
      log.CloseLine();
      log.Add(LogRecord::Step(1));
      inLine = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogAddMove)->Arg(1 << 6)->Arg(1 << 16);

// A shuffle and an automatic assembly through the commands and the worker threads,
// at zero delay; the figure is the time per played turn (shuffle turns included).
void BM_RunPerTurn(benchmark::State& state) {
  CCountingWindow window;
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
