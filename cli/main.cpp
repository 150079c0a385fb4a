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
     "stickers [--zlt ФАЙЛ] [ХОД ...]\n"
     "                        сыграть ходы на собранном кубике (или на кубике из ФАЙЛА),\n"
     "                        вывести наклейки граней 1..6, по строке на грань"},
    {"zlt", cli::CmdZlt,
     "zlt [--zlt ФАЙЛ] [ХОД ...]\n"
     "                        то же, в виде 162 цифр файла кубика"},
    {"trace", cli::CmdTrace,
     "trace [--zlt ФАЙЛ] [ХОД ...]\n"
     "                        сыграть ходы (на кубике из ФАЙЛА), затем собирать кубик по шагам"},
    {"solve", cli::CmdSolve,
     "solve [--shuffle СЕКУНДЫ | --zlt ФАЙЛ] [ХОД ...] [--delay МС]\n"
     "                        перемешать, как в момент СЕКУНДЫ календарного времени, или открыть\n"
     "                        ФАЙЛ, сыграть ходы и собрать кубик автоматически, с паузой МС\n"
     "                        (0..10000, по умолчанию 0) после каждого поворота; выводит журнал\n"
     "                        и строку turns=ПОВОРОТЫ solved=yes|no"},
    {"save", cli::CmdSave,
     "save ФАЙЛ [ХОД ...]   сыграть ходы на собранном кубике и сохранить его в файл кубика"},
    {"check", cli::CmdCheck,
     "check [--zlt ФАЙЛ] [ХОД ...]\n"
     "                        можно ли поворотами получить этот кубик? Выводит reachable\n"
     "                        или имя нарушенного правила: centres, colour-counts, pieces,\n"
     "                        corner-twist, edge-flip, parity"},
};

void PrintUsage(std::ostream& out) {
  out << "использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]\n\nкоманды:\n";
  for (const Command& c : kCommands) out << "  " << c.usage << '\n';
  out << "\nХод: цифра грани 1..6 (1 низ, 2 перед, 3 право, 4 зад, 5 лево, 6 верх), за ней '\n"
         "для поворота против часовой стрелки. Ходы можно дать отдельными аргументами\n"
         "или одним в кавычках: \"2 6' 3\".\n"
         "\nФайл кубика: ровно 162 цифры 0..5; после них допустимы только пробелы,\n"
         "табуляции и переводы строки.\n"
         "\nСтроки trace, по одной на шаг сборщика: ЭТАП ФАЗА -> НОВАЯ_ФАЗА [ХОДЫ]\n"
         "  ЭТАП        этап сборки до шага: 0 крест первой грани, 1 углы первой грани,\n"
         "              2 рёбра среднего слоя, 3 крест последней грани, 4 рёбра последней\n"
         "              грани, 5 углы последней грани, 6 разворот углов последней грани;\n"
         "  ФАЗА        место сборщика в проходе этого этапа до шага;\n"
         "  НОВАЯ_ФАЗА  место после шага (0, когда шаг завершил этап и начался следующий);\n"
         "  ХОДЫ        повороты формулы, сыгранные на этом шаге, если шаг их дал.\n"
         "Последняя строка: steps=ШАГИ turns=ПОВОРОТЫ solved=yes|no.\n"
         "\nКод выхода: 0 успех (кубик собран, достижим), 1 кубик собрать нельзя,\n"
         "2 ошибка в аргументах, 3 файл кубика нельзя прочитать или записать.\n";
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
  std::cerr << "mirvalda-cli: неизвестная команда «" << name << "».\n";
  PrintUsage(std::cerr);
  return cli::kUsage;
}
