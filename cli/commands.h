#pragma once

#include <string>
#include <vector>

class CCube;

// Each command gets the arguments after its own name and returns the exit status.
// Usage errors return 2 (kUsage).
namespace cli {

inline constexpr int kUsage = 2;
// A cube file that cannot be read or written.
inline constexpr int kFileError = 3;
// A cube that cannot be assembled, such as a facelet string with wrong colours.
inline constexpr int kUnsolvable = 1;
// render: no OpenGL could be had without a display.
inline constexpr int kNoOffscreenGL = 4;

using Args = std::vector<std::string>;

int CmdStickers(const Args& args);
int CmdZlt(const Args& args);
int CmdTrace(const Args& args);
int CmdCheck(const Args& args);
int CmdSolve(const Args& args);
int CmdSave(const Args& args);
int CmdFacelets(const Args& args);
int CmdRender(const Args& args);
int CmdBatch(const Args& args);

// Takes "--zlt FILE" out of args, if there, and loads FILE into the cube with the Open
// command's reader. Returns 0, kUsage, or kFileError after saying why on stderr.
int TakeZltOption(Args& args, CCube& cube);

// Reads a facelet string into the cube. A string of the wrong length or with a foreign
// character gives kUsage, one whose colours are wrong kUnsolvable, each after saying
// why on stderr; with keepUnsolvable the latter is 0 and the cube holds its colours.
int ReadFaceletsArgument(const std::string& text, CCube& cube, bool keepUnsolvable);

// Takes "--facelets S" out of args, if there, and reads S with ReadFaceletsArgument.
// Given together with --zlt it is a usage error.
int TakeFaceletsOption(Args& args, CCube& cube, bool keepUnsolvable);

}  // namespace cli
