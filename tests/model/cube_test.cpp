/*
 * Checks the cube model in three steps: the solved state and Init, the mapping from stickers to
 * slots and sides, and the face turns. The fixed tables rest on one convention: a sticker's number
 * is the side code under it plus one, and face f shows side f - 1 of its cubies. Most turn tests
 * begin with a solved or seeded scrambled cube, call TurnFace, and compare the result with a table
 * or with another cube through SameCube. That comparison also covers sides that no sticker shows.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "model/cube.h"
#include "model/move.h"

namespace {

// A new cube is solved without an Init.
CCube SolvedCube() {
  return CCube();
}

// Field-for-field equality: every cubie's indices and side codes.
::testing::AssertionResult SameCube(const CCube& a, const CCube& b) {
  // Returns at the first difference, so a failure names a single slot. The inner sides count too:
  // two cubes can agree on all 54 stickers and still differ here.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const CCubie& p = a.cubies[x][y][z];
        const CCubie& q = b.cubies[x][y][z];
        const std::string where = "slot " + std::to_string(x) + std::to_string(y) + std::to_string(z);
        if (p.x != q.x || p.y != q.y || p.z != q.z) return ::testing::AssertionFailure() << where << " indices";
        for (int s = 0; s < 6; ++s)
          if (p.sides[s].code != q.sides[s].code)
            return ::testing::AssertionFailure() << where << " side " << s;
      }
  return ::testing::AssertionSuccess();
}

CCube Scrambled(unsigned seed, int turns) {
  CCube cube = SolvedCube();
  std::mt19937 gen(seed);
  // The remainder plus one keeps the face within 1..6; a number outside that range would be a turn
  // that changes nothing.
  for (int i = 0; i < turns; ++i) cube.TurnFace(static_cast<int>(gen() % 6) + 1, gen() % 2 == 1);
  return cube;
}

std::array<std::string, 6> Faces(const CCube& cube) {
  std::array<std::string, 6> rows;
  // Each sticker becomes one character, so a row reads as digits only while the side codes stay
  // within 0..8.
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) rows[f - 1] += static_cast<char>('0' + cube.GetSticker(f, n));
  return rows;
}

}  // namespace

TEST(CubeInit, SolvedStateEverywhere) {
  const CCube cube = SolvedCube();
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(cube.GetSticker(f, n), f) << f << "." << n;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) EXPECT_EQ(cube.GetCubieColor(x, y, z, s), s);
}

TEST(CubeInit, IndicesNameTheSlot) {
  const CCube cube = SolvedCube();
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const CCubie& c = cube.cubies[x][y][z];
        EXPECT_EQ(c.GetX(), x);
        EXPECT_EQ(c.GetY(), y);
        EXPECT_EQ(c.GetZ(), z);
      }
}

TEST(CubeInit, RestoresSolvedStateAfterTurnsAndSets) {
  CCube cube = Scrambled(7, 60);
  // The middle cubie has no sticker, so this mark is invisible to GetSticker. Only the field
  // comparison below can tell whether Init cleared it.
  cube.SetCubieColor(1, 1, 1, 3, 9);
  cube.Init();
  EXPECT_TRUE(SameCube(cube, SolvedCube()));
}

// Every sticker of the unfolding, as slot x,y,z: marking that side alone must
// change exactly that sticker.
TEST(CubeSticker, TableMapsEveryStickerToItsSlot) {
  // Row f - 1, entry n - 1 holds the digits x, y, z. A corner appears in three rows: "202" is
  // sticker 3 of face 1, sticker 9 of face 2 and sticker 7 of face 3.
  const char* table[6][9] = {
      {"002", "102", "202", "001", "101", "201", "000", "100", "200"},
      {"022", "122", "222", "012", "112", "212", "002", "102", "202"},
      {"222", "221", "220", "212", "211", "210", "202", "201", "200"},
      {"220", "120", "020", "210", "110", "010", "200", "100", "000"},
      {"020", "021", "022", "010", "011", "012", "000", "001", "002"},
      {"020", "120", "220", "021", "121", "221", "022", "122", "222"},
  };
  for (int f = 1; f <= 6; ++f)
    for (int n = 1; n <= 9; ++n) {
      CCube cube = SolvedCube();
      const char* slot = table[f - 1][n - 1];
      // Code 9 occurs nowhere on a solved cube and reads back as 10. The cube is made anew for
      // each sticker, so no earlier mark is left to confuse the count.
      cube.SetCubieColor(slot[0] - '0', slot[1] - '0', slot[2] - '0', f - 1, 9);
      for (int g = 1; g <= 6; ++g)
        for (int m = 1; m <= 9; ++m)
          EXPECT_EQ(cube.GetSticker(g, m), (g == f && m == n) ? 10 : g) << "marked " << f << "." << n;
    }
}

TEST(CubeSticker, OneSideOfACornerChanges) {
  CCube cube = SolvedCube();
  cube.SetCubieColor(2, 0, 2, 1, 4);
  EXPECT_EQ(cube.GetSticker(2, 9), 5);
  EXPECT_EQ(cube.GetSticker(1, 3), 1);
  EXPECT_EQ(cube.GetSticker(3, 7), 3);
}

// The model stores any code as it is; how an unknown one looks is the view's affair.
TEST(CubeSticker, CodeOutsideTableIsStoredAsItIs) {
  CCube cube = SolvedCube();
  cube.SetCubieColor(0, 0, 0, 0, 7);
  EXPECT_EQ(cube.GetCubieColor(0, 0, 0, 0), 7);
  EXPECT_EQ(cube.GetSticker(1, 7), 8);
  for (int s = 1; s < 6; ++s) EXPECT_EQ(cube.GetCubieColor(0, 0, 0, s), s);
  cube.SetCubieColor(0, 0, 0, 0, -1);
  EXPECT_EQ(cube.GetSticker(1, 7), 0);
  // It turns with its cubie like any other code: face 1 carries sticker 7 to 1.
  cube.SetCubieColor(0, 0, 0, 0, 7);
  // The corner cycle of face 1 runs 1, 3, 9, 7 and back to 1. The marked code 7 therefore shows as
  // 8 at sticker 1, while sticker 7 receives the plain 1 from sticker 9.
  cube.TurnFace(1, true);
  EXPECT_EQ(cube.GetSticker(1, 1), 8);
  EXPECT_EQ(cube.GetSticker(1, 7), 1);
}

struct WorkedExample {
  const char* moves;
  std::array<const char*, 6> faces;
};

// The moves play from left to right. In "2 1", face 2 first puts 333 in the top row of face 1;
// turning face 1 then carries that row to its right column, giving 113113113.
TEST(CubeTurn, WorkedExamples) {
  const WorkedExample examples[] = {
      {"1", {"111111111", "222222555", "333333222", "444444333", "555555444", "666666666"}},
      {"2 1", {"113113113", "222222551", "633633222", "444444633", "551551444", "666666555"}},
  };
  for (const WorkedExample& ex : examples) {
    CCube cube = SolvedCube();
    PlayMoves(cube, ParseMoves(ex.moves).moves);
    const std::array<std::string, 6> got = Faces(cube);
    for (int f = 0; f < 6; ++f) EXPECT_EQ(got[f], ex.faces[f]) << ex.moves << ", face " << f + 1;
  }
}

// The sticker cycles of every clockwise face turn, checked on a cube whose 54
// stickers all carry different codes, so every move of every sticker is seen.
TEST(CubeTurn, StickerCyclesOfEachFace) {
  // Each string lists five rings of four stickers, written face.number and parted by bars. A
  // clockwise turn moves each colour to the next entry, and the last one to the first.
  const char* cycles[6] = {
      "1.1 1.3 1.9 1.7|1.2 1.6 1.8 1.4|2.7 3.7 4.7 5.7|2.8 3.8 4.8 5.8|2.9 3.9 4.9 5.9",
      "2.1 2.3 2.9 2.7|2.2 2.6 2.8 2.4|1.1 5.3 6.9 3.7|1.2 5.6 6.8 3.4|1.3 5.9 6.7 3.1",
      "3.1 3.3 3.9 3.7|3.2 3.6 3.8 3.4|1.3 2.3 6.3 4.7|1.6 2.6 6.6 4.4|1.9 2.9 6.9 4.1",
      "4.1 4.3 4.9 4.7|4.2 4.6 4.8 4.4|1.7 3.9 6.3 5.1|1.8 3.6 6.2 5.4|1.9 3.3 6.1 5.7",
      "5.1 5.3 5.9 5.7|5.2 5.6 5.8 5.4|1.1 4.9 6.1 2.1|1.4 4.6 6.4 2.4|1.7 4.3 6.7 2.7",
      "6.1 6.3 6.9 6.7|6.2 6.6 6.8 6.4|2.1 5.1 4.1 3.1|2.2 5.2 4.2 3.2|2.3 5.3 4.3 3.3",
  };
  auto id = [](int f, int n) { return (f - 1) * 9 + (n - 1); };
  for (int face = 1; face <= 6; ++face) {
    for (bool dir : {true, false}) {
      CCube cube = SolvedCube();
      for (int f = 1; f <= 6; ++f)
        for (int n = 1; n <= 9; ++n) {
          const CCube::Slot s = CCube::StickerSlot(f, n);
          cube.SetCubieColor(s.x, s.y, s.z, f - 1, id(f, n));
        }
      // expected[target] = the sticker whose colour ends there
      std::vector<int> expected(54);
      // Stickers outside the rings must stay where they are, so every entry starts as its own
      // source; the rings then overwrite 20 of the 54.
      for (int i = 0; i < 54; ++i) expected[i] = i;
      const std::string text = cycles[face - 1];
      std::size_t pos = 0;
      while (pos < text.size()) {
        std::size_t end = text.find('|', pos);
        if (end == std::string::npos) end = text.size();
        int ring[4];
        for (int k = 0; k < 4; ++k) {
          // An entry takes three characters and a separator, hence the step of four: the face is
          // at the first character, the number at the third.
          const std::size_t at = pos + k * 4;
          ring[k] = id(text[at] - '0', text[at + 2] - '0');
        }
        // For face 1 the first ring is 0, 2, 8, 6. Clockwise, place 2 expects colour 0 and place 0
        // expects 6; the other way, place 0 expects 2.
        for (int k = 0; k < 4; ++k) {
          // dir true: colour at ring[k] moves to ring[k+1]; dir false: the other way.
          if (dir)
            expected[ring[(k + 1) % 4]] = ring[k];
          else
            expected[ring[k]] = ring[(k + 1) % 4];
        }
        pos = end + 1;
      }
      cube.TurnFace(face, dir);
      for (int f = 1; f <= 6; ++f)
        for (int n = 1; n <= 9; ++n)
          EXPECT_EQ(cube.GetSticker(f, n) - 1, expected[id(f, n)])
              << "turn " << face << (dir ? "" : "'") << " sticker " << f << "." << n;
    }
  }
}

TEST(CubeTurn, Face2MovesTopRightFrontCornerDown) {
  CCube cube = SolvedCube();
  cube.TurnFace(2, true);
  const CCubie& c = cube.cubies[2][0][2];
  // Side 1 lies on the turned face and keeps its code. The other codes go round it: 0 to side 4, 4
  // to side 5, 5 to side 2, 2 to side 0, and the hidden 3 stays opposite.
  const int codes[6] = {2, 1, 5, 3, 0, 4};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(c.GetColor(s), codes[s]) << "side " << s;
  EXPECT_EQ(c.x, 2);
  EXPECT_EQ(c.y, 0);
  EXPECT_EQ(c.z, 2);
}

TEST(CubeTurn, InteriorSidesTurnWithTheirCubie) {
  CCube cube = SolvedCube();
  cube.TurnFace(6, true);
  for (int s = 0; s < 6; ++s) EXPECT_EQ(cube.GetCubieColor(1, 1, 1, s), s);
  // Only side 5 of this centre is a sticker, so the cycle of codes 1 to 4 around it can be seen
  // only by reading the cubie itself.
  const int codes[6] = {0, 2, 3, 4, 1, 5};
  for (int s = 0; s < 6; ++s) EXPECT_EQ(cube.GetCubieColor(1, 2, 1, s), codes[s]) << "side " << s;
}

TEST(CubeTurn, FacesOutsideRangeChangeNothing) {
  const CCube before = Scrambled(3, 40);
  for (int face : {0, 7, -1, 100}) {
    for (bool dir : {true, false}) {
      CCube cube = before;
      cube.TurnFace(face, dir);
      EXPECT_TRUE(SameCube(cube, before)) << face;
    }
  }
}

TEST(CubeTurn, FourTurnsAndInverseRestoreExactly) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The starts are 31 to 50 turns deep, so the identities are tested on mixed cubes and not just
    // on the solved one.
    const CCube start = Scrambled(seed, 30 + static_cast<int>(seed));
    for (int face = 1; face <= 6; ++face)
      for (bool dir : {true, false}) {
        CCube four = start;
        for (int i = 0; i < 4; ++i) four.TurnFace(face, dir);
        EXPECT_TRUE(SameCube(four, start)) << "seed " << seed << " face " << face;
        CCube back = start;
        back.TurnFace(face, dir);
        back.TurnFace(face, !dir);
        EXPECT_TRUE(SameCube(back, start)) << "seed " << seed << " face " << face;
      }
  }
}

TEST(CubeTurn, EveryTurnKeepsIndicesOnTheirSlots) {
  CCube cube = SolvedCube();
  std::mt19937 gen(11);
  for (int i = 0; i < 200; ++i) {
    cube.TurnFace(static_cast<int>(gen() % 6) + 1, gen() % 2 == 1);
    // Turns carry side codes between slots while the indices stay behind. Looking after each turn
    // catches a slip that a later turn might undo.
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          const CCubie& c = cube.cubies[x][y][z];
          ASSERT_EQ(c.x, x);
          ASSERT_EQ(c.y, y);
          ASSERT_EQ(c.z, z);
        }
  }
}
