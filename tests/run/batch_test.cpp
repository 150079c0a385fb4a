// Batch assembly: what each kind of line is answered, and the pipeline that answers
// many lines on several threads in their order, streaming, in bounded memory.
#include "run/batch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "model/cube.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/cube_file.h"

namespace {

const std::string kSolvedFacelets = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

std::string AfterMoves(const char* moves, std::string (*format)(const CCube&)) {
  CCube cube;
  PlayMoves(cube, ParseMoves(moves).moves);
  return format(cube);
}

std::string Swapped(std::string text, std::size_t a, std::size_t b) {
  std::swap(text[a], text[b]);
  return text;
}

TEST(BatchLine, EachKindOfLine) {
  const std::string solvedFile = AfterMoves("", CubeFileText);
  // The single turns and the solved cube, with their steps and turns as the
  // assembler's own tests know them: face 3 clockwise takes 70 steps and 121 turns,
  // face 4 clockwise 71 and 183, the solved cube 35 and 16.
  const std::string solved = "turns=16 steps=5,5,6,19 solved=yes";
  const std::string faceR = "turns=121 steps=9,11,28,22 solved=yes";
  const struct {
    std::string line;
    std::string answer;
    BatchOutcome outcome;
  } cases[] = {
      {"R", faceR, BatchOutcome::kSolved},
      {"3", faceR, BatchOutcome::kSolved},
      {"  3\r", faceR, BatchOutcome::kSolved},  // blanks and a CR LF line end
      {"4", "turns=183 steps=9,11,28,23 solved=yes", BatchOutcome::kSolved},
      {"R R'", solved, BatchOutcome::kSolved},
      {kSolvedFacelets, solved, BatchOutcome::kSolved},
      {"UUUUUUUUU RRRRRRRRR FFFFFFFFF DDDDDDDDD LLLLLLLLL BBBBBBBBB", solved, BatchOutcome::kSolved},
      {AfterMoves("R", FormatFacelets), faceR, BatchOutcome::kSolved},
      {solvedFile, solved, BatchOutcome::kSolved},
      {AfterMoves("R", CubeFileText), faceR, BatchOutcome::kSolved},
      {solvedFile + " \t", solved, BatchOutcome::kSolved},
      // Unreachable, named by check's rules; nothing is assembled.
      {Swapped(kSolvedFacelets, 7, 19), "unreachable=edge-flip", BatchOutcome::kUnsolved},
      {Swapped(kSolvedFacelets, 0, 9), "unreachable=pieces", BatchOutcome::kUnsolved},
      {"R" + kSolvedFacelets.substr(1), "unreachable=colour-counts", BatchOutcome::kUnsolved},
      {Swapped(solvedFile, 0, 1), "unreachable=colour-counts", BatchOutcome::kUnsolved},
      // 54 plain letters are a facelet string, not 54 moves.
      {std::string(54, 'R'), "unreachable=centres", BatchOutcome::kUnsolved},
      // Not cubes.
      {"", "error: line 7: пустая строка.", BatchOutcome::kError},
      {" \t", "error: line 7: пустая строка.", BatchOutcome::kError},
      {"R X", "error: line 7: Неверный ход «X» в позиции 3.", BatchOutcome::kError},
      {"R'2", "error: line 7: Неверный ход «R'2» в позиции 1.", BatchOutcome::kError},
      // The line's own bytes come back escaped: no control character or byte that is
      // not UTF-8 reaches the terminal.
      {"R \x1b[2J", "error: line 7: Неверный ход «\\x1B[» в позиции 3.", BatchOutcome::kError},
      {"R \xff", "error: line 7: Неверный ход «\\xFF» в позиции 3.", BatchOutcome::kError},
      {"R \xc2\x9b", "error: line 7: Неверный ход «\\xC2\\x9B» в позиции 3.", BatchOutcome::kError},
      {kSolvedFacelets.substr(1) + "X", "error: line 7: Неверный ход «X» в позиции 54.",
       BatchOutcome::kError},
      {"0123", "error: line 7: цифры файла кубика: файл слишком короткий: в нём 4 из 162 цифр.",
       BatchOutcome::kError},
      {solvedFile.substr(0, 161) + "9",
       "error: line 7: цифры файла кубика: недопустимый байт «9» на позиции 162: нужны цифры от 0 до 5.",
       BatchOutcome::kError},
      {solvedFile + "0",
       "error: line 7: цифры файла кубика: файл слишком длинный: после 162 цифр идут лишние данные (позиция "
       "163).",
       BatchOutcome::kError},
  };
  for (const auto& c : cases) {
    const BatchAnswer answer = AnswerBatchLine(c.line, 7);
    EXPECT_EQ(answer.text, c.answer) << c.line;
    EXPECT_EQ(answer.outcome, c.outcome) << c.line;
  }
  // Digits 1..6 only, and not 162 of them, are moves: "32" is faces 3 and 2.
  EXPECT_EQ(AnswerBatchLine("32", 1).text, AnswerBatchLine("3 2", 1).text);
  EXPECT_EQ(AnswerBatchLine("32", 1).outcome, BatchOutcome::kSolved);
  EXPECT_NE(AnswerBatchLine("32", 1).text, AnswerBatchLine("3", 1).text);
}

// Lines of every kind, the same each run: scrambles in both notations and as
// facelet strings and cube files, with unreachable cubes and errors among them.
std::vector<std::string> MixedLines(int count) {
  std::mt19937 random(20261217);
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    MoveList moves;
    for (int k = 0; k < 25; ++k) moves.push_back(Move{static_cast<int>(random() % 6) + 1, random() % 2 == 0});
    CCube cube;
    PlayMoves(cube, moves);
    switch (i % 7) {
      case 0: lines.push_back(FormatMoves(moves)); break;
      case 1: lines.push_back(FormatMovesLetters(moves)); break;
      case 2: lines.push_back(FormatFacelets(cube)); break;
      case 3: lines.push_back(CubeFileText(cube)); break;
      case 4: lines.push_back(Swapped(FormatFacelets(cube), 0, 2)); break;  // two corners' stickers
      case 5: lines.push_back("R " + std::to_string(i) + " Q"); break;
      case 6: lines.push_back(""); break;
    }
  }
  return lines;
}

