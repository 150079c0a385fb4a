// The table-driven turn of CCube against the plain rotation it replaced
// (reference_turn.h): the whole cube state must agree after every turn.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "model/cube.h"
#include "tests/model/reference_turn.h"

namespace {

using reference::Axis;

constexpr Axis kAxes[] = {Axis::kXPos, Axis::kXNeg, Axis::kYPos, Axis::kYNeg, Axis::kZPos, Axis::kZNeg};

void ModelRotateLayer(CCube& cube, Axis axis, int layer) {
  switch (axis) {
    case Axis::kXPos: cube.RotateLayerXPos(layer); break;
    case Axis::kXNeg: cube.RotateLayerXNeg(layer); break;
    case Axis::kYPos: cube.RotateLayerYPos(layer); break;
    case Axis::kYNeg: cube.RotateLayerYNeg(layer); break;
    case Axis::kZPos: cube.RotateLayerZPos(layer); break;
    case Axis::kZNeg: cube.RotateLayerZNeg(layer); break;
  }
}

void ModelRotateCubie(CCubie& cubie, Axis axis) {
  switch (axis) {
    case Axis::kXPos: cubie.RotateXPos(); break;
    case Axis::kXNeg: cubie.RotateXNeg(); break;
    case Axis::kYPos: cubie.RotateYPos(); break;
    case Axis::kYNeg: cubie.RotateYNeg(); break;
    case Axis::kZPos: cubie.RotateZPos(); break;
    case Axis::kZNeg: cubie.RotateZNeg(); break;
  }
}

bool SameCubie(const CCubie& a, const CCubie& b) {
  if (a.x != b.x || a.y != b.y || a.z != b.z) return false;
  for (int s = 0; s < 6; ++s)
    if (a.sides[s].code != b.sides[s].code) return false;
  return true;
}

// Empty when equal, else the first slot that differs.
std::string FirstDifference(const CCube& a, const CCube& b) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        if (!SameCubie(a.cubies[x][y][z], b.cubies[x][y][z]))
          return "slot " + std::to_string(x) + std::to_string(y) + std::to_string(z);
  return {};
}

// Every one of the 54 outer stickers and the inner sides carries its own code, so
// that a side that lands on the wrong cubie or the wrong side is seen.
CCube AllCodesDifferent() {
  CCube cube;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z)
        for (int s = 0; s < 6; ++s) cube.SetCubieColor(x, y, z, s, ((x * 3 + y) * 3 + z) * 6 + s);
  return cube;
}

}  // namespace

TEST(TurnEquality, EachCubieRotationAtEverySlot) {
  for (Axis axis : kAxes)
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          CCubie cubie;
          cubie.SetX(x);
          cubie.SetY(y);
          cubie.SetZ(z);
          for (int s = 0; s < 6; ++s) cubie.SetColor(s, 10 + s);
          CCubie expected = cubie;
          ModelRotateCubie(cubie, axis);
          reference::RotateCubie(expected, axis);
          EXPECT_TRUE(SameCubie(cubie, expected)) << static_cast<int>(axis) << " at " << x << y << z;
        }
}

TEST(TurnEquality, SortCubiesMovesEachCubieToItsIndices) {
  CCube cube = AllCodesDifferent();
  // Hand the indices of three cubies round in a ring, as a half-done rotation would.
  CCube expected = cube;
  cube.cubies[0][0][0].SetX(2);
  cube.cubies[2][0][0].SetY(2);
  cube.cubies[2][2][0].SetX(0);
  cube.cubies[2][2][0].SetY(0);
  CCube plain = cube;
  cube.SortCubies();
  reference::SortCubies(plain);
  EXPECT_EQ(FirstDifference(cube, plain), "");
  EXPECT_EQ(cube.GetCubieColor(2, 0, 0, 0), expected.GetCubieColor(0, 0, 0, 0));
  EXPECT_EQ(cube.GetCubieColor(2, 2, 0, 0), expected.GetCubieColor(2, 0, 0, 0));
  EXPECT_EQ(cube.GetCubieColor(0, 0, 0, 0), expected.GetCubieColor(2, 2, 0, 0));
}

// Every layer of every axis, the middle ones too, from a cube whose every side is
// told apart.
TEST(TurnEquality, EachLayerRotationOnce) {
  for (Axis axis : kAxes)
    for (int layer = 0; layer < 3; ++layer) {
      CCube fast = AllCodesDifferent();
      CCube plain = fast;
      ModelRotateLayer(fast, axis, layer);
      reference::RotateLayer(plain, axis, layer);
      EXPECT_EQ(FirstDifference(fast, plain), "") << static_cast<int>(axis) << " layer " << layer;
    }
}

// A long seeded walk: mostly face turns (faces 0 and 7 included, which change
// nothing), now and then a layer rotation of any layer. Both cubes start with all
// sides told apart and are compared whole after every turn.
TEST(TurnEquality, MillionsOfRandomTurns) {
  constexpr long kTurns = 3'000'000;
  std::mt19937 gen(20240611);
  CCube fast = AllCodesDifferent();
  CCube plain = fast;
  long faceTurns = 0;
  for (long i = 0; i < kTurns; ++i) {
    const unsigned draw = gen();
    if (draw % 16 != 0) {
      const int face = static_cast<int>(draw / 16 % 8);  // 0..7
      const bool dir = draw / 128 % 2 == 1;
      fast.TurnFace(face, dir);
      reference::TurnFace(plain, face, dir);
      ++faceTurns;
    } else {
      const Axis axis = kAxes[draw / 16 % 6];
      const int layer = static_cast<int>(draw / 96 % 3);
      ModelRotateLayer(fast, axis, layer);
      reference::RotateLayer(plain, axis, layer);
    }
    const std::string diff = FirstDifference(fast, plain);
    ASSERT_EQ(diff, "") << "after turn " << i + 1;
  }
  EXPECT_GT(faceTurns, kTurns * 9 / 10);
}
