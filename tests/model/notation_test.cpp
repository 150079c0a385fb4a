// Both move notations: digits 1..6 and the letters U R F D L B, mixed freely.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/cube.h"
#include "model/move.h"

namespace {

CCube SolvedCube() {
  return CCube();
}

std::string Stickers(const CCube& cube) {
  std::string s;
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) s += static_cast<char>('0' + cube.GetSticker(f, n));
  return s;
}

std::string Played(const char* moves) {
  const ParseResult parsed = ParseMoves(moves);
  EXPECT_TRUE(parsed.ok) << moves;
  CCube cube = SolvedCube();
  PlayMoves(cube, parsed.moves);
  return Stickers(cube);
}

}  // namespace

TEST(MoveNotation, GoodInputs) {
  const struct {
    const char* text;
    MoveList moves;
  } cases[] = {
      {"", {}},
      {" \t\r\n", {}},
      {"  2 6'\t3\n1' ", {{2, true}, {6, false}, {3, true}, {1, false}}},
      {"U R F D L B", {{6, true}, {3, true}, {2, true}, {1, true}, {5, true}, {4, true}}},
      {"R'", {{3, false}}},
      {"R2", {{3, true}, {3, true}}},
      {"R2'", {{3, false}, {3, false}}},
      {"RUR'U'", {{3, true}, {6, true}, {3, false}, {6, false}}},
      {"L2B", {{5, true}, {5, true}, {4, true}}},
      // A digit is always a face, also right after a letter's half turn or a prime.
      {"32", {{3, true}, {2, true}}},
      {"3'2", {{3, false}, {2, true}}},
      {"R22", {{3, true}, {3, true}, {2, true}}},
      {"F2 3' U", {{2, true}, {2, true}, {3, false}, {6, true}}},
      // The typographic apostrophe of copied texts is a prime too.
      {"R\u2019 2\u2019", {{3, false}, {2, false}}},
      {"D2\u2019", {{1, false}, {1, false}}},
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseMoves(c.text);
    EXPECT_TRUE(r.ok) << c.text << ": " << r.badToken;
    EXPECT_EQ(r.moves, c.moves) << c.text;
  }
}

TEST(MoveNotation, BadTokenIsNamedWithItsPosition) {
  const struct {
    const char* text;
    const char* token;
    int position;
  } cases[] = {
      {"2 7 3", "7", 3},
      {"0", "0", 1},
      {"'", "'", 1},
      {"2''", "'", 3},
      {"R2 2'' U", "'", 6},
      {"3`", "`", 2},
      {"1 x", "x", 3},
      {"RUx'U", "x'", 3},  // ends where the next move starts
      {"R M2", "M", 3},    // the 2 would be face 2
      {"r", "r", 1},       // lower case means a wide turn elsewhere
      {"R'2", "R'2", 1},   // a half turn elsewhere, R' and face 2 here: refused
      {"U R\u20192 F", "R\u20192", 3},
      {"D-", "-", 2},
      {"Ход R", "Ход", 1},            // Cyrillic: one position per character
      {"R\u2019 R\u2019 9", "9", 7},  // the typographic prime is one character
      {"\u0412 F", "\u0412", 1},      // Cyrillic В, not B
      {"R \xE2\x80 U", "\xE2\x80", 3},  // a broken character does not swallow the blank
  };
  for (const auto& c : cases) {
    const ParseResult r = ParseMoves(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.badToken, c.token) << c.text;
    EXPECT_EQ(r.badPosition, c.position) << c.text;
    EXPECT_TRUE(r.moves.empty()) << c.text;
  }
  EXPECT_EQ(MessageText(MoveErrorMessage(ParseMoves("2 7 3"))), "Неверный ход «7» в позиции 3.");
}

// Each letter plays its face's digit, R2 two quarter turns, R' undoes R; and the sense
// is the one of the letters, pinned by a cube worked out by hand: after R the front's
// right column is on top, so U's stickers 3, 6, 9 (face 6) show the front's colour 2.
TEST(MoveNotation, LettersPlayTheirFaces) {
  const struct {
    const char* letters;
    const char* digits;
  } pairs[] = {
      // clang-format off
      {"U", "6"}, {"R", "3"}, {"F", "2"}, {"D", "1"}, {"L", "5"}, {"B", "4"},
      {"U'", "6'"}, {"B'", "4'"}, {"R2", "3 3"}, {"F2'", "2' 2'"}, {"RUR'U'", "3 6 3' 6'"},
      // clang-format on
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(ParseMoves(p.letters).moves, ParseMoves(p.digits).moves) << p.letters;
    EXPECT_EQ(Played(p.letters), Played(p.digits)) << p.letters;
  }
  const std::string solved = Played("");
  for (const char* inverse : {"R R'", "U' U", "F2 F2", "D2' D2", "L L L L", "B2 B'  B'"}) {
    EXPECT_EQ(Played(inverse), solved) << inverse;
  }
  EXPECT_EQ(Played("R2"), Played("R2'"));
  EXPECT_NE(Played("R"), Played("R'"));
  const std::string afterR = Played("R");
  EXPECT_EQ(afterR.substr(45, 9), "662662662");  // face 6
}

TEST(MoveNotation, LettersAreFormattedAndReadBack) {
  EXPECT_EQ(FormatMovesLetters({{2, false}, {6, false}, {2, true}}), "F' U' F");
  EXPECT_EQ(FormatMovesLetters({}), "");
  EXPECT_EQ(FormatMoves({{2, true}, {6, false}, {3, true}, {1, false}}), "2 6' 3 1'");
  EXPECT_EQ(MoveLetterText({1, true}), "D");
  EXPECT_EQ(MoveLetterText({4, false}), "B'");
  EXPECT_EQ(FaceLetter(0), '?');
  EXPECT_EQ(FaceLetter(7), '?');
  EXPECT_EQ(LetterFace('u'), 0);
  std::mt19937 gen(20240607);
  for (int round = 0; round < 50; ++round) {
    MoveList moves;
    for (int i = 0; i < 20; ++i) moves.push_back(Move{static_cast<int>(gen() % 6) + 1, gen() % 2 == 0});
    EXPECT_EQ(ParseMoves(FormatMovesLetters(moves)).moves, moves);
    EXPECT_EQ(ParseMoves(FormatMoves(moves)).moves, moves);
    std::string packed = FormatMovesLetters(moves);
    std::erase(packed, ' ');
    EXPECT_EQ(ParseMoves(packed).moves, moves) << packed;
  }
}
