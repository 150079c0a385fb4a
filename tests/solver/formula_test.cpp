// The formula library against the shapes the sequences were designed from, the
// equalities and empty entries, and the three small helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/detectors.h"
#include "solver/formulas.h"
#include "tests/solver/test_cubes.h"

namespace {

using testcubes::Moves;

// The side faces 2 to 5 form a ring, so 5 wraps round to 2. Faces 1 and 6 lie outside it and must
// not be passed in.
int Next(int side) {
  return side == 5 ? 2 : side + 1;
}
// The inverse of Next on the same ring: Prev(2) is 5 and Prev(Next(s)) is s for s from 2 to 5.
int Prev(int side) {
  return side == 2 ? 5 : side - 1;
}

// Replaces each of the letters in a shape by the face at the same index; digits and ' stay.
std::string Fill(std::string_view shape, std::string_view letters, const std::vector<int>& faces) {
  std::string out;
  for (const char c : shape) {
    // The letter's position in `letters` is also its index in `faces`, so `faces` needs at least
    // as many entries as there are letters.
    const std::size_t i = letters.find(c);
    // Adding to '0' gives one digit, which is enough for faces 1 to 6. With side 5, "6' N' S N"
    // becomes "6' 2' 5 2".
    out += i == std::string_view::npos ? c : static_cast<char>('0' + faces[i]);
  }
  return out;
}

// S is the side face, N next(S), P prev(S).
std::string Shape(std::string_view shape, int side) {
  return Fill(shape, "SNP", {side, Next(side), Prev(side)});
}

// Commutators of stage 5 over the three side faces A, B, C.
std::string Commutator(std::string_view shape, int a, int b, int c) {
  return Fill(shape, "ABC", {a, b, c});
}

// Nine turns using only face 6 and the given side. The stage 4 rows are one such block or three in
// a row.
std::string Block(int side) {
  return Shape("6 S' 6 6 S 6 S' 6 S", side);
}

// `moves` is kept as text in the notation of FormatMoves, so a mismatch prints as readable turns.
struct Row {
  int stage;
  int code;
  std::string moves;
};

// Every (stage, code) that has a sequence, built from the shape column of its group.
std::vector<Row> ExpectedRows() {
  std::vector<Row> rows;
  // Gives four consecutive codes one shape on four sides. The order of `sides` decides which code
  // gets which face and differs between groups: stage 0 code 11 is 9 + 2, so it takes sides[2] = 5
  // and reads "5' 6' 5".
  const auto add4 = [&rows](int stage, int firstCode, std::string_view shape, const int(&sides)[4]) {
    for (int i = 0; i < 4; ++i) rows.push_back({stage, firstCode + i, Shape(shape, sides[i])});
  };
  add4(0, 1, "S S", {2, 3, 5, 4});
  add4(0, 5, "6' N' S N", {2, 3, 5, 4});
  add4(0, 9, "S' 6' S", {2, 3, 5, 4});
  add4(0, 13, "S 6' S'", {2, 3, 5, 4});
  add4(0, 17, "S S 6' S S", {2, 3, 5, 4});
  add4(0, 21, "S S 6' S S", {2, 3, 5, 4});
  rows.push_back({0, 25, "6"});

  add4(1, 1, "S' 6' S", {2, 5, 3, 4});
  add4(1, 5, "S 6 S'", {3, 2, 4, 5});
  add4(1, 9, "S 6' S' 6 6 S 6 S'", {3, 2, 4, 5});
  add4(1, 13, "S' 6' S", {2, 5, 3, 4});
  add4(1, 17, "S' 6' S", {2, 5, 3, 4});
  add4(1, 21, "S 6' S'", {2, 3, 4, 5});
  rows.push_back({1, 25, "6"});

  add4(2, 1, "6' P' 6 P 6 S 6' S'", {2, 3, 4, 5});
  add4(2, 5, "6 N 6' N' 6' S' 6 S", {2, 5, 4, 3});
  add4(2, 9, "6 N 6' N' 6' S' 6 S", {2, 5, 4, 3});
  rows.push_back({2, 13, "6"});

  add4(3, 1, "S 6 N 6' N' S'", {2, 5, 3, 4});
  rows.push_back({3, 5, Shape("S N 6 N' 6' S'", 2)});
  rows.push_back({3, 6, Shape("S N 6 N' 6' S'", 3)});
  // Two different shapes joined, on sides 2 and 3: "2 6 3 6' 3' 2'" and then "3 4 6 4' 6' 3'", 12
  // turns in all. The space keeps the last turn of one apart from the first of the other.
  rows.push_back({3, 7, Shape("S 6 N 6' N' S'", 2) + " " + Shape("S N 6 N' 6' S'", 3)});

  rows.push_back({4, 1, Block(5)});
  rows.push_back({4, 2, Block(4)});
  // Codes 3 and 5 play three blocks, the outer two on the same side, hence 27 turns instead of 9.
  rows.push_back({4, 3, Block(3) + " " + Block(4) + " " + Block(3)});
  rows.push_back({4, 4, Block(2)});
  rows.push_back({4, 5, Block(4) + " " + Block(5) + " " + Block(4)});
  rows.push_back({4, 6, Block(3)});

  // The order of the arguments matters: A = 2, B = 5, C = 3 gives "2' 5' 2 3' 2' 5 2 3".
  rows.push_back({5, 1, Commutator("A' B' A C' A' B A C", 2, 5, 3)});
  rows.push_back({5, 2, Commutator("A' B' C' B A B' C B", 3, 2, 5)});
  rows.push_back({5, 3, Commutator("A' B' C' B A B' C B", 2, 5, 4)});
  rows.push_back({5, 4, Commutator("A' B' A C' A' B A C", 4, 3, 5)});
  rows.push_back({5, 5, Commutator("A' B' C' B A B' C B", 5, 4, 3)});

  rows.push_back({6, 1, "2' 3 2 3' 2' 3 2 3'"});
  rows.push_back({6, 2, "3 2' 3' 2 3 2' 3' 2"});
  rows.push_back({6, 3, "6'"});
  return rows;
}

TEST(FormulaTest, EveryCodeYieldsItsShapeAndNothingElseHasASequence) {
  const std::vector<Row> rows = ExpectedRows();
  // Both loops run past the codes in use, stages 0 to 6 and codes 1 to 25, so out-of-range
  // arguments are also required to give an empty list.
  for (int stage = -1; stage <= 8; ++stage) {
    for (int code = 0; code <= 26; ++code) {
      std::string expected;
      for (const Row& r : rows) {
        // With no matching row `expected` stays empty, which is how a pair without a sequence is
        // checked.
        if (r.stage == stage && r.code == code) expected = r.moves;
      }
      EXPECT_EQ(FormatMoves(Formula(stage, code)), expected) << "stage " << stage << " code " << code;
    }
  }
}

TEST(FormulaTest, LengthsMatchTheCountColumnAndNoFormulaTurnsFace1) {
  // Count per code 1..25 for stages 0 and 1, 1..13 for stage 2, and so on.
  const std::vector<std::vector<int>> counts = {
      {2, 2, 2, 2, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 1},
      {3, 3, 3, 3, 3, 3, 3, 3, 8, 8, 8, 8, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1},
      {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1},
      {6, 6, 6, 6, 6, 6, 12},
      {9, 9, 27, 9, 27, 9},
      {8, 8, 8, 8, 8},
      {8, 8, 1},
  };
  for (int stage = 0; stage < 7; ++stage) {
    for (int code = 1; code <= static_cast<int>(counts[stage].size()); ++code) {
      const MoveList moves = Formula(stage, code);
      // Codes start at 1 and the vector at 0, hence code - 1.
      EXPECT_EQ(static_cast<int>(moves.size()), counts[stage][code - 1])
          << "stage " << stage << " code " << code;
      for (const Move& m : moves) EXPECT_NE(m.face, 1) << "stage " << stage << " code " << code;
    }
  }
}

TEST(FormulaTest, EqualCodesAndEmptyEntries) {
  struct Same {
    int stage, code, asCode;
  };
  const Same same[] = {
      {0, 21, 17}, {0, 22, 18}, {0, 23, 19}, {0, 24, 20}, {1, 13, 1}, {1, 14, 2}, {1, 15, 3}, {1, 16, 4},
      {1, 17, 1},  {1, 18, 2},  {1, 19, 3},  {1, 20, 4},  {2, 9, 5},  {2, 10, 6}, {2, 11, 7}, {2, 12, 8},
  };
  for (const Same& s : same) {
    EXPECT_EQ(Formula(s.stage, s.code), Formula(s.stage, s.asCode))
        << "stage " << s.stage << " code " << s.code;
    // Two empty lists would also compare equal, so the equality above proves something only
    // together with this check.
    EXPECT_FALSE(Formula(s.stage, s.code).empty());
  }

  struct Single {
    int stage, code;
    const char* moves;
  };
  // The empty entries ask for the code just past the last one of their stage, such as 14 in stage
  // 2, where 13 is the last.
  const Single singles[] = {
      {0, 25, "6"}, {1, 25, "6"}, {2, 13, "6"}, {6, 3, "6'"}, {2, 14, ""},
      {6, 4, ""},   {3, 8, ""},   {4, 7, ""},   {5, 6, ""},
  };
  for (const Single& s : singles) {
    EXPECT_EQ(Formula(s.stage, s.code), Moves(s.moves)) << "stage " << s.stage << " code " << s.code;
  }
  for (int code = 1; code <= 25; ++code) EXPECT_TRUE(Formula(7, code).empty()) << "code " << code;
}

TEST(FormulaTest, EachCallBuildsAnIndependentList) {
  MoveList first = Formula(4, 3);
  const MoveList second = Formula(4, 3);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.size(), 27u);
  // Changes one list after both were built: if they shared storage, `second` or the fresh call
  // below would show the extra turn.
  AddMove(first, 1, true);
  EXPECT_EQ(first.size(), 28u);
  EXPECT_EQ(second.size(), 27u);
  EXPECT_EQ(Formula(4, 3), second);
}

