#pragma once

#include <string_view>

#include "model/cube.h"
#include "model/move.h"
#include "solver/solver.h"

// Cubes and runs shared by the solver tests.
namespace testcubes {

CCube Solved();
// The solved cube after the moves (which must parse).
CCube After(std::string_view moves);
MoveList Moves(std::string_view text);

// Writes sticker colour 1..6 (or anything else, stored as colour - 1) on sticker n of face f.
void SetSticker(CCube& cube, int face, int n, int colour);

// One automatic assembly with the step budget watching.
struct Run {
  int steps = 0;               // NextStep calls made
  int turns = 0;               // quarter turns played
  int groupSteps[4] = {};      // steps per stage group 0, 1, 2, 3..6
  int groupTurns[4] = {};      // quarter turns per stage group
  bool budgetTripped = false;  // the budget said the arrangement cannot be solved
  bool finished = false;
  bool solved = false;
  int turnCount = 0;  // the solver's own count
};

// RunAssembly on the cube, with the totals summed over the stage groups.
Run Assemble(CCube& cube);

}  // namespace testcubes
