#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "model/cube.h"
#include "model/move.h"

namespace cli {

// Joins the arguments with blanks and parses them as moves; on a bad token prints
// "mirvalda-cli: неверный ход «TOKEN»." to stderr and returns nothing.
std::optional<MoveList> MovesFromArgs(const Args& args);

// The cube a command starts from: the solved cube, or the cube of "--zlt FILE", after
// the moves in args. Returns 0, or the exit status after saying why on stderr.
int CubeFromArgs(Args args, CCube& cube);

}  // namespace cli
