// mirvalda-cli: a headless front end over the same core as the window.
#include <cstring>
#include <iostream>
#include <string_view>

#include "cli/commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const cli::Args&);
  const char* usage;
};

const Command kCommands[] = {
    {"stickers", cli::CmdStickers, "stickers [MOVE ...]   play the moves on the solved cube, print faces 1..6"},
    {"zlt", cli::CmdZlt, "zlt [MOVE ...]        the same, printed as the 162 digits of a cube file"},
    {"trace", cli::CmdTrace, "trace [MOVE ...]      play the moves, then assemble step by step"},
    {"check", cli::CmdCheck, "check [MOVE ...]      can turns reach this cube? (or: check --zlt FILE)"},
};

void PrintUsage(std::ostream& out) {
  out << "usage: mirvalda-cli COMMAND [ARGS]\n\ncommands:\n";
  for (const Command& c : kCommands) out << "  " << c.usage << '\n';
  out << "\nA move is a face digit 1..6, followed by ' for a counter-clockwise turn.\n"
         "Moves may be separate arguments or one quoted argument: \"2 6' 3\".\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    PrintUsage(std::cerr);
    return cli::kUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  cli::Args args(argv + 2, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
  }
  for (const Command& c : kCommands) {
    if (name == c.name) return c.run(args);
  }
  std::cerr << "mirvalda-cli: unknown command '" << name << "'\n";
  PrintUsage(std::cerr);
  return cli::kUsage;
}
