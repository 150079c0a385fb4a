// Facelet strings judged for the user.
#include <gtest/gtest.h>

#include <string>

#include "model/cube.h"
#include "model/facelets.h"
#include "model/move.h"
#include "run/cube_file.h"
#include "run/facelets_input.h"
#include "run/reach_message.h"
#include "run/shuffle.h"
#include "run_test_support.h"
#include "solver/reachable.h"

namespace {

const std::string kSolved = "UUUUUUUUURRRRRRRRRFFFFFFFFFDDDDDDDDDLLLLLLLLLBBBBBBBBB";

// The solved string with some letters replaced: {index, letter}.
std::string Edited(std::initializer_list<std::pair<int, char>> edits) {
  std::string text = kSolved;
  for (const auto& [at, letter] : edits) text[at] = letter;
  return text;
}

CCube SolvedCube() {
  return CCube();
}

}  // namespace

TEST(ReadFacelets, MalformedTextsAreUsageErrors) {
  std::string lower = kSolved;
  lower[9] = 'r';
  std::string cyrillic = kSolved;
  cyrillic.replace(53, 1, "\u0412");
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {kSolved.substr(2), "Строка должна содержать 54 буквы, а в ней букв: 52."},
      {"", "Строка должна содержать 54 буквы, а в ней букв: 0."},
      {lower,
       "Посторонний символ «r» в позиции 10: "
       "в строке допустимы только заглавные латинские буквы U, R, F, D, L, B."},
      {cyrillic,
       "Посторонний символ «\u0412» в позиции 54 (русская буква): "
       "в строке допустимы только заглавные латинские буквы U, R, F, D, L, B."},
  };
  for (const auto& c : cases) {
    CCube cube = SolvedCube();
    cube.TurnFace(3, true);
    const std::string before = FormatFacelets(cube);
    const FaceletsReading reading = ReadFacelets(c.text, cube);
    EXPECT_EQ(reading.verdict, FaceletsVerdict::kMalformed) << c.text;
    EXPECT_EQ(MessageText(reading.message), c.message);
    EXPECT_EQ(FormatFacelets(cube), before) << "the cube was changed by " << c.text;
  }
}

// Each rule broken by a string made by hand from the solved one (U 0-8, R 9-17,
// F 18-26, D 27-35, L 36-44, B 45-53).
TEST(ReadFacelets, WrongColoursNameTheFirstBrokenRule) {
  const struct {
    const char* what;
    std::string text;
    ReachRule rule;
  } cases[] = {
      {"centres U5 and F5 exchanged", Edited({{4, 'F'}, {22, 'U'}}), ReachRule::kCentres},
      {"F2 and D2 exchanged: edges U-D and F-F", Edited({{19, 'D'}, {28, 'F'}}), ReachRule::kPieces},
      {"corner U9 R1 F3 turned a third", Edited({{8, 'R'}, {9, 'F'}, {20, 'U'}}), ReachRule::kCornerTwist},
      {"edge U8 F2 flipped", Edited({{7, 'F'}, {19, 'U'}}), ReachRule::kEdgeFlip},
      {"edges U-F and U-R exchanged", Edited({{19, 'R'}, {10, 'F'}}), ReachRule::kParity},
  };
  for (const auto& c : cases) {
    CCube cube = SolvedCube();
    const FaceletsReading reading = ReadFacelets(c.text, cube);
    EXPECT_EQ(reading.verdict, FaceletsVerdict::kUnsolvable) << c.what;
    // The cube holds the string's colours, so that the rule can be shown on it.
    EXPECT_EQ(FormatFacelets(cube), c.text) << c.what;
    EXPECT_EQ(CheckReachable(cube), c.rule) << c.what;
    EXPECT_TRUE(MessageText(reading.message).starts_with("Этот кубик собрать нельзя: "))
        << MessageText(reading.message);
    EXPECT_EQ(reading.message, UnreachableMessage(cube)) << c.what;
  }
}

TEST(ReadFacelets, WrongCountsAreListed) {
  CCube cube = SolvedCube();
  const FaceletsReading reading = ReadFacelets(Edited({{0, 'R'}, {30, 'L'}}), cube);
  EXPECT_EQ(reading.verdict, FaceletsVerdict::kUnsolvable);
  EXPECT_EQ(MessageText(reading.message),
            "Этот кубик собрать нельзя: каждый цвет должен встречаться ровно девять раз, а в строке "
            "U — 8, R — 10, F — 9, D — 8, L — 10, B — 9.");
}

TEST(ReadFacelets, ReachableCubesAreTaken) {
  CCube cube = SolvedCube();
  const std::string afterR = "UUFUUFUUFRRRRRRRRRFFDFFDFFDDDBDDBDDBLLLLLLLLLUBBUBBUBB";
  const FaceletsReading reading = ReadFacelets(afterR, cube);
  EXPECT_EQ(reading.verdict, FaceletsVerdict::kOk);
  EXPECT_TRUE(reading.message.Empty());
  EXPECT_EQ(FormatFacelets(cube), afterR);
}

// A string read back gives the very cube it was written from, hidden sides and all,
// as the cube file holds it. Only the spin of a face centre is lost (a string cannot
// tell it), and the reader gives each centre its solved orientation: so the cube the
// string came from is compared with its centres put back that way. The cube read
// into starts turned, so that nothing it held can pass for the answer.
TEST(ReadFacelets, ReadBackGivesTheSameCubeFile) {
  const auto centresUnspun = [](CCube cube) {
    for (const int face : kFaceletFaces) {
      const CCube::Slot centre = CCube::StickerSlot(face, 5);
      for (int side = 0; side < 6; ++side) cube.SetCubieColor(centre.x, centre.y, centre.z, side, side);
    }
    return cube;
  };
  const struct {
    const char* name;
    MoveList moves;
  } cases[] = {
      {"solved", {}},
      {"R", ParseMoves("R").moves},
      {"a commutator, no centre spun", ParseMoves("R U R' U'").moves},
      {"every face", ParseMoves("F2 B' L D2 U R'").moves},
      {"the checkerboard", ParseMoves("R2 L2 U2 D2 F2 B2").moves},
      {"a shuffle", ShuffleMoves(1700000000)},
  };
  for (const auto& c : cases) {
    CCube source;
    PlayMoves(source, c.moves);
    CCube read;
    PlayMoves(read, ParseMoves("R U F' L2").moves);
    const FaceletsReading reading = ReadFacelets(FormatFacelets(source), read);
    ASSERT_EQ(reading.verdict, FaceletsVerdict::kOk) << c.name << ": " << MessageText(reading.message);
    EXPECT_EQ(CubeFileText(read), CubeFileText(centresUnspun(source))) << c.name;
  }
}
