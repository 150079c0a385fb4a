// trace and check: run the assembler headless, and tell whether a cube can be solved.
#include <fstream>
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

// Reads the first 162 bytes of a cube file into the cube (x, y, z, side order);
// a byte that is not a digit gives 0, a short file leaves the rest solved.
bool ReadZlt(const std::string& path, CCube& cube) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) {
          char c;
          if (!in.get(c)) return true;
          cube.SetCubieColor(x, y, z, s, c >= '0' && c <= '9' ? c - '0' : 0);
        }
  return true;
}

}  // namespace

int CmdTrace(const Args& args) {
  const std::optional<MoveList> moves = MovesFromArgs(args);
  if (!moves) return kUsage;
  CCube cube = SolvedCube();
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
  CCube cube = SolvedCube();
  if (!args.empty() && args[0] == "--zlt") {
    if (args.size() != 2) {
      std::cerr << "mirvalda-cli: check --zlt takes one file name\n";
      return kUsage;
    }
    if (!ReadZlt(args[1], cube)) {
      std::cerr << "mirvalda-cli: cannot open '" << args[1] << "'\n";
      return kUsage;
    }
  } else {
    const std::optional<MoveList> moves = MovesFromArgs(args);
    if (!moves) return kUsage;
    PlayMoves(cube, *moves);
  }
  const ReachRule rule = CheckReachable(cube);
  std::cout << ReachRuleName(rule) << '\n';
  return rule == ReachRule::kReachable ? 0 : 1;
}

}  // namespace cli
