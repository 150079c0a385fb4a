#include "tests/solver/test_cubes.h"

#include <gtest/gtest.h>

#include "solver/reachable.h"
#include "solver/step_budget.h"

namespace testcubes {

CCube Solved() {
  CCube cube;
  cube.SetCubieSize(0.8f);
  cube.Init();
  return cube;
}

MoveList Moves(std::string_view text) {
  ParseResult parsed = ParseMoves(text);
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
  cube.SetCubieColor(s.x, s.y, s.z, face - 1, colour - 1);
}

bool SameColours(const CCube& a, const CCube& b) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) {
          if (a.GetCubieColor(x, y, z, s) != b.GetCubieColor(x, y, z, s)) return false;
        }
  return true;
}

Run Assemble(CCube& cube) {
  Run run;
  CSolver solver(&cube);
  CStepBudget budget;
  while (!solver.Finished()) {
    const int before = solver.Stage();
    const MoveList moves = solver.NextStep();
    PlayMoves(cube, moves);
    ++run.steps;
    run.turns += static_cast<int>(moves.size());
    const int group = CStepBudget::GroupOf(before);
    ++run.groupSteps[group];
    run.groupTurns[group] += static_cast<int>(moves.size());
    if (!budget.Count(before, solver.Stage())) {
      run.budgetTripped = true;
      break;
    }
  }
  run.finished = solver.Finished();
  run.solved = IsSolvedCube(cube);
  run.turnCount = solver.TurnCount();
  return run;
}

}  // namespace testcubes