struct Collected {
  std::vector<std::string> answers;
  int flushes = 0;
  BatchSummary summary;
  long mostInFlight = 0;
};

Collected RunLines(const std::vector<std::string>& lines, int jobs) {
  Collected out;
  std::atomic<long> read{0};
  std::atomic<long> written{0};
  BatchIo io;
  io.next = [&](BatchLine& line) {
    if (read == static_cast<long>(lines.size())) return false;
    line.text = lines[static_cast<std::size_t>(read.load())];
    out.mostInFlight = std::max(out.mostInFlight, ++read - written);
    return true;
  };
  io.write = [&](std::string_view text) {
    out.answers.emplace_back(text);
    ++written;
    return true;
  };
  io.flush = [&] {
    ++out.flushes;
    return true;
  };
  out.summary = RunBatch(io, jobs);
  return out;
}

TEST(Batch, AnswersInTheOrderOfTheLinesWithAnyNumberOfJobs) {
  const std::vector<std::string> lines = MixedLines(1500);
  std::vector<std::string> expected;
  long unsolved = 0;
  long errors = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const BatchAnswer answer = AnswerBatchLine(lines[i], static_cast<long>(i) + 1);
    expected.push_back(answer.text + "\n");
    unsolved += answer.outcome == BatchOutcome::kUnsolved ? 1 : 0;
    errors += answer.outcome == BatchOutcome::kError ? 1 : 0;
  }
  // Each kind is there: the counts below would not tell a batch of errors alone.
  ASSERT_GT(unsolved, 0);
  ASSERT_GT(errors, 0);
  ASSERT_LT(unsolved + errors, static_cast<long>(lines.size()));

  for (const int jobs : {1, 2, 3, 8}) {
    const Collected out = RunLines(lines, jobs);
    EXPECT_EQ(out.answers, expected) << jobs << " jobs";
    EXPECT_EQ(out.summary.lines, static_cast<long>(lines.size()));
    EXPECT_EQ(out.summary.unsolved, unsolved);
    EXPECT_EQ(out.summary.errors, errors);
    EXPECT_FALSE(out.summary.writeFailed);
    EXPECT_GE(out.flushes, 1) << "the last answers are flushed";
    // Read but not yet written: never more than the window, plus the line being
    // handed over and the answer being written.
    EXPECT_LE(out.mostInFlight, std::min(jobs * kBatchWindowPerJob, kBatchWindowMost) + 2) << jobs << " jobs";
  }
}

