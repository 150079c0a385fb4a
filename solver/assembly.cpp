/*
 * Asks the solver for one formula at a time and counts it against the budget; a whole run plays
 * each before asking for the next.
 */
#include "solver/assembly.h"

#include "model/cube.h"
#include "solver/reachable.h"

AssemblyStep CAssemblyStepper::NextStep() {
  AssemblyStep step;
  // Read before the solver steps, since that step may end the stage and the budget takes both
  // values.
  step.stageBefore = solver.Stage();
  step.moves = solver.NextStep();
  step.overBudget = !budget.Count(step.stageBefore, solver.Stage());
  return step;
}

AssemblyResult RunAssembly(CCube& cube) {
  CSolver solver(&cube);
  CStepBudget budget;
  CAssemblyStepper stepper(solver, budget);
  AssemblyResult result;
  while (!solver.Finished()) {
    const AssemblyStep step = stepper.NextStep();
    if (step.overBudget) {
      result.overBudget = true;
      break;
    }
    PlayMoves(cube, step.moves);
    // Credited to the stage the step began in, so stage 5 adds to group 3.
    result.groupTurns[CStepBudget::GroupOf(step.stageBefore)] += static_cast<int>(step.moves.size());
  }
  for (int g = 0; g < CStepBudget::kGroups; ++g) result.groupSteps[g] = budget.Steps(g);
  result.turns = solver.TurnCount();
  result.finished = solver.Finished();
  result.solved = IsSolvedCube(cube);
  return result;
}
