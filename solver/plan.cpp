/*
 * Runs the solver to its end on a copy of the cube and records every step, then answers questions
 * about that recording. No intermediate cube is stored: CubeAtTurn and StageToDo replay the
 * recorded moves from plan.start.
 */
#include "solver/plan.h"

#include <utility>

#include "solver/assembly.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

SolutionPlan PlanSolution(const CCube& cube) {
  SolutionPlan plan;
  plan.start = cube;
  plan.rule = CheckReachable(cube);
  if (plan.rule != ReachRule::kReachable) return plan;
  if (IsSolvedCube(cube)) {
    plan.alreadyAssembled = true;
    plan.assembles = true;
    return plan;
  }

  CCube copy = cube;
  CSolver solver(&copy);
  CStepBudget budget;
  CAssemblyStepper stepper(solver, budget);
  bool overBudget = false;
  while (!solver.Finished()) {
    AssemblyStep step = stepper.NextStep();
    // A run plays nothing of the step over the bound, and stops.
    if (step.overBudget) {
      overBudget = true;
      break;
    }
    // The solver reads this same copy through its pointer, so the step must be played before the
    // next one looks for cases.
    PlayMoves(copy, step.moves);
    const StepChoice choice = solver.LastChoice();
    PlanStep& record = plan.steps.emplace_back();
    record.stage = step.stageBefore;
    record.caseFound = choice.caseFound;
    record.formula = choice.formula;
    record.firstTurn = plan.turns;
    // Counted before the list is moved from below.
    plan.turns += static_cast<int>(step.moves.size());
    record.moves = std::move(step.moves);
  }
  plan.assembles = !overBudget && IsSolvedCube(copy);
  return plan;
}

CCube CubeAtTurn(const SolutionPlan& plan, int turn) {
  CCube cube = plan.start;
  int left = turn;
  for (const PlanStep& step : plan.steps) {
    for (const Move& move : step.moves) {
      // For turn 2, left reads 2, 1, then 0 at the third move, which is not played.
      if (left-- <= 0) return cube;
      cube.TurnFace(move.face, move.dir);
    }
  }
  return cube;
}

int StageToDo(const SolutionPlan& plan) {
  CCube cube = plan.start;
  std::size_t i = 0;
  while (i < plan.steps.size()) {
    const int stage = plan.steps[i].stage;
    const CCube before = cube;
    // Compared per stage, not per step, so four equal search turns cancel out.
    for (; i < plan.steps.size() && plan.steps[i].stage == stage; ++i) PlayMoves(cube, plan.steps[i].moves);
    if (!(cube == before)) return stage;
  }
  return 7;
}