TEST(Batch, ATooLongLineIsAnErrorInItsPlace) {
  int handed = 0;
  std::vector<std::string> answers;
  BatchIo io;
  io.next = [&](BatchLine& line) {
    line.text = handed == 1 ? "" : "R";
    line.tooLong = handed == 1;
    return handed++ < 3;
  };
  io.write = [&](std::string_view text) {
    answers.emplace_back(text);
    return true;
  };
  io.flush = [] { return true; };
  const BatchSummary summary = RunBatch(io, 2);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1], "error: line 2: строка длиннее 65536 байт.\n");
  EXPECT_EQ(answers[2], answers[0]);
  EXPECT_EQ(summary.errors, 1);
}

TEST(Batch, NoLinesNoAnswers) {
  const Collected out = RunLines({}, 2);
  EXPECT_TRUE(out.answers.empty());
  EXPECT_EQ(out.summary.lines, 0);
}

// The second line is handed over only once the first answer has been written and
// flushed: a batch that waited for the end of its input would never get there, and
// the wait gives up after a generous time rather than hang the test.
TEST(Batch, AnswersBeforeTheInputEnds) {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> answers;
  bool flushed = false;
  int handed = 0;
  bool firstSeenInTime = false;
  BatchIo io;
  io.next = [&](BatchLine& line) {
    if (handed == 2) return false;
    if (handed == 1) {
      std::unique_lock lock(mutex);
      firstSeenInTime =
          changed.wait_for(lock, std::chrono::seconds(30), [&] { return flushed && answers.size() == 1; });
    }
    line.text = handed++ == 0 ? "R" : "4";
    return true;
  };
  io.write = [&](std::string_view text) {
    std::lock_guard lock(mutex);
    answers.emplace_back(text);
    return true;
  };
  io.flush = [&] {
    std::lock_guard lock(mutex);
    flushed = !answers.empty();
    changed.notify_all();
    return true;
  };
  RunBatch(io, 2);
  EXPECT_TRUE(firstSeenInTime);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], "turns=121 steps=9,11,28,22 solved=yes\n");
  EXPECT_EQ(answers[1], "turns=183 steps=9,11,28,23 solved=yes\n");
}

// An output that fails (a closed pipe) ends the batch, even with endless input.
TEST(Batch, AWriteThatFailsStopsTheBatch) {
  for (const int jobs : {1, 4}) {
    long read = 0;
    int written = 0;
    BatchIo io;
    io.next = [&](BatchLine& line) {
      line.text = "R U";
      ++read;
      return true;
    };
    io.write = [&](std::string_view) { return ++written < 5; };
    io.flush = [] { return true; };
    const BatchSummary summary = RunBatch(io, jobs);
    EXPECT_TRUE(summary.writeFailed);
    EXPECT_EQ(written, 5);
    EXPECT_LE(read, 5 + std::min(jobs * kBatchWindowPerJob, kBatchWindowMost) + 2);
  }
}

// Lines as the reader takes them from a descriptor.
std::vector<BatchLine> ReadAll(const std::string& input) {
  std::FILE* file = std::tmpfile();
  EXPECT_NE(file, nullptr);
  EXPECT_EQ(std::fwrite(input.data(), 1, input.size(), file), input.size());
  std::fflush(file);
  std::rewind(file);
  CBatchLineReader reader(fileno(file));
  std::vector<BatchLine> lines;
  BatchLine line;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_EQ(reader.Error(), 0);
  std::fclose(file);
  return lines;
}

TEST(BatchLineReader, SplitsLinesAndRefusesLongOnesWithoutKeepingThem) {
  const std::string longest(kBatchLineLimit, 'R');
  const std::string tooLong(kBatchLineLimit + 1, 'R');
  const std::vector<BatchLine> lines = ReadAll("R U\n\n" + longest + "\n" + tooLong + "\n" +
                                               std::string(5 * kBatchLineLimit, '1') + "\nF\r\nlast");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].text, "R U");
  EXPECT_EQ(lines[1].text, "");
  EXPECT_EQ(lines[2].text, longest);
  EXPECT_FALSE(lines[2].tooLong);
  EXPECT_TRUE(lines[3].tooLong);
  EXPECT_EQ(lines[3].text, "");
  EXPECT_TRUE(lines[4].tooLong);
  EXPECT_EQ(lines[5].text, "F\r");   // the CR goes with the blanks when the line is read
  EXPECT_EQ(lines[6].text, "last");  // a last line without its line end still counts
  EXPECT_TRUE(ReadAll("").empty());
  EXPECT_EQ(ReadAll("\n").size(), 1u);
}

}  // namespace