// Code 2 is code 1 read backwards with each turn reversed, so playing both restores any starting
// cube, solved or scrambled.
TEST(FormulaTest, Stage6Code2UndoesCode1) {
  const char* const starts[] = {"", "2 6' 3", "1 2 3 4 5 6 1' 4' 6'", "3 3 5 2' 6 4 1 1 2"};
  for (const char* start : starts) {
    CCube cube = testcubes::After(start);
    const CCube before = cube;
    PlayMoves(cube, Formula(6, 1));
    // Without this check two formulas that did nothing would pass as well.
    EXPECT_FALSE(cube == before) << start;
    PlayMoves(cube, Formula(6, 2));
    EXPECT_TRUE(cube == before) << start;
  }
}

// The direction flag true prints as a plain digit, false with a trailing '.
TEST(FormulaTest, AddMoveAppendsAtTheBack) {
  MoveList list = Moves("2");
  AddMove(list, 6, false);
  AddMove(list, 3, true);
  EXPECT_EQ(FormatMoves(list), "2 6' 3");
}

TEST(HasCaseTest, Rows) {
  struct Row {
    int code;
    CaseList cases;
    bool expected;
  };
  // Covers an empty list, a code at the end, and one in the middle of an unsorted list, so the
  // lookup may not rely on order.
  const Row rows[] = {
      {1, {}, false},         {25, {}, false},      {13, {9, 13}, true},   {25, {1, 2, 3}, false},
      {9, {13, 9, 10}, true}, {3, {1, 2, 3}, true}, {0, {1, 2, 3}, false},
  };
  for (const Row& r : rows) {
    const CaseList copy = r.cases;
    EXPECT_EQ(HasCase(r.code, r.cases), r.expected) << "code " << r.code;
    // The list must come back with the same entries in the same order.
    EXPECT_EQ(r.cases, copy);
  }
}

TEST(SameColorsTest, Rows) {
  struct Row {
    int a, b, c, d, e, f;
    bool expected;
  };
  // The first six rows are all the orders of 2, 3, 6. The repeated colours show that counts
  // matter: 2 2 3 and 2 3 3 hold the same colours but differ, and 6 6 6 fails although 6 occurs in
  // 2 3 6.
  const Row rows[] = {
      {2, 3, 6, 2, 3, 6, true},  {3, 6, 2, 2, 3, 6, true},  {6, 3, 2, 2, 3, 6, true},
      {3, 2, 6, 2, 3, 6, true},  {2, 6, 3, 2, 3, 6, true},  {6, 2, 3, 2, 3, 6, true},
      {2, 3, 4, 2, 3, 6, false}, {2, 2, 3, 2, 3, 3, false}, {3, 3, 2, 2, 3, 3, true},
      {6, 6, 6, 2, 3, 6, false}, {2, 3, 6, 3, 4, 6, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SameColors(r.a, r.b, r.c, r.d, r.e, r.f), r.expected)
        << r.a << r.b << r.c << " vs " << r.d << r.e << r.f;
  }
}

}  // namespace
