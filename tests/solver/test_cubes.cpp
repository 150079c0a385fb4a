/*
 * Builds cubes for the solver tests from move text or sticker writes, and gathers an assembly's
 * outcome into per-group and total counts.
 */
#include "tests/solver/test_cubes.h"

#include <gtest/gtest.h>

#include "solver/assembly.h"

namespace testcubes {

CCube Solved() {
  return CCube();
}

MoveList Moves(std::string_view text) {
  ParseResult parsed = ParseMoves(text);
  // Non-fatal, since ASSERT_TRUE needs a void function: after a bad move the test fails but runs
  // on.
  EXPECT_TRUE(parsed.ok) << "bad move '" << parsed.badToken << "' in: " << text;
  return parsed.moves;
}

CCube After(std::string_view moves) {
  CCube cube = Solved();
  PlayMoves(cube, Moves(moves));
  return cube;
}

void SetSticker(CCube& cube, int face, int n, int colour) {
  const CCube::Slot s = CCube::StickerSlot(face, n);
  // Both count from 0 in the cube: face 6, colour 3 becomes side 5, colour 2.
  cube.SetCubieColor(s.x, s.y, s.z, face - 1, colour - 1);
}

Run Assemble(CCube& cube) {
  const AssemblyResult result = RunAssembly(cube);
  Run run;
  // Run's arrays have four entries, so kGroups must not exceed 4.
  for (int g = 0; g < CStepBudget::kGroups; ++g) {
    run.groupSteps[g] = result.groupSteps[g];
    run.groupTurns[g] = result.groupTurns[g];
    run.steps += result.groupSteps[g];
    run.turns += result.groupTurns[g];
  }
  run.budgetTripped = result.overBudget;
  run.finished = result.finished;
  run.solved = result.solved;
  run.turnCount = result.turns;
  return run;
}

}  // namespace testcubes
