// The mastery record: the boxes move as the outcomes say, the text form reads back
// what it writes and keeps the good lines of a damaged one, the weakest case is picked
// by box, then by day, then by the lesson's order, and the cube made for it opens its
// stage with that case.
#include "learn/mastery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "learn/practice.h"
#include "solver/plan.h"

namespace learn {
// The record as its file would have it, for the failures' messages.
void PrintTo(const Mastery& mastery, std::ostream* os) {
  *os << '\n' << MasteryText(mastery);
}
}  // namespace learn

namespace {

using learn::CaseKey;
using learn::CaseRecord;
using learn::Mastery;
using learn::MethodCase;

const learn::LessonFormula& FormulaOf(int stage, const std::string& letters) {
  const std::optional<MethodCase> found = learn::FindMethodCase({stage, letters});
  if (!found) ADD_FAILURE() << "no case " << stage << " " << letters;
  return found ? *found->formula : learn::LessonFormulas().front();
}

// ---- The record ---------------------------------------------------------------------------

struct Attempt {
  bool success;
  int hints;
  double seconds;
  const char* day;
};
struct RecordCase {
  const char* name;
  std::vector<Attempt> attempts;
  CaseRecord expected;
};
void PrintTo(const RecordCase& c, std::ostream* os) {
  *os << c.name;
}

class RecordOutcomes : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordOutcomes, MoveTheBoxAndTheCounts) {
  Mastery mastery;
  const learn::LessonFormula& formula = FormulaOf(1, "R U R'");
  for (const Attempt& a : GetParam().attempts)
    ASSERT_TRUE(learn::RecordAttempt(mastery, 1, formula, a.success, a.hints, a.seconds, a.day));
  EXPECT_EQ(mastery.Of({1, "R U R'"}), GetParam().expected);
  EXPECT_EQ(mastery.cases.size(), 1u) << "no other case is touched";
}

const Attempt kClean{true, 0, 20.0, "2026-12-01"};

INSTANTIATE_TEST_SUITE_P(
    Mastery, RecordOutcomes,
    testing::Values(
        RecordCase{"success_without_hint", {{true, 0, 14.5, "2026-12-18"}}, {1, 1, 14.5, "2026-12-18", 2}},
        RecordCase{"success_with_hint", {{true, 2, 9.0, "2026-12-18"}},
                   {1, 0, std::nullopt, "2026-12-18", 1}},
        RecordCase{"failure", {{false, 0, 30.0, "2026-12-18"}}, {1, 0, std::nullopt, "2026-12-18", 1}},
        RecordCase{"up_to_the_last_box_and_no_further",
                   {kClean, kClean, kClean, kClean, kClean, {true, 0, 18.0, "2026-12-02"}},
                   {6, 6, 18.0, "2026-12-02", 5}},
        // The hinted success is faster but is no best time, and it sends the case back.
        RecordCase{"a_hint_sends_it_back",
                   {kClean, kClean, {true, 1, 5.0, "2026-12-03"}},
                   {3, 2, 20.0, "2026-12-03", 1}},
        RecordCase{"a_failure_sends_it_back", {kClean, kClean, kClean, {false, 0, 5.0, "2026-12-04"}},
                   {4, 3, 20.0, "2026-12-04", 1}},
        RecordCase{"climbs_again_after_a_failure",
                   {kClean, {false, 0, 1.0, "2026-12-02"}, {true, 0, 25.0, "2026-12-03"}},
                   {3, 2, 20.0, "2026-12-03", 2}},
        // A clock set back does not make the case look older than it is.
        RecordCase{"the_latest_day_stays",
                   {{true, 0, 20.0, "2026-12-10"}, {true, 0, 12.0, "2026-11-30"}},
                   {2, 2, 12.0, "2026-12-10", 3}}),
    [](const testing::TestParamInfo<RecordCase>& info) { return std::string(info.param.name); });

