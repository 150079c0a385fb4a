/*
 * Turns a cube layer by plain index arithmetic, giving tests a result to compare with the model's
 * own turn. TurnFace picks an axis, sense and layer; RotateLayer has RotateCubie rewrite the sides
 * and indices of nine cubies, and SortCubies then brings the slots back in line with those
 * indices. Layers are picked by slot, so slots and indices must agree before each turn.
 */
#include "tests/model/reference_turn.h"

namespace reference {

namespace {

// Moves four side values along a cycle: a <- b, b <- c, c <- d, d <- a (old values).
void Cycle(CSideColor* s, int a, int b, int c, int d) {
  const CSideColor old = s[a];
  s[a] = s[b];
  s[b] = s[c];
  s[c] = s[d];
  s[d] = old;
}

}  // namespace

void RotateCubie(CCubie& c, Axis axis) {
  switch (axis) {
    case Axis::kXPos: {
      Cycle(c.sides, 0, 1, 5, 3);
      // Both old indices are saved because each new one is computed from the other: y,z = 0,0
      // becomes 2,0, and 1,1 stays put while its sides still cycle.
      const int oy = c.y, oz = c.z;
      c.y = 2 - oz;
      c.z = oy;
      break;
    }
    case Axis::kXNeg: {
      Cycle(c.sides, 0, 3, 5, 1);
      const int oy = c.y, oz = c.z;
      c.y = oz;
      c.z = 2 - oy;
      break;
    }
    case Axis::kYPos: {
      Cycle(c.sides, 1, 4, 3, 2);
      const int ox = c.x, oz = c.z;
      c.z = 2 - ox;
      c.x = oz;
      break;
    }
    case Axis::kYNeg: {
      Cycle(c.sides, 1, 2, 3, 4);
      const int ox = c.x, oz = c.z;
      c.z = ox;
      c.x = 2 - oz;
      break;
    }
    case Axis::kZPos: {
      Cycle(c.sides, 0, 4, 5, 2);
      const int ox = c.x, oy = c.y;
      c.y = ox;
      c.x = 2 - oy;
      break;
    }
    case Axis::kZNeg: {
      Cycle(c.sides, 0, 2, 5, 4);
      const int ox = c.x, oy = c.y;
      c.y = 2 - ox;
      c.x = oy;
      break;
    }
  }
}

void RotateLayer(CCube& cube, Axis axis, int layer) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) switch (axis) {
        case Axis::kXPos:
        case Axis::kXNeg: RotateCubie(cube.cubies[layer][i][j], axis); break;
        case Axis::kYPos:
        case Axis::kYNeg: RotateCubie(cube.cubies[i][layer][j], axis); break;
        case Axis::kZPos:
        case Axis::kZNeg: RotateCubie(cube.cubies[i][j][layer], axis); break;
      }
  // Sorting waits until the loop ends; moving cubies earlier could rotate one twice and miss
  // another.
  SortCubies(cube);
}

void SortCubies(CCube& cube) {
  // Copying in place would overwrite cubies not yet moved. Indices must be 0..2 and distinct per
  // cubie.
  CCubie temp[3][3][3];
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) {
        const CCubie& c = cube.cubies[x][y][z];
        temp[c.x][c.y][c.z] = c;
      }
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) cube.cubies[x][y][z] = temp[x][y][z];
}

void TurnFace(CCube& cube, int face, bool dir) {
  // Opposite faces take opposite senses for the same dir, as each is seen from outside. Face 3
  // with dir true takes the cubie at 2,1,2 to 2,2,1.
  switch (face) {
    case 1: RotateLayer(cube, dir ? Axis::kYPos : Axis::kYNeg, 0); break;
    case 2: RotateLayer(cube, dir ? Axis::kZNeg : Axis::kZPos, 2); break;
    case 3: RotateLayer(cube, dir ? Axis::kXNeg : Axis::kXPos, 2); break;
    case 4: RotateLayer(cube, dir ? Axis::kZPos : Axis::kZNeg, 0); break;
    case 5: RotateLayer(cube, dir ? Axis::kXPos : Axis::kXNeg, 0); break;
    case 6: RotateLayer(cube, dir ? Axis::kYNeg : Axis::kYPos, 2); break;
    default: break;
  }
}

}  // namespace reference
