// plan: the steps of the automatic assembly, worked out on a copy of the cube.
#include <QtGlobal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/planned_cube.h"
#include "cli/language.h"
#include "learn/explain.h"
#include "learn/place.h"
#include "solver/plan.h"

namespace cli {

namespace {

// "Шаг 3. Этап 1, случай 9, формула 9: F' U' F (повороты 5–7)": the stage as the log
// numbers its automata, the turns counted from 1 as the status line counts them.
void PrintStep(std::ostream& out, int number, const PlanStep& step) {
  out << Fill(Tr("Plan", "Шаг %1. Этап %2"), {std::to_string(number), std::to_string(step.stage + 1)});
  if (step.caseFound != 0) out << Fill(Tr("Plan", ", случай %1"), {std::to_string(step.caseFound)});
  if (step.formula != 0) out << Fill(Tr("Plan", ", формула %1"), {std::to_string(step.formula)});
  out << ": ";
  if (step.moves.empty()) {
    out << Tr("Plan", "без поворотов") << '\n';
    return;
  }
  const int first = step.firstTurn + 1;
  const int last = step.firstTurn + static_cast<int>(step.moves.size());
  out << FormatMovesLetters(step.moves);
  if (first == last) {
    out << Fill(Tr("Plan", " (поворот %1)"), {std::to_string(first)}) << '\n';
  } else {
    out << Fill(Tr("Plan", " (повороты %1–%2)"), {std::to_string(first), std::to_string(last)}) << '\n';
  }
}

// One JSON object a line; the moves hold only letters, blanks and primes, so they
// need no escaping. The explanation's fields follow the plan's own.
void PrintStepJson(std::ostream& out, int number, const PlanStep& step, const StepExplanation& words) {
  out << "{\"step\":" << number << ",\"stage\":" << step.stage + 1 << ",\"case\":" << step.caseFound
      << ",\"formula\":" << step.formula << ",\"moves\":\"" << FormatMovesLetters(step.moves)
      << "\",\"turn\":" << step.firstTurn << ",\"text\":";
  PrintJsonString(out, words.text);
  out << ",\"focus\":[";
  for (std::size_t i = 0; i < words.focus.size(); ++i) {
    if (i != 0) out << ',';
    PrintJsonString(out, learn::PlaceName(words.focus[i]));
  }
  out << ']';
  if (words.piece && words.at) {
    out << ",\"piece\":";
    PrintJsonString(out, learn::PlaceName(*words.piece));
    out << ",\"at\":";
    PrintJsonString(out, learn::PlaceName(*words.at));
  }
  out << "}\n";
}

}  // namespace

int CmdPlan(const Args& args) {
  int status = 0;
  const std::optional<PlannedCube> planned = PlanCubeOfArgs(args, status);
  if (!planned) return status;
  const SolutionPlan& plan = planned->plan;
  const bool json = planned->json;
  const std::vector<StepExplanation> words = ExplainPlan(plan, LearnText);
  int number = 0;
  for (const PlanStep& step : plan.steps) {
    const StepExplanation& said = words[static_cast<std::size_t>(number)];
    if (json) {
      PrintStepJson(std::cout, ++number, step, said);
    } else {
      PrintStep(std::cout, ++number, step);
      std::cout << "    " << said.text << '\n';
    }
  }
  if (!json) {
    std::cout << Fill(Tr("Plan", "Будет произведено: %1 за %2."),
                      {TrN("Plan", QT_TRANSLATE_N_NOOP("Plan", "%n поворот(ов)"), plan.turns),
                       TrN("Plan", QT_TRANSLATE_N_NOOP("Plan", "%n шаг(ов)"), number)})
              << '\n';
  }
  return 0;
}

}  // namespace cli
