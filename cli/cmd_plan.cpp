// plan: the steps of the automatic assembly, worked out on a copy of the cube.
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/cube_args.h"
#include "cli/language.h"
#include "i18n/message_words.h"
#include "learn/explain.h"
#include "learn/place.h"
#include "model/cube.h"
#include "run/reach_message.h"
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

// A JSON string; the texts are plain words, but a quote or a backslash must not
// break the line.
void PrintJsonString(std::ostream& out, const std::string& text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out << '\\';
    out << c;
  }
  out << '"';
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
    std::cerr << SayMessage(Message::Of(MessageId::kCaption)) << ": " << SayMessage(ReachMessage(plan.rule))
              << '\n';
    return kUnsolvable;
  }
  if (!plan.assembles) {
    std::cerr << SayMessage(Message::Of(MessageId::kCaption)) << ": "
              << SayMessage(Message::Of(MessageId::kAborted)) << '\n';
    return kUnsolvable;
  }
  if (plan.alreadyAssembled) {
    // A JSON reader gets an empty list of steps; a person gets a sentence.
    if (!json) std::cout << Tr("Plan", "Кубик уже собран.") << '\n';
    return 0;
  }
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
