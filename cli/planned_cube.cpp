/*
 * Turns command-line words into a cube and the plan that assembles it, and writes text as JSON
 * strings. The planning order is fixed: cube source, the --json flag, the moves, the built cube,
 * its plan. A failing step sets the exit status and returns nothing, so the caller reads the
 * status whenever no plan comes back.
 */
#include "cli/planned_cube.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "cli/cube_args.h"
#include "cli/language.h"
#include "i18n/message_words.h"
#include "model/cube.h"
#include "run/reach_message.h"

namespace cli {

std::optional<PlannedCube> PlanCubeOfArgs(const Args& args, int& status) {
  CubeSource source;
  Args rest;
  if ((status = ReadCubeSource(args, source, rest)) != 0) return std::nullopt;
  PlannedCube out;
  out.json = std::find(rest.begin(), rest.end(), "--json") != rest.end();
  // The flag is taken out wherever it stood, repeats too, so that only moves reach MovesFromArgs.
  std::erase(rest, "--json");
  const std::optional<MoveList> moves = MovesFromArgs(rest);
  if (!moves) {
    status = kUsage;
    return std::nullopt;
  }
  CCube cube;
  if ((status = BuildCube(source, *moves, cube)) != 0) return std::nullopt;

  out.plan = PlanSolution(cube);
  // As solve's message box says it; a facelet string was refused with its own words above.
  if (out.plan.rule != ReachRule::kReachable || !out.plan.assembles) {
    const Message why = out.plan.rule != ReachRule::kReachable ? ReachMessage(out.plan.rule)
                                                                : Message::Of(MessageId::kAborted);
    std::cerr << SayMessage(Message::Of(MessageId::kCaption)) << ": " << SayMessage(why) << '\n';
    status = kUnsolvable;
    return std::nullopt;
  }
  if (out.plan.alreadyAssembled) {
    // A JSON reader gets no steps; a person gets a sentence.
    if (!out.json) std::cout << Tr("Plan", "Кубик уже собран.") << '\n';
    status = 0;
    return std::nullopt;
  }
  status = 0;
  return out;
}

// Bytes from 0x80 up pass unchanged: the unsigned cast keeps a signed char from taking them for
// control characters.
void PrintJsonString(std::ostream& out, std::string_view text) {
  out << '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out << '\\' << c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
      out << escaped;
    } else {
      out << c;
    }
  }
  out << '"';
}

}  // namespace cli
