#pragma once

// The whole assembly of a cube worked out beforehand, on a copy: the steps that an
// automatic run takes (the same stepper under the same budget), each with the case
// its stage recognised and the formula it plays, so that a front end can show the
// run as a timeline and jump to any turn of it.

#include <vector>

#include "model/cube.h"
#include "model/move.h"
#include "solver/reachable.h"

// One step of the run, the steps that play nothing included.
struct PlanStep {
  int stage = 0;      // the solver's stage during the step, 0..6 (the log's automaton is stage + 1)
  int caseFound = 0;  // the case the step's row found; 0 when it looked for none or found none
  int formula = 0;    // the formula's code in the variant of the stage; 0 when moves is empty
  MoveList moves;     // the quarter turns the step plays
  int firstTurn = 0;  // index of the step's first turn, from 0: the turns of all the steps before it
};

struct SolutionPlan {
  CCube start;                             // the cube the plan starts from
  ReachRule rule = ReachRule::kReachable;  // the first rule the cube breaks; no steps unless kReachable
  // The cube is assembled already: no steps, although a run would still play the
  // search turns of its stages.
  bool alreadyAssembled = false;
  // Played in order from start, the steps leave the cube assembled: true for every
  // reachable cube. False for an unreachable one, and if the budget ever stopped the
  // run early (the steps then end before the step over the bound).
  bool assembles = false;
  std::vector<PlanStep> steps;
  int turns = 0;  // quarter turns of all the steps
};

// Plans the assembly of cube from its present state; the cube is not changed.
SolutionPlan PlanSolution(const CCube& cube);

// The stage the cube is at: the first stage whose steps leave the cube changed (a stage
// with nothing to do may still turn the top round while it looks for its case, and
// bring it back). 0..6; 7 for an assembled cube or a plan without steps.
int StageToDo(const SolutionPlan& plan);

// The plan's start after its first `turn` quarter turns (clamped to 0..plan.turns):
// where a timeline shows the cube at that turn.
CCube CubeAtTurn(const SolutionPlan& plan, int turn);
