#pragma once

// The cube a command starts from, read from its arguments in one way for every command
// that takes a cube: a shuffle (--shuffle SECONDS), a cube file (--zlt FILE) or a
// facelet string (--facelets S), at most one of them, then moves. One set of messages.

#include <cstddef>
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

// When args[i] is a cube option, takes it with the argument after it as its value,
// whatever that is, and leaves i on the value. Nothing when args[i] is no cube option;
// else 0, or kUsage after saying why on stderr (a missing or bad value, a second cube).
std::optional<int> TakeCubeOption(const Args& args, std::size_t& i, CubeSource& source);

// Takes the cube options out of args; every other argument goes to rest, in order.
// Returns 0, or kUsage after saying why on stderr.
int ReadCubeSource(const Args& args, CubeSource& source, Args& rest);

// Joins the arguments with blanks and parses them as moves in either notation; on a
// bad token says which and where on stderr and returns nothing.
std::optional<MoveList> MovesFromArgs(const Args& args);

// Reads a facelet string into the cube. A string of the wrong length or with a foreign
// character gives kUsage, one whose colours are wrong kUnsolvable, each after saying
// why on stderr; with keepUnsolvable the latter is 0 and the cube holds its colours.
int ReadFaceletsArgument(const std::string& text, CCube& cube, bool keepUnsolvable);

// The solved cube, or the cube of the source, after the moves. Returns 0, or the exit
// status after saying why on stderr: kFileError for a file that cannot be read, and for
// a facelet string ReadFaceletsArgument's statuses. A cube file that cannot be
// assembled is taken as it is.
int BuildCube(const CubeSource& source, const MoveList& moves, CCube& cube, bool keepUnsolvable = false);

// All of it: the cube of the options and moves in args, which hold nothing else.
int CubeFromArgs(const Args& args, CCube& cube, bool keepUnsolvable = false);

}  // namespace cli
