// Facelet strings: the 54 letters U R F D L B of a cube, face by face.
#include "model/facelets.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/cube.h"
#include "model/move.h"

namespace {

CCube SolvedCube() {
  return CCube();
}

CCube AfterMoves(const char* moves) {
  const ParseResult parsed = ParseMoves(moves);
  EXPECT_TRUE(parsed.ok) << moves;
  CCube cube = SolvedCube();
  PlayMoves(cube, parsed.moves);
  return cube;
}

::testing::AssertionResult SameStickers(const CCube& a, const CCube& b) {
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) {
      if (a.GetSticker(f, n) != b.GetSticker(f, n))
        return ::testing::AssertionFailure() << "sticker " << f << "." << n;
    }
  return ::testing::AssertionSuccess();
}

// Every side of every cubie, hidden ones too, except the face centres' hidden sides:
// a string cannot tell how far a centre has spun.
::testing::AssertionResult SameCubies(const CCube& a, const CCube& b) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const int middles = (x == 1) + (y == 1) + (z == 1);
        if (middles == 2) continue;
        for (int s = 0; s < 6; ++s) {
          if (a.GetCubieColor(x, y, z, s) != b.GetCubieColor(x, y, z, s))
            return ::testing::AssertionFailure() << "cubie " << x << y << z << " side " << s;
        }
      }
  return ::testing::AssertionSuccess();
}

const std::string kSolved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

}  // namespace

// Worked out on the net, not by running the code:
// - U turns the top rows F -> L -> B -> R -> F (clockwise seen from above), so R's top
//   row shows B, F's shows R, L's shows F and B's shows L.
// - F carries U7 U8 U9 to R1 R4 R7, R's left column to D3 D2 D1, D's first row to
//   L3 L6 L9 and L's right column to U9 U8 U7: U's last row turns L, R's left column
//   U, D's first row R, L's right column D.
// - D' (clockwise seen from above) turns the bottom rows F -> L -> B -> R -> F: F's
//   bottom row shows R, R's B, B's L, L's F.
// - F then D: the model's own worked example (F = face 2, D = face 1, its table read
//   with 1 D, 2 F, 3 R, 4 B, 5 L, 6 U).
// - Half turns of all six faces give the checkerboard: each face alternates its own
//   letter with the opposite face's, corners and centre its own.
TEST(Facelets, HandCheckedCubes) {
  const struct {
    const char* moves;
    std::string facelets;
  } cases[] = {
      {"", kSolved},
      {"R", "UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB"},
      {"U", "UUUUUUUUUBBBRRRRRRRRRFFFFFFDDDDDDDDDFFFLLLLLLLLLBBBBBB"},
      {"F", "UUUUUULLLURRURRURRFFFFFFFFFRRRDDDDDDLLDLLDLLDBBBBBBBBB"},
      {"D'", "UUUUUUUUURRRRRRBBBFFFFFFRRRDDDDDDDDDLLLLLLFFFBBBBBBLLL"},
      {"F D", "UUUUUULLLURRURRFFFFFFFFFLLDDDRDDRDDRLLDLLDBBBBBBBBBURR"},
      {"R2 L2 U2 D2 F2 B2", "UDUDUDUDURLRLRLRLRFBFBFBFBFDUDUDUDUDLRLRLRLRLBFBFBFBFB"},
  };
  for (const auto& c : cases) {
    const CCube played = AfterMoves(c.moves);
    EXPECT_EQ(FormatFacelets(played), c.facelets) << c.moves;
    CCube read = SolvedCube();
    const FaceletsParse parsed = ParseFacelets(c.facelets, read);
    ASSERT_EQ(parsed.error, FaceletsParse::Error::kNone) << c.moves;
    EXPECT_TRUE(SameStickers(read, played)) << c.moves;
    EXPECT_TRUE(SameCubies(read, played)) << c.moves;
    for (const int count : parsed.counts) EXPECT_EQ(count, 9) << c.moves;
  }
}

TEST(Facelets, RoundTrips) {
  std::mt19937 gen(8675309);
  for (int round = 0; round < 200; ++round) {
    CCube played = SolvedCube();
    for (int i = 0; i < 30; ++i) played.TurnFace(static_cast<int>(gen() % 6) + 1, gen() % 2 == 0);
    const std::string text = FormatFacelets(played);
    CCube read = SolvedCube();
    read.TurnFace(static_cast<int>(round % 6) + 1, true);  // whatever it held is replaced
    ASSERT_EQ(ParseFacelets(text, read).error, FaceletsParse::Error::kNone) << text;
    EXPECT_TRUE(SameStickers(read, played)) << text;
    EXPECT_TRUE(SameCubies(read, played)) << text;
    EXPECT_EQ(FormatFacelets(read), text);
  }
}

