// trace and check: run the assembler headless, and tell whether a cube can be solved.
#include <iostream>
#include <string>

#include "cli/common.h"
#include "model/cube.h"
#include "solver/reachable.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

namespace cli {

int CmdTrace(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;

  CSolver solver(&cube);
  CStepBudget budget;
  int steps = 0;
  bool withinBounds = true;
  while (!solver.finished && withinBounds) {
    const int stage = solver.stage;
    const int phase = solver.phase;
    const MoveList step = solver.NextStep();
    PlayMoves(cube, step);
    ++steps;
    std::cout << stage << ' ' << phase << " -> " << solver.phase;
    if (!step.empty()) std::cout << ' ' << FormatMoves(step);
    std::cout << '\n';
    withinBounds = budget.Count(stage, solver.stage);
    if (!withinBounds) {
      std::cerr << "mirvalda-cli: этап " << stage << " превысил предел шагов: кубик собрать нельзя.\n";
    }
  }
  const bool solved = solver.finished && IsSolvedCube(cube);
  std::cout << "steps=" << steps << " turns=" << solver.turnCount << " solved=" << (solved ? "yes" : "no")
            << '\n';
  return solved ? 0 : 1;
}

int CmdCheck(const Args& args) {
  CCube cube;
  // A facelet string with wrong colours is what check is for: it names the rule.
  if (const int status = CubeFromArgs(args, cube, true); status != 0) return status;
  const ReachRule rule = CheckReachable(cube);
  std::cout << ReachRuleName(rule) << '\n';
  return rule == ReachRule::kReachable ? 0 : 1;
}

}  // namespace cli
