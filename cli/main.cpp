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
     "stickers [--zlt FILE | --facelets S] [MOVE ...]\n"
     "                        play the moves on the solved cube (or the one given), print faces 1..6"},
    {"zlt", cli::CmdZlt,
     "zlt [--zlt FILE | --facelets S] [MOVE ...]\n"
     "                        the same, printed as the 162 digits of a cube file"},
    {"facelets", cli::CmdFacelets,
     "facelets [--zlt FILE | --facelets S] [MOVE ...]\n"
     "                        то же в виде строки наклеек (см. ниже)"},
    {"trace", cli::CmdTrace,
     "trace [--zlt FILE | --facelets S] [MOVE ...]\n"
     "                        play the moves (on the cube given), then assemble step by step"},
    {"solve", cli::CmdSolve,
     "solve [--shuffle SEED | --zlt FILE | --facelets S] [MOVE ...] [--delay MS]\n"
     "                        shuffle at calendar time SEED, open FILE or take S; play the moves, assemble\n"
     "                        automatically; prints the log and turns=T solved=yes|no"},
    {"save", cli::CmdSave, "save FILE [MOVE ...]  play the moves on the solved cube, save it as a cube file"},
    {"check", cli::CmdCheck,
     "check [--zlt FILE | --facelets S] [MOVE ...]\n"
     "                        can turns reach this cube?"},
};

void PrintUsage(std::ostream& out) {
  out << "usage: mirvalda-cli COMMAND [ARGS]\n"
         "       mirvalda-cli --help | --version\n\ncommands:\n";
  for (const Command& c : kCommands) out << "  " << c.usage << '\n';
  out << "\nХод — цифра грани 1..6 (1 низ, 2 перед, 3 право, 4 зад, 5 лево, 6 верх) или буква\n"
         "U R F D L B (верх, право, перед, низ, лево, зад); ' после хода — поворот против часовой\n"
         "стрелки, 2 после буквы — пол-оборота (R2, R2'). Пробелы между ходами не обязательны\n"
         "(\"RUR'U'\" — четыре хода); цифра всегда означает грань (\"32\" — это 3 и 2).\n"
         "Ходы можно давать отдельными аргументами или одним в кавычках: \"2 6' 3\".\n"
         "\nСтрока наклеек S — 54 буквы, по девять на грань в порядке U R F D L B; грань читается\n"
         "по рядам, как видна снаружи (первый ряд U граничит с B, первый ряд D — с F, у остальных —\n"
         "с U); буква называет грань, центр которой того же цвета. Собранный кубик:\n"
         "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB\n"
         "Строка неверной длины или с другим символом — ошибка вызова (2); строка с неверными\n"
         "цветами (их число или кубик, которого поворотами не получить) — код 1.\n";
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