TEST(Facelets, BlanksAreIgnored) {
  const std::string spaced = "  UUFUUFUUF RRRRRRRRR\tFFDFFDFFD\r\nDDBDDBDDB\nLLLLLLLLL UBBUBBUBB\n";
  CCube read = SolvedCube();
  ASSERT_EQ(ParseFacelets(spaced, read).error, FaceletsParse::Error::kNone);
  EXPECT_TRUE(SameStickers(read, AfterMoves("R")));
}

TEST(Facelets, MalformedTextsLeaveTheCubeAlone) {
  std::string lower = kSolved;
  lower[9] = 'r';
  std::string cyrillic = kSolved;
  cyrillic.replace(53, 1, "\u0412");  // В looks like B
  const struct {
    std::string text;
    FaceletsParse::Error error;
    int length;
    const char* character;
    int position;
  } cases[] = {
      {"", FaceletsParse::Error::kLength, 0, "", 0},
      {kSolved.substr(1), FaceletsParse::Error::kLength, 53, "", 0},
      {kSolved + "U", FaceletsParse::Error::kLength, 55, "", 0},
      // The length is told first, even when a foreign character is there too.
      {kSolved.substr(1) + "?U", FaceletsParse::Error::kLength, 55, "?", 54},
      {lower, FaceletsParse::Error::kLetter, 54, "r", 10},
      {" \t" + lower, FaceletsParse::Error::kLetter, 54, "r", 12},  // blanks count as positions
      {cyrillic, FaceletsParse::Error::kLetter, 54, "\u0412", 54},  // one character, two bytes
      {"\u0412" + cyrillic, FaceletsParse::Error::kLength, 55, "\u0412", 1},
      // A byte that continues no character is one of its own, not a part of the one
      // before it: neither after a letter nor after a whole two-byte character.
      {kSolved.substr(0, 20) + "\xB0" + kSolved.substr(20), FaceletsParse::Error::kLength, 55, "\xB0", 21},
      {kSolved.substr(0, 20) + "\xB0" + kSolved.substr(21), FaceletsParse::Error::kLetter, 54, "\xB0", 21},
      {"\u0412\x80" + kSolved.substr(2), FaceletsParse::Error::kLetter, 54, "\u0412", 1},
      // A lead byte cut short by the end of the text or by a letter.
      {kSolved.substr(0, 53) + "\xD0", FaceletsParse::Error::kLetter, 54, "\xD0", 54},
      {"\xE2U" + kSolved.substr(2), FaceletsParse::Error::kLetter, 54, "\xE2", 1},
  };
  for (const auto& c : cases) {
    CCube cube = AfterMoves("R U");
    const FaceletsParse parsed = ParseFacelets(c.text, cube);
    EXPECT_EQ(parsed.error, c.error) << c.text;
    EXPECT_EQ(parsed.length, c.length) << c.text;
    EXPECT_EQ(parsed.character, c.character) << c.text;
    EXPECT_EQ(parsed.position, c.position) << c.text;
    EXPECT_TRUE(SameStickers(cube, AfterMoves("R U"))) << c.text;
  }
}

// Wrong colours are still read in, for the caller to judge: counts, and the stickers
// as they stand.
TEST(Facelets, WrongColoursAreReadAndCounted) {
  std::string text = kSolved;
  text[0] = 'R';   // U1
  text[30] = 'L';  // D4
  CCube cube = SolvedCube();
  const FaceletsParse parsed = ParseFacelets(text, cube);
  ASSERT_EQ(parsed.error, FaceletsParse::Error::kNone);
  const int want[6] = {8, 10, 9, 8, 10, 9};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(parsed.counts[k], want[k]) << k;
  EXPECT_EQ(cube.GetSticker(6, 1), 3);
  EXPECT_EQ(cube.GetSticker(1, 4), 5);
  EXPECT_EQ(FormatFacelets(cube), text);
}

TEST(Facelets, ColourWithoutLetterIsMarked) {
  CCube cube = SolvedCube();
  const CCube::Slot slot = CCube::StickerSlot(2, 5);  // F5, the front centre
  cube.SetCubieColor(slot.x, slot.y, slot.z, 1, 7);
  std::string want = kSolved;
  want[22] = '?';
  EXPECT_EQ(FormatFacelets(cube), want);
}
