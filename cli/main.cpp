// mirvalda-cli: a headless front end over the same core as the window.
#include <QtGlobal>
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/console_window.h"
#include "cli/language.h"

namespace {

using cli::Fill;
using cli::Tr;

// One row of the command table. main compares name with the first argument, and PrintUsage prints
// usage, so a new row brings both the dispatch and the help entry.
struct Command {
  const char* name;
  // Gets the arguments after the command's name, with --lang already taken out. What it returns
  // becomes the exit status of the process.
  int (*run)(const cli::Args&);
  // The Russian text, kept untranslated: QT_TRANSLATE_NOOP only marks it for the translation
  // tools, and PrintUsage looks it up when printing. The text itself is the lookup key, so after
  // an edit here the English help shows this entry in Russian until its translation is updated
  // too.
  const char* usage;
};

// The rows are printed in this order. Continuation lines carry their own indent inside the text,
// because PrintUsage indents just the first line of an entry. Without MIRVALDA_RENDER the render
// row is absent, and the name render is then answered as an unknown command.
const Command kCommands[] = {
    {"stickers", cli::CmdStickers,
     QT_TRANSLATE_NOOP("Usage",
                       "stickers [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
                       "                        сыграть ходы на собранном кубике (или на заданном),\n"
                       "                        вывести наклейки граней 1..6, по строке на грань")},
    {"zlt", cli::CmdZlt,
     QT_TRANSLATE_NOOP("Usage",
                       "zlt [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
                       "                        то же, в виде 162 цифр файла кубика")},
    {"facelets", cli::CmdFacelets,
     QT_TRANSLATE_NOOP("Usage",
                       "facelets [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
                       "                        то же, в виде строки наклеек (см. ниже)")},
    {"trace", cli::CmdTrace,
     QT_TRANSLATE_NOOP(
         "Usage",
         "trace [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
         "                        сыграть ходы (на заданном кубике), затем собирать кубик по шагам")},
    {"solve", cli::CmdSolve,
     QT_TRANSLATE_NOOP(
         "Usage",
         "solve [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--delay МС]\n"
         "                        перемешать, как в момент СЕКУНДЫ календарного времени, или взять\n"
         "                        кубик из ФАЙЛА или строки S, сыграть ходы и собрать кубик\n"
         "                        автоматически, с паузой МС (0..10000, по умолчанию 0) после\n"
         "                        каждого поворота; выводит журнал и строку turns=ПОВОРОТЫ solved=yes|no")},
    {"plan", cli::CmdPlan,
     QT_TRANSLATE_NOOP(
         "Usage",
         "plan [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]\n"
         "                        взять кубик, как его берёт solve, и рассчитать его автосборку,\n"
         "                        ничего не поворачивая: все её шаги, по строке на шаг (см. ниже)")},
    {"lesson", cli::CmdLesson,
     QT_TRANSLATE_NOOP(
         "Usage",
         "lesson [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--json]\n"
         "                        то же, что plan, но как собирает человек: по шагу на формулу,\n"
         "                        с хваткой кубика, поворотом верха и формулой в буквах хватки")},
    {"case", cli::CmdCase,
     QT_TRANSLATE_NOOP(
         "Usage",
         "case --stage N [--seed S]\n"
         "                        кубик для тренировки этапа N (1..7): этапы до него собраны, он сам\n"
         "                        нет; вывести строкой наклеек; одно зерно S — один и тот же кубик")},
    {"save", cli::CmdSave,
     QT_TRANSLATE_NOOP(
         "Usage", "save ФАЙЛ [ХОД ...]   сыграть ходы на собранном кубике и сохранить его в файл кубика")},
    {"batch", cli::CmdBatch,
     QT_TRANSLATE_NOOP(
         "Usage",
         "batch [--jobs N]      собрать кубики со стандартного ввода, по одному на строку, в N потоков\n"
         "                        (по умолчанию по одному на ядро); см. ниже")},
    {"check", cli::CmdCheck,
     QT_TRANSLATE_NOOP(
         "Usage",
         "check [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...]\n"
         "                        можно ли поворотами получить этот кубик? Выводит reachable\n"
         "                        или имя нарушенного правила: centres, colour-counts, pieces,\n"
         "                        corner-twist, edge-flip, parity")},
#ifdef MIRVALDA_RENDER
    {"render", cli::CmdRender,
     QT_TRANSLATE_NOOP(
         "Usage",
         "render --size ШxВ [--shuffle СЕКУНДЫ | --zlt ФАЙЛ | --facelets S] [ХОД ...] [--view X,Y]\n"
         "         [--arrow ХОД] [--letters] [--orange] [--learn] -o ФАЙЛ.png\n"
         "                        нарисовать кубик, как его показывает окно при запуске (или\n"
         "                        повёрнутым на X и Y градусов), в картинку PNG; экран не нужен;\n"
         "                        с --arrow — со стрелкой поворота ХОД (на четверть оборота);\n"
         "                        --letters — с буквой грани U R F D L B на каждой наклейке,\n"
         "                        --orange — оранжевым вместо пурпурного; --learn — как в обучении\n"
         "                        перед следующим шагом сборки, который меняет кубик: детали его\n"
         "                        этапа в цвете, уже собранные тусклее, остальные серым, детали\n"
         "                        шага в рамке, и стрелка его первого поворота")},
#endif
};

// The caller picks the stream: stdout when help was asked for, stderr when it follows a mistake.
// The language must be chosen before the call, since each block is looked up as it is printed.
void PrintUsage(std::ostream& out) {
  out << Tr("Usage",
            "использование: mirvalda-cli КОМАНДА [АРГУМЕНТЫ]\n"
            "               mirvalda-cli --help | --version\n\nкоманды:\n");
  // The context must be the "Usage" the rows were marked with, or the lookup finds nothing and the
  // Russian text is printed.
  for (const Command& c : kCommands) out << "  " << Tr("Usage", c.usage) << '\n';
  // From here on each section is one lookup key, made of adjacent literals that the compiler
  // joins. The blank line between sections is written outside the key, so translations need not
  // carry it.
  out << '\n'
      << Tr("Usage",
            "Ход — цифра грани 1..6 (1 низ, 2 перед, 3 право, 4 зад, 5 лево, 6 верх) или буква\n"
            "U R F D L B (верх, право, перед, низ, лево, зад); ' после хода — поворот против часовой\n"
            "стрелки, 2 после буквы — пол-оборота (R2, R2'). Пробелы между ходами не обязательны\n"
            "(\"RUR'U'\" — четыре хода); цифра всегда означает грань (\"32\" — это 3 и 2).\n"
            "Ходы можно давать отдельными аргументами или одним в кавычках: \"2 6' 3\".\n");
  // The six faces take nine letters each, 54 in all, so R's letters start at index 9 and F's at
  // 18. The exit codes are written as plain digits here and as named constants in the code; a
  // change to one needs the same change to the other.
  out << '\n'
      << Tr("Usage",
            "Строка наклеек S — 54 буквы, по девять на грань в порядке U R F D L B; грань читается\n"
            "по рядам, как видна снаружи (первый ряд U граничит с B, первый ряд D — с F, у остальных —\n"
            "с U); буква называет грань, центр которой того же цвета. Собранный кубик:\n"
            "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB\n"
            "Строка неверной длины или с другим символом — ошибка вызова (2); строка с неверными\n"
            "цветами (их число или кубик, которого поворотами не получить) — код 1.\n");
  out << '\n'
      << Tr("Usage",
            "Файл кубика: ровно 162 цифры 0..5; после них допустимы только пробелы,\n"
            "табуляции и переводы строки.\n");
  // trace counts the seven stages 0..6, while the texts of plan and case count them 1..7, so a
  // stage number cannot be carried from one section to another unchanged.
  out << '\n'
      << Tr("Usage",
            "Строки trace, по одной на шаг сборщика: ЭТАП ФАЗА -> НОВАЯ_ФАЗА [ХОДЫ]\n"
            "  ЭТАП        этап сборки до шага: 0 крест первой грани, 1 углы первой грани,\n"
            "              2 рёбра среднего слоя, 3 крест последней грани, 4 рёбра последней\n"
            "              грани, 5 углы последней грани, 6 разворот углов последней грани;\n"
            "  ФАЗА        место сборщика в проходе этого этапа до шага;\n"
            "  НОВАЯ_ФАЗА  место после шага (0, когда шаг завершил этап и начался следующий);\n"
            "  ХОДЫ        повороты формулы, сыгранные на этом шаге, если шаг их дал.\n"
            "Последняя строка: steps=ШАГИ turns=ПОВОРОТЫ solved=yes|no.\n");
  // The two forms of plan count turns differently: the text from 1, the JSON from 0. A step shown
  // as turns 5–8 has "turn":4.
  out << '\n'
      << Tr("Usage",
            "Строки plan, по одной на шаг автосборки, в том числе на шаги без поворотов:\n"
            "Шаг N. Этап Э, случай К, формула Ф: ХОДЫ (повороты A–B)\n"
            "    что этап увидел на кубике и что делает шаг, словами\n"
            "  Э     этап сборки под тем же номером, что в журнале («Автомат #Э»): 1..7;\n"
            "  К     случай, который этап нашёл на кубике (нет, если шаг случаев не искал или не нашёл);\n"
            "  Ф     формула этапа (нет, если шаг ничего не поворачивает: «без поворотов»);\n"
            "  ХОДЫ  повороты формулы буквами, A–B — их номера среди всех поворотов сборки, с 1.\n"
            "Последняя строка: Будет произведено: ПОВОРОТЫ поворотов за ШАГИ шагов.\n"
            "С --json — по объекту на строку: {\"step\":N,\"stage\":Э,\"case\":К,\"formula\":Ф,\n"
            "\"moves\":\"R U' F\",\"turn\":T}, где К и Ф равны 0, когда их нет, а T — номер первого\n"
            "поворота шага, с 0; затем \"text\" — те же слова, \"focus\" — места, на которые смотрел\n"
            "случай (\"UF\", \"DFR\"), и, когда шаг об одной детали, \"piece\" — её место в собранном "
            "кубике\n"
            "и \"at\" — где она стоит до шага. Ходы всех строк подряд — те самые повороты, что сыграет "
            "solve.\n"
            "Собранный кубик: «Кубик уже собран.» (с --json — ни одной строки); кубик, который\n"
            "собрать нельзя, — то же сообщение и код выхода, что у solve.\n");
  // Four numbers cover seven stages, the last one standing for stages 3..6 together. With 4, 5 and
  // 6 steps in the first three stages and 1, 2, 3 and 1 in the others, the line reads
  // steps=4,5,6,7.
  out << '\n'
      << Tr("Usage",
            "Строка batch — строка наклеек (54 буквы U R F D L B, пробелы не в счёт), 162 цифры\n"
            "файла кубика или ходы от собранного кубика. Ответы выводятся в порядке строк, как только\n"
            "готовы, по строке на строку:\n"
            "  turns=ПОВОРОТЫ steps=A,B,C,D solved=yes|no   A..D — шаги этапов 0, 1, 2 и 3..6;\n"
            "  unreachable=ПРАВИЛО                          кубик, которого поворотами не получить\n"
            "                                               (правила как у check);\n"
            "  error: line N: ПРИЧИНА                       строка, в которой нет кубика.\n"
            "Код выхода batch: 0 все кубики собраны, 1 есть недостижимый или несобранный кубик,\n"
            "2 есть строка без кубика, 3 ввод или вывод не удался.\n");
  out << '\n'
      << Tr("Usage",
            "Код выхода: 0 успех (кубик собран, достижим), 1 кубик собрать нельзя,\n"
            "2 ошибка в аргументах, 3 файл кубика или картинки нельзя прочитать или записать,\n"
            "4 (render) нет OpenGL без экрана.\n");
  // ChooseLanguage removes the option before main looks for a command, which is why it may even
  // stand before the command's name, as in "--lang en solve".
  out << '\n'
      << Tr("Usage",
            "Язык: --lang ru или --lang en, в любом месте строки; без него — русский, когда\n"
            "он первый из языков, что предпочитает система, или язык не задан (локаль C),\n"
            "и английский при любом другом. Вывод solve и trace, строки ключ=значение\n"
            "и имена правил от языка не зависят.\n");
}

}  // namespace

