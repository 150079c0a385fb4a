#pragma once

#include <string>
#include <vector>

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

// One file each: cmd_<name>.cpp.
int CmdStickers(const Args& args);
int CmdZlt(const Args& args);
int CmdFacelets(const Args& args);
int CmdTrace(const Args& args);
int CmdSolve(const Args& args);
int CmdPlan(const Args& args);
int CmdLesson(const Args& args);
int CmdCase(const Args& args);
int CmdSave(const Args& args);
int CmdBatch(const Args& args);
int CmdCheck(const Args& args);
int CmdRender(const Args& args);

// "mirvalda-cli: what" on stderr.
void Complain(const std::string& what);
// Complain(why), and kUsage to return.
int UsageError(const std::string& why);

}  // namespace cli
