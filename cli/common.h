#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "model/cube.h"
#include "model/move.h"

namespace cli {

// Joins the arguments with blanks and parses them as moves in either notation; on a
// bad token says which and where on stderr and returns nothing.
std::optional<MoveList> MovesFromArgs(const Args& args);

// The cube a command starts from: the solved cube, or the cube of "--zlt FILE" or of
// "--facelets S", after the moves in args. Returns 0, or the exit status after saying
// why on stderr; keepUnsolvable takes a facelet string with wrong colours as it is.
int CubeFromArgs(Args args, CCube& cube, bool keepUnsolvable = false);

}  // namespace cli
