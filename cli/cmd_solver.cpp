// trace and check: run the assembler headless, and tell whether a cube can be solved.
#include <iostream>
#include <string>

#include "cli/common.h"
#include "model/cube.h"
#include "solver/reachable.h"
#include "solver/solver.h"
#include "solver/step_budget.h"

namespace cli {

namespace {

CCube SolvedCube() {
  CCube cube;
  cube.SetCubieSize(0.8f);
  cube.Init();
  return cube;
}

// "--zlt FILE" through the Open command's reader. An unreadable file stays a usage
// error here (status 2), as these two commands have always answered.
int TakeZlt(Args& args, CCube& cube) {
  const int status = TakeZltOption(args, cube);
  return status == kFileError ? kUsage : status;
}

}  // namespace

int CmdTrace(const Args& args) {
  Args rest = args;
  CCube cube = SolvedCube();
  if (const int status = TakeZlt(rest, cube); status != 0) return status;
  const std::optional<MoveList> moves = MovesFromArgs(rest);
  if (!moves) return kUsage;
  PlayMoves(cube, *moves);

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
    if (!withinBounds) std::cerr << "mirvalda-cli: stage " << stage << " exceeded its step bound\n";
  }
  const bool solved = solver.finished && IsSolvedCube(cube);
  std::cout << "steps=" << steps << " turns=" << solver.turnCount << " solved=" << (solved ? "yes" : "no")
            << '\n';
  return solved ? 0 : 1;
}

int CmdCheck(const Args& args) {
  Args rest = args;
  CCube cube = SolvedCube();
  if (const int status = TakeZlt(rest, cube); status != 0) return status;
  const std::optional<MoveList> moves = MovesFromArgs(rest);
  if (!moves) return kUsage;
  PlayMoves(cube, *moves);
  const ReachRule rule = CheckReachable(cube);
  std::cout << ReachRuleName(rule) << '\n';
  return rule == ReachRule::kReachable ? 0 : 1;
}

}  // namespace cli