TEST(Mastery, TheKeyIsTheLettersNotTheTablesEntry) {
  Mastery mastery;
  // Another copy of the formula, as a reordered table would give.
  const learn::LessonFormula copy{"R U R'", "правая тройка"};
  ASSERT_TRUE(learn::RecordAttempt(mastery, 1, copy, true, 0, 10.0, "2026-12-18"));
  ASSERT_TRUE(learn::RecordAttempt(mastery, 1, FormulaOf(1, "R U R'"), true, 0, 10.0, "2026-12-18"));
  EXPECT_EQ(mastery.Of({1, "R U R'"}).box, 3);
  EXPECT_EQ(mastery.Of({1, "R U R'"}).attempts, 2);
}

TEST(Mastery, RefusesWhatIsNoAttemptAndRecordsNothing) {
  const learn::LessonFormula& tripleRight = FormulaOf(1, "R U R'");
  const learn::LessonFormula unknown{"R R R", "нет такой"};
  struct Bad {
    int stage;
    const learn::LessonFormula* formula;
    int hints;
    double seconds;
    const char* day;
  };
  const Bad bad[] = {
      {0, &tripleRight, 0, 10.0, "2026-12-18"},  // a formula of another stage
      {7, &tripleRight, 0, 10.0, "2026-12-18"},
      {-1, &tripleRight, 0, 10.0, "2026-12-18"},
      {1, &unknown, 0, 10.0, "2026-12-18"},
      {1, &tripleRight, -1, 10.0, "2026-12-18"},
      {1, &tripleRight, 0, -0.5, "2026-12-18"},
      {1, &tripleRight, 0, std::numeric_limits<double>::quiet_NaN(), "2026-12-18"},
      {1, &tripleRight, 0, std::numeric_limits<double>::infinity(), "2026-12-18"},
      {1, &tripleRight, 0, 10.0, ""},
      {1, &tripleRight, 0, 10.0, "2026-12-1"},
      {1, &tripleRight, 0, 10.0, "2026-13-01"},
      {1, &tripleRight, 0, 10.0, "2026-02-29"},
      {1, &tripleRight, 0, 10.0, "18.12.2026"},
  };
  for (const Bad& b : bad) {
    Mastery mastery;
    EXPECT_FALSE(learn::RecordAttempt(mastery, b.stage, *b.formula, true, b.hints, b.seconds, b.day))
        << b.stage << " " << b.formula->letters << " " << b.seconds << " " << b.day;
    EXPECT_TRUE(mastery.cases.empty());
  }
  Mastery leap;
  EXPECT_TRUE(learn::RecordAttempt(leap, 1, tripleRight, true, 0, 0.0, "2024-02-29"));
}

// ---- The cases of the method --------------------------------------------------------------

// Every formula step of the lessons of many cubes is a case of the method, and the
// first step of every stage is one that opens it.
TEST(Mastery, TheMethodsCasesAreWhatTheLessonsPlay) {
  const std::vector<MethodCase>& cases = learn::MethodCases();
  std::set<CaseKey> keys;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_TRUE(keys.insert(learn::KeyOf(cases[i])).second)
        << "each case once: " << cases[i].formula->letters;
    if (i > 0) {
      EXPECT_LE(cases[i - 1].stage, cases[i].stage) << "in the lesson's order";
    }
  }
  std::set<CaseKey> played;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const std::optional<CCube> cube = learn::MakeCase(0, seed);
    ASSERT_TRUE(cube);
    const learn::Lesson lesson = learn::MakeLesson(PlanSolution(*cube));
    for (const learn::LessonStage& stage : lesson.stages) {
      for (int i = stage.firstStep; i < stage.firstStep + stage.steps; ++i) {
        const learn::LessonStep& step = lesson.steps[static_cast<std::size_t>(i)];
        if (step.formula == nullptr) continue;
        const CaseKey key{step.stage, step.formula->letters};
        const std::optional<MethodCase> found = learn::FindMethodCase(key);
        ASSERT_TRUE(found) << step.stage << " " << step.formula->letters;
        if (i == stage.firstStep) {
          EXPECT_TRUE(found->opens) << step.stage << " " << step.formula->letters;
        }
        played.insert(key);
      }
    }
  }
  EXPECT_EQ(played, keys) << "sixty cubes meet every case";
}

// ---- The text form ------------------------------------------------------------------------

