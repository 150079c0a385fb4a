// The texts the core composes for the user: the log's words as written without a
// translator (what the command-line tool prints), through one only where they are
// asked for so; the messages as records, said in Russian or through a translator.
#include "model/user_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "run/cube_file.h"
#include "run/move_log.h"
#include "run/reach_message.h"
#include "run_test_support.h"

namespace {

// A small dictionary of the words the tests below meet; anything else stays as it is.
std::string Translate(const char* context, const char* source) {
  static const std::map<std::pair<std::string, std::string>, std::string> kWords = {
      {{"log", "Шаг %1: "}, "Step %1: "},
      {{"log", "Автомат #%1:"}, "Stage #%1:"},
      {{"log", "Перемешан."}, "Shuffled."},
      {{"run", "Ошибка при открытии.\n%1"}, "Could not open the file.\n%1"},
      {{"cube file", "«%1»: %2"}, "“%1”: %2"},
      {{"cube file", "файл пуст."}, "the file is empty."},
      {{"run", "Этот кубик собрать нельзя: %1"}, "This cube cannot be solved: %1"},
      {{"run", "один из углов повёрнут на месте."}, "one corner is twisted in place."},
  };
  const auto found = kWords.find({context, source});
  return found == kWords.end() ? std::string(source) : found->second;
}

// Installs the dictionary for one test and removes it afterwards.
class Translated : public RunTest {
 protected:
  void SetUp() override {
    SetUserTextTranslator(&Translate);
    RunTest::SetUp();
  }
  void TearDown() override { SetUserTextTranslator(nullptr); }
};

}  // namespace

TEST(FillText, PutsTheArgumentsInTheirPlaces) {
  const struct {
    const char* text;
    const char* first;
    const char* second;
    const char* want;
  } cases[] = {
      {"Шаг %1: ", "3", "", "Шаг 3: "},
      {"%2 before %1", "a", "b", "b before a"},
      {"twice %1 %1", "x", "", "twice x x"},
      {"no third %3", "x", "y", "no third %3"},
      {"100% sure, %1", "yes", "", "100% sure, yes"},
      // An argument is put in as it is, never read for places itself.
      {"a path %1 with %2", "/tmp/%2.zlt", "it", "a path /tmp/%2.zlt with it"},
      {"%1", "", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FillText(c.text, {c.first, c.second}), c.want) << c.text;
}

TEST(UserText, IsTheSourceWithoutATranslator) {
  SetUserTextTranslator(nullptr);
  EXPECT_EQ(UserText("log", "Перемешан."), "Перемешан.");
  EXPECT_EQ(RenderLogRecord(LogRecord::Note(LogNote::kShuffled), LogNotation::kDigits, LogWords::kTranslated),
            "Перемешан.\r\n");
}

TEST_F(Translated, TheLogIsTranslatedOnlyWhereAsked) {
  LogRecord step = LogRecord::Step(2);
  step.moves = {{3, false}, {6, true}};
  step.closed = true;
  EXPECT_EQ(RenderLogRecord(step), "Шаг 2: 3' 6 \r\n");
  EXPECT_EQ(RenderLogRecord(step, LogNotation::kLetters, LogWords::kTranslated), "Step 2: R' U \r\n");
  const std::vector<LogRecord> records = {LogRecord::Header(1), LogRecord::Note(LogNote::kShuffled)};
  EXPECT_EQ(RenderLog(records), "Автомат #1:\r\nПеремешан.\r\n");
  EXPECT_EQ(RenderLog(records, LogNotation::kDigits, LogWords::kTranslated), "Stage #1:\r\nShuffled.\r\n");
  // What the run control keeps, and the command-line tool prints, is never translated.
  ctl.OnShuffle();
  Finish();
  EXPECT_TRUE(ctl.LogText().ends_with("Перемешан.\r\n")) << ctl.LogText();
}

// The run's boxes are records: the window says them through its translator, and the
// log's translator installed for the whole program leaves them in Russian.
TEST_F(Translated, TheBoxesOfTheRunAreRecordsSaidByTheWindow) {
  // A file whose own name reads like words and places: a value is never looked up.
  const std::string path = ::testing::TempDir() + "файл пуст. %2.zlt";
  { std::ofstream(path, std::ios::binary | std::ios::trunc); }
  // The recording window writes what it gets in Russian; this one keeps the record too.
  Message box;
  struct CKeeper : CRecordingWindow {
    Message* kept;
    explicit CKeeper(Message* k) : kept(k) {}
    void ErrorBox(const Message& text) override {
      *kept = text;
      CRecordingWindow::ErrorBox(text);
    }
  } keeper(&box);
  CRunControl opening(keeper, &clock);
  opening.Start();
  EXPECT_FALSE(opening.OnOpen(path));
  ASSERT_EQ(keeper.Errors().size(), 1u);
  EXPECT_EQ(keeper.Errors().front(), "Ошибка при открытии.\n«" + path + "»: файл пуст.");
  EXPECT_EQ(MessageText(box, &Translate), "Could not open the file.\n“" + path + "”: the file is empty.");
  EXPECT_EQ(MessageText(ReachMessage(ReachRule::kCornerTwist), &Translate),
            "This cube cannot be solved: one corner is twisted in place.");
  EXPECT_EQ(MessageText(ReachMessage(ReachRule::kCornerTwist)),
            "Этот кубик собрать нельзя: один из углов повёрнут на месте.");
  std::remove(path.c_str());
}
