// check: can turns give this cube at all? The first rule it breaks, by name.
#include <iostream>

#include "cli/commands.h"
#include "cli/cube_args.h"
#include "model/cube.h"
#include "solver/reachable.h"

namespace cli {

int CmdCheck(const Args& args) {
  CCube cube;
  // A facelet string with wrong colours is what check is for: it names the rule.
  if (const int status = CubeFromArgs(args, cube, true); status != 0) return status;
  const ReachRule rule = CheckReachable(cube);
  std::cout << ReachRuleName(rule) << '\n';
  return rule == ReachRule::kReachable ? 0 : 1;
}

}  // namespace cli