Mastery Sample() {
  Mastery mastery;
  mastery.cases[{1, "R U R'"}] = {7, 4, 12.5, "2026-12-18", 3};
  mastery.cases[{0, "F2"}] = {2, 0, std::nullopt, "2026-11-30", 1};
  // A time that decimal digits write only in full.
  mastery.cases[{6, "F' R F R' F' R F R'"}] = {1, 1, 0.1 + 0.2, "2024-02-29", 2};
  return mastery;
}

TEST(MasteryText, ReadsBackWhatItWrites) {
  for (const Mastery& mastery : {Mastery{}, Sample()}) {
    const std::string text = learn::MasteryText(mastery);
    const learn::MasteryRead read = learn::ParseMastery(text);
    EXPECT_TRUE(read.whole) << text;
    EXPECT_EQ(read.mastery, mastery) << text;
    EXPECT_TRUE(learn::ParseMastery(text.substr(0, text.size() - 1)).whole) << "without the final line break";
  }
}

TEST(MasteryText, TheFormAsWritten) {
  Mastery mastery;
  mastery.cases[{1, "R U R'"}] = {7, 4, 12.5, "2026-12-18", 3};
  mastery.cases[{0, "F2"}] = {2, 0, std::nullopt, "2026-11-30", 1};
  EXPECT_EQ(learn::MasteryText(mastery),
            "mirvalda mastery 1\n"
            "0 1 2 0 - 2026-11-30 F2\n"
            "1 3 7 4 12.5 2026-12-18 R U R'\n"
            "end\n");
}

// A damaged line between two good ones: it alone is dropped.
TEST(MasteryText, ADamagedLineCostsOnlyItself) {
  const std::string first = "0 1 2 0 - 2026-11-30 F2";
  const std::string last = "1 3 7 4 12.5 2026-12-18 R U R'";
  const char* const damaged[] = {
      "",
      "0 6 9 9 10 2026-12-01 F' U' F",           // box past the last
      "0 0 9 9 10 2026-12-01 F' U' F",           // box before the first
      "0 2 1 2 10 2026-12-01 F' U' F",           // more successes than attempts
      "0 4 5 2 10 2026-12-01 F' U' F",           // a box no successes reached
      "0 1 3 0 10 2026-12-01 F' U' F",           // a best time without a success
      "0 2 3 1 - 2026-12-01 F' U' F",            // a success without a time
      "0 1 0 0 - 2026-12-01 F' U' F",            // never tried
      "0 2 3 1 -4 2026-12-01 F' U' F",
      "0 2 3 1 inf 2026-12-01 F' U' F",
      "0 2 3 1 nan 2026-12-01 F' U' F",
      "0 2 3 1 1e300 2026-12-01 F' U' F",
      "0 2 3 1 4,5 2026-12-01 F' U' F",
      "0 2 3 1 4.5 2026-12-32 F' U' F",
      "0 2 3 1 4.5 - F' U' F",
      "0 2 -3 1 4.5 2026-12-01 F' U' F",
      "0 2 99999999999 1 4.5 2026-12-01 F' U' F",
      "7 2 3 1 4.5 2026-12-01 F' U' F",
      "2 2 3 1 4.5 2026-12-01 F' U' F",           // no case of that stage
      "0 2 3 1 4.5 2026-12-01 R R R",
      "0 2 3 1 4.5 2026-12-01 F' U' F ",
      "0 2 3 1 4.5 2026-12-01 F' U' F\r",
      "0 2 3 1 4.5  2026-12-01 F' U' F",
      "0 2 3 1 4.5 2026-12-01 F\xE2\x80\x99 U' F",  // a typographic apostrophe
      "0 2 3 1 4.5 2026-12-01 \xff\xfe",
      "0 2 3 1 4.5 2026-12-01",
      "1 2 3 1 4.5 2026-12-01 R U R'",              // the same case again: the first line stays
      "end",                                        // the good line after it is past the end
  };
  Mastery good;
  good.cases[{0, "F2"}] = {2, 0, std::nullopt, "2026-11-30", 1};
  good.cases[{1, "R U R'"}] = {7, 4, 12.5, "2026-12-18", 3};
  for (const char* line : damaged) {
    const std::string text = "mirvalda mastery 1\n" + first + '\n' + line + '\n' + last + "\nend\n";
    const learn::MasteryRead read = learn::ParseMastery(text);
    EXPECT_FALSE(read.whole) << line;
    Mastery expected = good;
    if (std::string(line) == "end") expected.cases.erase({1, "R U R'"});
    if (std::string(line).starts_with("1 2 3 1"))
      expected.cases[{1, "R U R'"}] = {3, 1, 4.5, "2026-12-01", 2};
    EXPECT_EQ(read.mastery, expected) << line;
  }
  // The same line undamaged is read.
  const learn::MasteryRead fine = learn::ParseMastery(
      "mirvalda mastery 1\n" + first + "\n0 2 3 1 4.5 2026-12-01 F' U' F\n" + last + "\nend\n");
  EXPECT_TRUE(fine.whole);
  EXPECT_EQ(fine.mastery.Of({0, "F' U' F"}), (CaseRecord{3, 1, 4.5, "2026-12-01", 2}));
}

