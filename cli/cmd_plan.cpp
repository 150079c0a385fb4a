// plan: the steps of the automatic assembly, worked out on a copy of the cube.
#include "cli/cmd_plan.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "cli/common.h"
#include "cli/cube_source.h"
#include "model/cube.h"
#include "run/reach_message.h"
#include "solver/plan.h"

namespace cli {

namespace {

// "Шаг 3. Этап 1, случай 9, формула 9: F' U' F (повороты 5–7)": the stage as the log
// numbers its automata, the turns counted from 1 as the status line counts them.
void PrintStep(std::ostream& out, int number, const PlanStep& step) {
  out << "Шаг " << number << ". Этап " << step.stage + 1;
  if (step.caseFound != 0) out << ", случай " << step.caseFound;
  if (step.formula != 0) out << ", формула " << step.formula;
  out << ": ";
  if (step.moves.empty()) {
    out << "без поворотов\n";
    return;
  }
  const int first = step.firstTurn + 1;
  const int last = step.firstTurn + static_cast<int>(step.moves.size());
  out << FormatMovesLetters(step.moves);
  if (first == last) {
    out << " (поворот " << first << ")\n";
  } else {
    out << " (повороты " << first << "–" << last << ")\n";
  }
}

// One JSON object a line; the moves hold only letters, blanks and primes, so they
// need no escaping.
void PrintStepJson(std::ostream& out, int number, const PlanStep& step) {
  out << "{\"step\":" << number << ",\"stage\":" << step.stage + 1 << ",\"case\":" << step.caseFound
      << ",\"formula\":" << step.formula << ",\"moves\":\"" << FormatMovesLetters(step.moves)
      << "\",\"turn\":" << step.firstTurn << "}\n";
}

}  // namespace

int CmdPlan(const Args& args) {
  CubeSource source;
  Args rest;
  if (const int status = ReadCubeSource(args, source, rest); status != 0) return status;
  const bool json = std::find(rest.begin(), rest.end(), "--json") != rest.end();
  std::erase(rest, "--json");
  const std::optional<MoveList> moves = MovesFromArgs(rest);
  if (!moves) return kUsage;
  CCube cube;
  if (const int status = BuildCube(source, *moves, cube); status != 0) return status;

  const SolutionPlan plan = PlanSolution(cube);
  // As solve's message box says it; a facelet string was refused with its own words above.
  if (plan.rule != ReachRule::kReachable) {
    std::cerr << kMessageCaption << ": " << ReachMessage(plan.rule) << '\n';
    return kUnsolvable;
  }
  if (!plan.assembles) {
    std::cerr << kMessageCaption << ": " << kAbortedMessage << '\n';
    return kUnsolvable;
  }
  if (plan.alreadyAssembled) {
    // A JSON reader gets an empty list of steps; a person gets a sentence.
    if (!json) std::cout << "Кубик уже собран.\n";
    return 0;
  }
  int number = 0;
  for (const PlanStep& step : plan.steps) {
    if (json) {
      PrintStepJson(std::cout, ++number, step);
    } else {
      PrintStep(std::cout, ++number, step);
    }
  }
  if (!json) {
    std::cout << "Будет произведено: " << plan.turns << " поворот(ов) за " << number << " шаг(ов).\n";
  }
  return 0;
}

}  // namespace cli
