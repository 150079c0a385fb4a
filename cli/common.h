#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "model/move.h"

namespace cli {

// Joins the arguments with blanks and parses them as moves; on a bad token prints
// "mirvalda-cli: bad move 'TOKEN'" to stderr and returns nothing.
std::optional<MoveList> MovesFromArgs(const Args& args);

}  // namespace cli