TEST(MasteryText, WithoutItsFirstLineOrPastTheLimitItGivesNothing) {
  const std::string body = "0 1 2 0 - 2026-11-30 F2\nend\n";
  const std::string texts[] = {
      "",
      "\n",
      body,
      "mirvalda mastery 2\n" + body,  // a newer form
      "mirvalda guide 1\n" + body,
      "\xEF\xBB\xBFmirvalda mastery 1\n" + body,
      "mirvalda mastery 1\r\n" + body,
      "mirvalda mastery 1\n" + body + std::string(learn::kMasteryReadLimit, '\n'),
  };
  for (const std::string& text : texts) {
    const learn::MasteryRead read = learn::ParseMastery(text);
    EXPECT_FALSE(read.whole) << text.substr(0, 40);
    EXPECT_TRUE(read.mastery.cases.empty()) << text.substr(0, 40);
  }
  // Cut short: the lines before the cut stay.
  const learn::MasteryRead cut =
      learn::ParseMastery("mirvalda mastery 1\n" + body.substr(0, body.size() - 4));
  EXPECT_FALSE(cut.whole);
  EXPECT_EQ(cut.mastery.Of({0, "F2"}).attempts, 2);
}

// ---- The weakest case ---------------------------------------------------------------------

struct Entry {
  int stage;
  const char* letters;
  int box;
  const char* day;
};
struct WeakestCase {
  const char* name;
  bool allPractised;  // every case first in box 3, practised on 2026-12-10
  std::vector<Entry> entries;
  int stage;  // -1: any
  CaseKey expected;
};
void PrintTo(const WeakestCase& c, std::ostream* os) {
  *os << c.name;
}

class Weakest : public testing::TestWithParam<WeakestCase> {};

