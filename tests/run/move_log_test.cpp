// The log's records and the one renderer that writes them, in digits and in letters.
#include "run/move_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/move.h"
#include "run_test_support.h"

namespace {

LogRecord Line(LogRecord record, std::vector<Move> moves, bool closed) {
  record.moves = std::move(moves);
  record.closed = closed;
  return record;
}

struct RenderCase {
  const char* what;
  LogRecord record;
  const char* digits;
  const char* letters;
};

const RenderCase kRenderCases[] = {
    {"new", LogRecord::Note(LogNote::kInitialised), "Инициализирован.\r\n", "Инициализирован.\r\n"},
    {"open", LogRecord::Note(LogNote::kLoaded), "Файл загружен.\r\n", "Файл загружен.\r\n"},
    {"shuffle", LogRecord::Note(LogNote::kShuffled), "Перемешан.\r\n", "Перемешан.\r\n"},
    {"editor", LogRecord::Note(LogNote::kPainted), "Раскрашен.\r\n", "Раскрашен.\r\n"},
    {"paste", LogRecord::Note(LogNote::kPasted), "Строка вставлена.\r\n", "Строка вставлена.\r\n"},
    {"undo", LogRecord::Note(LogNote::kUndone), "Отменено.\r\n", "Отменено.\r\n"},
    {"redo", LogRecord::Note(LogNote::kRedone), "Возвращено.\r\n", "Возвращено.\r\n"},
    {"stopped", LogRecord::Note(LogNote::kStopped), "Остановлено.\r\n", "Остановлено.\r\n"},
    {"kept damaged", LogRecord::Note(LogNote::kKeptDamaged), "Сохранённый кубик повреждён и отложен.\r\n",
     "Сохранённый кубик повреждён и отложен.\r\n"},
    {"practice case", LogRecord::Note(LogNote::kPracticeCase), "Случай для тренировки.\r\n",
     "Случай для тренировки.\r\n"},
    {"header", LogRecord::Header(3), "Автомат #3:\r\n", "Автомат #3:\r\n"},
    {"total", LogRecord::Total(187), "Было произведено: 187 поворот(ов).\r\n",
     "Было произведено: 187 поворот(ов).\r\n"},
    {"total of nothing", LogRecord::Total(0), "Было произведено: 0 поворот(ов).\r\n",
     "Было произведено: 0 поворот(ов).\r\n"},
    {"step just opened", LogRecord::Step(12), "Шаг 12: ", "Шаг 12: "},
    {"step being played", Line(LogRecord::Step(2), {{2, false}, {6, false}}, false), "Шаг 2: 2' 6' ",
     "Шаг 2: F' U' "},
    // A step line ends with a blank before its CR LF.
    {"step closed", Line(LogRecord::Step(2), {{2, false}, {6, false}, {2, true}}, true),
     "Шаг 2: 2' 6' 2 \r\n", "Шаг 2: F' U' F \r\n"},
    {"every face",
     Line(LogRecord::Step(1), {{1, true}, {2, true}, {3, false}, {4, true}, {5, false}, {6, true}}, true),
     "Шаг 1: 1 2 3' 4 5' 6 \r\n", "Шаг 1: D F R' B L' U \r\n"},
    {"by hand", LogRecord::ByHand({3, false}), "Вручную: 3' \r\n", "Вручную: R' \r\n"},
    {"typed, open", LogRecord::Typed(), "Ходы: ", "Ходы: "},
    {"typed", Line(LogRecord::Typed(), {{3, true}, {6, true}, {3, false}}, true), "Ходы: 3 6 3' \r\n",
     "Ходы: R U R' \r\n"},
    {"learn mode", LogRecord::Learned({{3, true}, {6, false}}), "Обучение: 3 6' \r\n", "Обучение: R U' \r\n"},
    {"followed", LogRecord::Followed({{3, true}, {6, false}}, {}), "Свой кубик: 3 6' \r\n",
     "Свой кубик: R U' \r\n"},
    // A repaint stands where it came among the turns; one before any turn, one after all.
    {"followed, repainted", LogRecord::Followed({{3, true}, {6, false}, {2, true}}, {1}),
     "Свой кубик: 3 (перекрашен) 6' 2 \r\n", "Свой кубик: R (перекрашен) U' F \r\n"},
    {"followed, repainted first and last", LogRecord::Followed({{1, false}}, {0, 1}),
     "Свой кубик: (перекрашен) 1' (перекрашен) \r\n", "Свой кубик: (перекрашен) D' (перекрашен) \r\n"},
    // A face outside 1..6 writes nothing.
    {"faces 0 and 7", Line(LogRecord::Step(4), {{0, true}, {3, false}, {7, false}}, true), "Шаг 4: 3' \r\n",
     "Шаг 4: R' \r\n"},
};

TEST(MoveLog, EachRecordRendersAsTheLogWritesIt) {
  for (const RenderCase& c : kRenderCases) {
    EXPECT_EQ(RenderLogRecord(c.record), c.digits) << c.what;
    EXPECT_EQ(RenderLogRecord(c.record, LogNotation::kLetters), c.letters) << c.what;
  }
}

// A line grows move by move; each stage renders as the one before and a little more,
// which is what lets a panel append only the new piece.
TEST(MoveLog, AGrowingLineOnlyEverAppends) {
  CMoveLog log;
  log.Add(LogRecord::Note(LogNote::kShuffled));
  log.Add(LogRecord::Header(1));
  log.Add(LogRecord::Step(1));
  std::string shown = RenderLog(log.Records());
  for (const Move move : {Move{2, true}, Move{3, false}, Move{6, true}}) {
    const LogRecord grown = log.AddMove(move);
    const std::string now = log.Text();
    ASSERT_TRUE(now.starts_with(shown));
    EXPECT_EQ(now.substr(shown.size()), MoveText(move) + " ");
    EXPECT_EQ(grown, log.Records().back());
    shown = now;
  }
  log.CloseLine();
  EXPECT_EQ(log.Text(), "Перемешан.\r\nАвтомат #1:\r\nШаг 1: 2 3' 6 \r\n");
  log.Clear();
  EXPECT_EQ(log.Text(), "");
  EXPECT_TRUE(log.Records().empty());
}

// A whole assembly: the window's box, built from the records as they came, is the
// log's text; in letters every line keeps its place and step lines name the same turns.
TEST_F(RunTest, AnAssemblyInDigitsAndLetters) {
  Scramble("R U F' L2 D B' 6 3'");
  ctl.OnAuto();
  Finish();
  EXPECT_EQ(window.Box(), ctl.LogText());
  const std::vector<std::string> digits = Lines(ctl.LogText());
  const std::vector<std::string> letters = Lines(RenderLog(ctl.LogRecords(), LogNotation::kLetters));
  ASSERT_EQ(letters.size(), digits.size());
  int steps = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (!digits[i].starts_with("Шаг ")) {
      EXPECT_EQ(letters[i], digits[i]);
      continue;
    }
    ++steps;
    const std::size_t colon = digits[i].find(": ");
    ASSERT_NE(colon, std::string::npos) << digits[i];
    EXPECT_EQ(letters[i].substr(0, colon + 2), digits[i].substr(0, colon + 2));
    const std::string moves = letters[i].substr(colon + 2);
    EXPECT_EQ(moves.find_first_of("123456"), std::string::npos) << letters[i];
    EXPECT_EQ(ParseMoves(moves).moves, ParseMoves(digits[i].substr(colon + 2)).moves) << letters[i];
  }
  EXPECT_GT(steps, 0);
}

}  // namespace
