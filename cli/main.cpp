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
     "stickers [--zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
     "                        сыграть ходы на собранном кубике (или на заданном),\n"
     "                        вывести наклейки граней 1..6, по строке на грань"},
    {"zlt", cli::CmdZlt,
     "zlt [--zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
     "                        то же, в виде 162 цифр файла кубика"},
    {"facelets", cli::CmdFacelets,
     "facelets [--zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
     "                        то же, в виде строки наклеек (см. ниже)"},
    {"trace", cli::CmdTrace,
     "trace [--zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
     "                        сыграть ходы (на заданном кубике), затем собирать кубик по шагам"},
    {"solve", cli::CmdSolve,
     "solve [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--delay МС]\n"
     "                        перемешать, как в момент СЕКУНДЫ календарного времени, или взять\n"
     "                        кубик из ФАЙЛА или строки S, сыграть ходы и собрать кубик\n"
     "                        автоматически, с паузой МС (0..10000, по умолчанию 0) после\n"
     "                        каждого поворота; выводит журнал и строку turns=ПОВОРОТЫ solved=yes|no"},
    {"save", cli::CmdSave,
     "save ФАЙЛ [ХОД ...]   сыграть ходы на собранном кубике и сохранить его в файл кубика"},
    {"batch", cli::CmdBatch,
     "batch [--jobs N]      собрать кубики со стандартного ввода, по одному на строку, в N потоков\n"
     "                        (по умолчанию по одному на ядро); см. ниже"},
    {"check", cli::CmdCheck,
     "check [--zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
     "                        можно ли поворотами получить этот кубик? Выводит reachable\n"
     "                        или имя нарушенного правила: centres, colour-counts, pieces,\n"
     "                        corner-twist, edge-flip, parity"},
#ifdef MIRVALDA_RENDER
    {"render", cli::CmdRender,
     "render --size ШxВ [--zlt ФАЙЛ | --facelets S] [ХОД ...] [--view X,Y] -o ФАЙЛ.png\n"
     "                        нарисовать кубик, как его показывает окно при запуске (или\n"
     "                        повёрнутым на X и Y градусов), в картинку PNG; экран не нужен"},
#endif
};

void PrintUsage(std::ostream& out) {
  out << "использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]\n"
         "               mirvalda-cli --help | --version\n\nкоманды:\n";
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
         "цветами (их число или кубик, которого поворотами не получить) — код 1.\n"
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
         "\nСтрока batch — строка наклеек (54 буквы U R F D L B, пробелы не в счёт), 162 цифры\n"
         "файла кубика или ходы от собранного кубика. Ответы выводятся в порядке строк, как только\n"
         "готовы, по строке на строку:\n"
         "  turns=ПОВОРОТЫ steps=A,B,C,D solved=yes|no   A..D — шаги этапов 0, 1, 2 и 3..6;\n"
         "  unreachable=ПРАВИЛО                          кубик, которого поворотами не получить\n"
         "                                               (правила как у check);\n"
         "  error: line N: ПРИЧИНА                       строка, в которой нет кубика.\n"
         "Код выхода batch: 0 все кубики собраны, 1 есть недостижимый или несобранный кубик,\n"
         "2 есть строка без кубика, 3 ввод или вывод не удался.\n"
         "\nКод выхода: 0 успех (кубик собран, достижим), 1 кубик собрать нельзя,\n"
         "2 ошибка в аргументах, 3 файл кубика или картинки нельзя прочитать или записать,\n"
         "4 (render) нет OpenGL без экрана.\n";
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
  std::cerr << "mirvalda-cli: неизвестная команда «" << name << "».\n";
  PrintUsage(std::cerr);
  return cli::kUsage;
}