TEST_P(Weakest, IsTheLowestBoxThenTheOldestThenTheFirst) {
  Mastery mastery;
  if (GetParam().allPractised)
    for (const MethodCase& c : learn::MethodCases())
      mastery.cases[learn::KeyOf(c)] = {4, 3, 10.0, "2026-12-10", 3};
  for (const Entry& e : GetParam().entries) {
    const int clean = e.box - 1;
    const std::optional<double> best = clean > 0 ? std::optional<double>(9.0) : std::nullopt;
    mastery.cases[{e.stage, e.letters}] = {clean + 1, clean, best, e.day, e.box};
  }
  const std::optional<MethodCase> weakest = learn::WeakestCase(mastery, GetParam().stage);
  ASSERT_TRUE(weakest);
  EXPECT_EQ(learn::KeyOf(*weakest), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Mastery, Weakest,
    testing::Values(
        WeakestCase{"nothing_practised_the_lessons_first", false, {}, -1, {0, "F2"}},
        WeakestCase{"never_practised_before_a_practised_one", false, {{0, "F2", 1, "2020-01-01"}}, -1,
                    {0, "U' R' F R"}},
        WeakestCase{"the_stage_asked_for", false, {}, 4, {4, "U R' U2 R U R' U R"}},
        WeakestCase{"the_lowest_box", true, {{5, "R' F' L' F R F' L F", 2, "2026-12-17"}}, -1,
                    {5, "R' F' L' F R F' L F"}},
        WeakestCase{"the_lowest_box_before_the_oldest", true,
                    {{0, "F2", 2, "2026-12-17"}, {2, "U R U' R' U' F' U F", 1, "2026-12-18"}}, -1,
                    {2, "U R U' R' U' F' U F"}},
        WeakestCase{"the_oldest_in_the_box", true,
                    {{1, "R U R'", 1, "2026-12-05"}, {6, "R F' R' F R F' R' F", 1, "2026-12-01"}}, -1,
                    {6, "R F' R' F R F' R' F"}},
        WeakestCase{"a_tie_goes_to_the_lesson", true,
                    {{6, "R F' R' F R F' R' F", 1, "2026-12-01"}, {3, "F R U R' U' F'", 1, "2026-12-01"}}, -1,
                    {3, "F R U R' U' F'"}},
        WeakestCase{"within_the_stage_asked_for", true,
                    {{0, "F2", 1, "2026-12-01"}, {1, "R U' R'", 2, "2026-12-09"}}, 1, {1, "R U' R'"}}),
    [](const testing::TestParamInfo<WeakestCase>& info) { return std::string(info.param.name); });

TEST(Mastery, NoCubeIsMadeForACaseThatCannotOpenItsStage) {
  const MethodCase second{3, &FormulaOf(3, "F R U R' U' F'"), false};
  EXPECT_FALSE(learn::MakeCaseOf(second, 1));
}

// For every case, the cube made for it: the earlier stages done, and the lesson of its
// plan beginning with that case. The same seed, the same cube. With the method's
// table as it is, every case opens its stage in some cube, so every case can be
// picked.
TEST(Mastery, TheCubeForACaseOpensItsStageWithIt) {
  for (const MethodCase& c : learn::MethodCases()) {
    EXPECT_TRUE(c.opens) << c.stage << " " << c.formula->letters;
    for (const std::uint64_t seed : {1u, 1000u}) {
      const std::optional<CCube> cube = learn::MakeCaseOf(c, seed);
      ASSERT_TRUE(cube) << c.stage << " " << c.formula->letters << " seed " << seed;
      EXPECT_EQ(learn::FirstOpenStage(*cube), c.stage);
      const learn::Lesson lesson = learn::MakeLesson(PlanSolution(*cube));
      ASSERT_FALSE(lesson.steps.empty());
      EXPECT_EQ(lesson.steps.front().stage, c.stage);
      ASSERT_NE(lesson.steps.front().formula, nullptr);
      EXPECT_STREQ(lesson.steps.front().formula->letters, c.formula->letters) << "seed " << seed;
      EXPECT_EQ(learn::MakeCaseOf(c, seed), cube);
    }
  }
}

// ---- The table's rows ---------------------------------------------------------------------

std::string English(const char* context, const char* text) {
  return std::string(context) + ":" + text;
}

TEST(Mastery, TheRowsAreEveryCaseInTheLessonsOrder) {
  const Mastery mastery = Sample();
  const std::vector<learn::MasteryRow> rows = learn::MasteryRows(mastery, English);
  const std::vector<MethodCase>& cases = learn::MethodCases();
  ASSERT_EQ(rows.size(), cases.size());
  int practised = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].stage, cases[i].stage);
    EXPECT_EQ(rows[i].letters, cases[i].formula->letters);
    EXPECT_EQ(rows[i].name, std::string("LessonFormula:") + cases[i].formula->name);
    EXPECT_EQ(rows[i].opens, cases[i].opens);
    EXPECT_EQ(rows[i].record, mastery.Of(learn::KeyOf(cases[i])));
    practised += rows[i].record.attempts > 0 ? 1 : 0;
  }
  EXPECT_EQ(practised, 3);
  EXPECT_EQ(rows[0].letters, "F2");
  EXPECT_EQ(rows[0].record.attempts, 2);
  // Never practised: the first box, no day.
  EXPECT_EQ(rows[1].record, CaseRecord{}) << rows[1].letters;
  EXPECT_EQ(rows[1].record.box, 1);
}

}  // namespace
