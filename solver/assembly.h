#pragma once

// Running the solver under the step budget: one formula at a time for whoever plays
// the moves itself (the window's worker turns, logs and sleeps between them), or a
// whole assembly at once.

#include "model/move.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

class CCube;

// One step, before any of its moves is played.
struct AssemblyStep {
  MoveList moves;           // the formula to play, or empty
  int stageBefore = 0;      // the solver's stage before the step
  bool overBudget = false;  // the step took its stage group past the bound: the cube
                            // cannot be assembled; play nothing more
};

// Steps a solver under a budget; both belong to the caller, who resets them together.
class CAssemblyStepper {
 public:
  CAssemblyStepper(CSolver& solver, CStepBudget& budget) : solver(solver), budget(budget) {}

  // One NextStep of the solver, counted against the budget. The stepper never turns
  // the cube: the caller plays the moves, unless the step is over the budget.
  AssemblyStep NextStep();

 private:
  CSolver& solver;
  CStepBudget& budget;
};

// A whole assembly. Stage groups as in CStepBudget: 0, 1, 2, and 3..6 together.
struct AssemblyResult {
  int turns = 0;                              // the solver's turnCount at the end
  int groupSteps[CStepBudget::kGroups] = {};  // steps taken, the stage-ending ones included
  int groupTurns[CStepBudget::kGroups] = {};  // quarter turns played
  bool finished = false;                      // the solver's last stage has ended
  bool overBudget = false;                    // the budget stopped it
  bool solved = false;                        // the cube is assembled at the end
};

// Assembles the cube from its present state: plays every step's moves until the
// solver has finished or a step goes over the budget (that step is not played, and
// its turns are in `turns` but not in groupTurns). A cube that turns can produce from
// the solved one always ends finished and solved, within the budget.
AssemblyResult RunAssembly(CCube& cube);
