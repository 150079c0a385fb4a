#pragma once

// The cube that an assembling command starts from, given as solve takes it: a shuffle
// (--shuffle SECONDS), a cube file (--zlt FILE) or a facelet string (--facelets S),
// at most one of them, then moves. The messages are solve's own.

#include <cstdint>
#include <optional>
#include <string>

#include "cli/commands.h"
#include "model/move.h"

class CCube;

namespace cli {

struct CubeSource {
  std::optional<std::int64_t> shuffle;  // the calendar time whose shuffle the window would play
  std::optional<std::string> zlt;
  std::optional<std::string> facelets;
};

// Takes the cube options out of args; every other argument goes to rest, in order
// (each option takes the argument after it as its value, whatever it is). Returns 0,
// or kUsage after saying why on stderr.
int ReadCubeSource(const Args& args, CubeSource& source, Args& rest);

// The solved cube, or the cube of the source, after the moves, built in solve's order.
// Returns 0, or the exit status after saying why on stderr: kFileError for a file that
// cannot be read, and for a facelet string ReadFaceletsArgument's statuses. A cube file
// that cannot be assembled is taken as it is.
int BuildCube(const CubeSource& source, const MoveList& moves, CCube& cube);

}  // namespace cli
