// trace: the assembler step by step, headless, a line a step.
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/cube_args.h"
#include "cli/language.h"
#include "model/cube.h"
#include "solver/assembly.h"
#include "solver/reachable.h"

namespace cli {

int CmdTrace(const Args& args) {
  CCube cube;
  if (const int status = CubeFromArgs(args, cube); status != 0) return status;

  CSolver solver(&cube);
  CStepBudget budget;
  CAssemblyStepper stepper(solver, budget);
  int steps = 0;
  bool withinBounds = true;
  while (!solver.Finished() && withinBounds) {
    const int phase = solver.Phase();
    const AssemblyStep step = stepper.NextStep();
    const int stage = step.stageBefore;
    // Unlike the window, the trace plays the step that went over the bound too.
    PlayMoves(cube, step.moves);
    ++steps;
    std::cout << stage << ' ' << phase << " -> " << solver.Phase();
    if (!step.moves.empty()) std::cout << ' ' << FormatMoves(step.moves);
    std::cout << '\n';
    withinBounds = !step.overBudget;
    if (!withinBounds) {
      Complain(Fill(Tr("Cli", "этап %1 превысил предел шагов: кубик собрать нельзя."), {std::to_string(stage)}));
    }
  }
  const bool solved = solver.Finished() && IsSolvedCube(cube);
  std::cout << "steps=" << steps << " turns=" << solver.TurnCount() << " solved=" << (solved ? "yes" : "no")
            << '\n';
  return solved ? 0 : 1;
}

}  // namespace cli
