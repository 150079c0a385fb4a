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
    {"stickers", cli::CmdStickers,
     "stickers [--zlt FILE] [MOVE ...]\n"
     "                        play the moves on the solved cube (or FILE's), print faces 1..6"},
    {"zlt", cli::CmdZlt,
     "zlt [--zlt FILE] [MOVE ...]\n"
     "                        the same, printed as the 162 digits of a cube file"},
    {"trace", cli::CmdTrace,
     "trace [--zlt FILE] [MOVE ...]\n"
     "                        play the moves (on FILE's cube), then assemble step by step"},
    {"solve", cli::CmdSolve,
     "solve [--shuffle SEED | --zlt FILE] [MOVE ...] [--delay MS]\n"
     "                        shuffle at calendar time SEED or open FILE, play the moves, assemble\n"
     "                        automatically; prints the log and turns=T solved=yes|no"},
    {"save", cli::CmdSave, "save FILE [MOVE ...]  play the moves on the solved cube, save it as a cube file"},
    {"check", cli::CmdCheck,
     "check [--zlt FILE] [MOVE ...]\n"
     "                        can turns reach this cube?"},
};

void PrintUsage(std::ostream& out) {
  out << "usage: mirvalda-cli COMMAND [ARGS]\n"
         "       mirvalda-cli --help | --version\n\ncommands:\n";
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
  if (name == "--version") {
    std::cout << "mirvalda-cli " MIRVALDA_VERSION "\n" << std::flush;
    return std::cout ? 0 : 1;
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