namespace cli {

// Prints the message as given, so the caller passes it already translated. It goes to stderr to
// keep stdout for a command's results.
void Complain(const std::string& what) {
  std::cerr << kAppName << ": " << what << '\n';
}

// Returns the status so that a caller can report and leave in one statement.
int UsageError(const std::string& why) {
  Complain(why);
  return kUsage;
}

}  // namespace cli

int main(int argc, char** argv) {
  cli::Args all(argv + 1, argv + argc);
  // This comes first because every message below depends on the language, and because it strips
  // --lang from the list. "--lang en" alone therefore leaves the list empty and ends in the usage
  // text with kUsage.
  if (const int status = cli::ChooseLanguage(all); status != 0) return status;
  if (all.empty()) {
    PrintUsage(std::cerr);
    return cli::kUsage;
  }
  const std::string name = all.front();
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return 0;
  }
  // The stream is flushed before it is tested: a failed write, say to a full disk, may show only
  // when the buffer is written out. MIRVALDA_VERSION has to be a string literal, since it is
  // joined to its neighbours at compile time.
  if (name == "--version") {
    std::cout << "mirvalda-cli " MIRVALDA_VERSION "\n" << std::flush;
    return std::cout ? 0 : 1;
  }
  const cli::Args args(all.begin() + 1, all.end());
  // A help flag wins wherever it stands, even in the place of an option's value, so "save --help"
  // prints the usage and saves nothing. As the names are not looked up yet, an unknown command
  // with --help also exits with 0. The bare word help counts only as the first argument.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      PrintUsage(std::cout);
      return 0;
    }
  }
  // The match is exact and case-sensitive; abbreviations are not accepted.
  for (const Command& c : kCommands) {
    if (name == c.name) return c.run(args);
  }
  // The name is filled in after the translation, so the lookup key stays the same whatever was
  // typed.
  cli::Complain(Fill(Tr("Cli", "неизвестная команда «%1»."), {name}));
  PrintUsage(std::cerr);
  return cli::kUsage;
}
