#pragma once

#include "cli/commands.h"

namespace cli {

// plan: the whole automatic assembly of a cube worked out without playing it, one
// line per step, readable or as JSON.
int CmdPlan(const Args& args);

}  // namespace cli
