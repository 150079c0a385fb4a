// Stopping a worker, the real clock's sleep, and runs that cannot end in an assembly.
#include <gtest/gtest.h>

#include <memory>

#include "run_test_support.h"
#include "tests/solver/solver_probe.h"

namespace {

// ---- Stop ------------------------------------------------------------------------------

TEST_F(RunTest, StopWakesASleepAndTouchesNothingMore) {
  clock.HoldAt(2);
  ctl.OnAuto();
  ASSERT_TRUE(clock.WaitHeld());
  // Counted only after WaitHeld, when the worker is parked in its sleep, so any later difference
  // comes from the stop and not from a run still moving on.
  const std::size_t calls = window.CallCount();
  MustReturn([&] { ctl.Stop(); }, "Stop during a sleep");
  EXPECT_TRUE(clock.HeldEndedByStop());
  EXPECT_FALSE(ctl.IsRunning());
  EXPECT_EQ(window.CallCount(), calls) << "no window operation after the stop";
  // After a stop the control and the window disagree: IsRunning is false, but the window keeps the
  // last state it was given, still an automatic run with its commands off.
  EXPECT_EQ(window.State().kind, RunKind::kAuto) << "not even the state at the end";
  EXPECT_FALSE(window.State().commands.smallStep);
}

TEST_F(RunTest, StopWakesThePauseWait) {
  // Set before the run starts, so the worker meets the pause before its first turn; the turn count
  // of 0 below relies on that.
  ctl.OnPause();
  ctl.OnAuto();
  ASSERT_TRUE(WaitUntil([&] { return ctl.IsPauseWaiting(); }));
  const std::size_t calls = window.CallCount();
  MustReturn([&] { ctl.Stop(); }, "Stop during the pause wait");
  EXPECT_FALSE(ctl.IsRunning());
  EXPECT_FALSE(ctl.IsPauseWaiting());
  EXPECT_EQ(window.CallCount(), calls);
  EXPECT_EQ(ctl.Solver().TurnCount(), 0);
}

TEST_F(RunTest, StopAfterTheWindowReleasedAnOpenMessageBox) {
  window.BlockMessageBoxes();
  ctl.OnAuto();
  ASSERT_TRUE(window.WaitMessageBlocked());
  // As the window does on closing: its operations return at once, then Stop.
  window.Close();
  MustReturn([&] { ctl.Stop(); }, "Stop with a message box open");
  EXPECT_FALSE(ctl.IsRunning());
  // Taken after the first Stop, unlike in the tests above, so it checks only that a second Stop,
  // with no worker left, does nothing.
  const std::size_t calls = window.CallCount();
  ctl.Stop();
  EXPECT_EQ(window.CallCount(), calls);
}

TEST_F(RunTest, ControlIsUsableAfterStop) {
  clock.HoldAt(1);
  ctl.OnShuffle();
  ASSERT_TRUE(clock.WaitHeld());
  MustReturn([&] { ctl.Stop(); }, "Stop during a shuffle");
  ctl.OnNew();
  EXPECT_EQ(ctl.LogText(), "Инициализирован.\r\n");
  SmallStep();
  EXPECT_EQ(ctl.Step(), 2);
}

TEST(RunControlLifetime, DestructorStopsTheWorker) {
  // The window and the clock are declared before the control, which works with both, so they are
  // destroyed after it.
  CRecordingWindow window;
  CTestClock clock;
  auto ctl = std::make_unique<CRunControl>(window, &clock);
  ctl->Start();
  clock.HoldAt(1);
  ctl->OnAuto();
  ASSERT_TRUE(clock.WaitHeld());
  // Reset here rather than at the end of the scope, so that the clock can still be asked how the
  // sleep ended.
  MustReturn([&] { ctl.reset(); }, "the destructor");
  EXPECT_TRUE(clock.HeldEndedByStop());
}

TEST(RealClock, SleepEndsAtOnceOnStop) {
  CRealClock clock;
  std::stop_source stop;
  std::promise<bool> result;
  // The stop may come before this thread enters Sleep or while it sleeps; both orders must give
  // false.
  std::thread sleeper([&] { result.set_value(clock.Sleep(60'000, stop.get_token())); });
  stop.request_stop();
  std::future<bool> slept = result.get_future();
  ASSERT_EQ(slept.wait_for(kTimeout), std::future_status::ready) << "the sleep ignored the stop";
  EXPECT_FALSE(slept.get());
  sleeper.join();

  EXPECT_FALSE(clock.Sleep(5, stop.get_token())) << "already stopped: no sleep at all";
  // Nobody requests a stop on these fresh sources, so the sleep runs its full time and returns
  // true, even for zero milliseconds.
  EXPECT_TRUE(clock.Sleep(1, std::stop_source().get_token()));
  EXPECT_TRUE(clock.Sleep(0, std::stop_source().get_token()));
  EXPECT_GT(clock.CalendarSeconds(), 1'600'000'000);
}

// ---- Runs that cannot end in an assembly --------------------------------------------------

const ShownBox kAborted{"Сборка прервана: кубик собрать нельзя.", "Внимание"};

class Hopeless : public RunTest, public ::testing::WithParamInterface<StepCommand> {
 protected:
  // Runs the command until a message box appears; small steps take many runs.
  void RunUntilMessage() {
    // The limit keeps a command that never shows a box from looping for ever; the caller's check
    // of Messages then fails instead.
    for (int run = 0; run < 100 && window.Messages().empty(); ++run) {
      (ctl.*GetParam().command)();
      Finish();
    }
  }
  void ExpectAbortedAndUsable(const std::string& logBefore) {
    EXPECT_EQ(window.Messages(), std::vector<ShownBox>{kAborted});
    const std::string log = ctl.LogText();
    EXPECT_EQ(log.find("Было произведено"), std::string::npos);
    // The log may have grown during the runs, but what stood in it before must still be its
    // beginning. A shortened log fails too, as substr then returns less than logBefore.
    EXPECT_EQ(log.substr(0, logBefore.size()), logBefore);
    const RunState state = window.State();
    EXPECT_EQ(state.kind, RunKind::kIdle);
    EXPECT_TRUE(state.commands.smallStep);
    EXPECT_TRUE(state.commands.autoRun);
    EXPECT_TRUE(state.commands.pause);
  }
};

TEST_P(Hopeless, StepBoundStopsASolverThatMakesNoProgress) {
  clock.SetSeconds(2024);
  ctl.OnShuffle();
  Finish();
  // A phase that no table lists: every step is empty and the stage never ends.
  CSolverProbe::Place(ctl.Solver(), ctl.Solver().Stage(), 99);
  const std::string log = ctl.LogText();
  RunUntilMessage();
  ExpectAbortedAndUsable(log);
  // Turns and sleeps stay paired one to one, so the empty steps may not add a sleep without a
  // turn.
  EXPECT_EQ(window.TurnCount(), static_cast<int>(clock.Sleeps().size()));
  EXPECT_EQ(ctl.Solver().TurnCount(), 0);
}

TEST_P(Hopeless, FinishedWithTheCubeUnsolvedIsNotACompletion) {
  for (int i = 0; i < 7; ++i) {
    ctl.OnBigStep();
    Finish();
  }
  ASSERT_TRUE(ctl.Solver().Finished());
  window.ClearCalls();
  // The seven steps may have shown boxes of their own, so only the growth by one is checked.
  // ExpectAbortedAndUsable, which wants exactly one box in all, would not fit here.
  const std::size_t messages = window.Messages().size();
  Scramble("3");  // behind the solver's back, as only a file or a test can
  const std::string log = ctl.LogText();
  (ctl.*GetParam().command)();
  Finish();
  const std::vector<ShownBox> all = window.Messages();
  ASSERT_EQ(all.size(), messages + 1);
  EXPECT_EQ(all.back(), kAborted);
  // The log must stay exactly as it was: a solver that is already finished adds neither a step nor
  // a completion line.
  EXPECT_EQ(ctl.LogText(), log);
}

// The generator puts the command's name into the test's name; googletest needs these names unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Commands, Hopeless, ::testing::ValuesIn(kStepCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
