// The plan against the window's own automatic run (the run control with the test
// window and an instant clock): the same turns in the same order, and each formula
// line of the log is one step of the plan, under the header of its stage.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "run/move_log.h"
#include "run/run_control.h"
#include "solver/plan.h"
#include "tests/run/recording_window.h"

namespace {

TEST(PlanRunTest, ShuffledCubesArePlayedAsPlanned) {
  for (std::int64_t seconds = 1'700'000'000; seconds < 1'700'000'200; ++seconds) {
    SCOPED_TRACE(::testing::Message() << "shuffle at " << seconds);
    CRecordingWindow window;
    CTestClock clock;
    clock.SetSeconds(seconds);
    CRunControl control(window, &clock);
    control.Start();
    control.OnShuffle();
    ASSERT_TRUE(control.WaitIdleFor(kTimeout));
    const SolutionPlan plan = PlanSolution(control.Cube());
    ASSERT_TRUE(plan.assembles);
    ASSERT_FALSE(plan.alreadyAssembled);

    window.ClearTurns();
    control.OnAuto();
    ASSERT_TRUE(control.WaitIdleFor(kTimeout));

    MoveList planned;
    std::vector<const PlanStep*> formulas;  // the steps that play something
    for (const PlanStep& step : plan.steps) {
      planned.insert(planned.end(), step.moves.begin(), step.moves.end());
      if (!step.moves.empty()) formulas.push_back(&step);
    }
    ASSERT_EQ(window.TurnMoves(), planned);

    std::size_t next = 0;
    int automaton = 0;
    for (const LogRecord& record : control.LogRecords()) {
      if (record.kind == LogRecord::Kind::kHeader) automaton = record.number;
      if (record.kind != LogRecord::Kind::kStep) continue;
      ASSERT_LT(next, formulas.size());
      const PlanStep& step = *formulas[next++];
      EXPECT_EQ(step.stage + 1, automaton) << "formula line " << next;
      EXPECT_EQ(MoveList(record.moves.begin(), record.moves.end()), step.moves) << "formula line " << next;
    }
    EXPECT_EQ(next, formulas.size());
  }
}

}  // namespace
