#pragma once

// What plan and lesson share: the cube of the command line, its plan worked out on a
// copy, the same refusals, and their JSON strings.

#include <optional>
#include <ostream>
#include <string_view>

#include "cli/commands.h"
#include "solver/plan.h"

namespace cli {

struct PlannedCube {
  SolutionPlan plan;
  bool json = false;  // --json: one JSON object a line
};

// Reads the cube, its moves and --json from args and plans the assembly. Nothing when
// the command is over already, with its exit status in `status`: a refusal said on
// standard error, or an assembled cube (said to a person, not in JSON; status 0).
std::optional<PlannedCube> PlanCubeOfArgs(const Args& args, int& status);

// A JSON string: quotes, backslashes and control characters escaped.
void PrintJsonString(std::ostream& out, std::string_view text);

}  // namespace cli
