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

using Args = std::vector<std::string>;

int CmdStickers(const Args& args);
int CmdZlt(const Args& args);
int CmdTrace(const Args& args);
int CmdCheck(const Args& args);
int CmdSolve(const Args& args);
int CmdSave(const Args& args);

// Takes "--zlt FILE" out of args, if there, and loads FILE into the cube with the Open
// command's reader. Returns 0, kUsage, or kFileError after saying why on stderr.
int TakeZltOption(Args& args, CCube& cube);

}  // namespace cli
