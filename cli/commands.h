#pragma once

#include <string>
#include <vector>

// Each command gets the arguments after its own name and returns the exit status.
// Usage errors return 2 (kUsage).
namespace cli {

inline constexpr int kUsage = 2;

using Args = std::vector<std::string>;

int CmdStickers(const Args& args);
int CmdZlt(const Args& args);
int CmdTrace(const Args& args);
int CmdCheck(const Args& args);

}  // namespace cli
