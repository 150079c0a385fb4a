// Turning a face by a drag: the rule on paper-checked drags, and a drag on the
// screen as a movement on a face through the scene's camera.
#include "view/face_drag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/cube.h"

namespace {

using view::FaceTurn;
using view::Vec3;

struct DragCase {
  const char* name;
  int face, sticker;
  Vec3 drag;
  int turnFace;  // 0: nothing turns
  bool dir;
};

// Worked out by hand from the letter moves: U turns the front row to the left (F to
// L), D turns it to the right, R lifts the front's right column onto the top, U'
// carries the right face's row to the back, F carries the top's front row to the
// right and the right's front column down.
const DragCase kDrags[] = {
    {"front top row to the right is U'", 2, 1, {1, 0, 0}, 6, false},
    {"front top row to the left is U", 2, 2, {-1, 0, 0}, 6, true},
    {"front bottom row to the right is D", 2, 7, {1, 0, 0}, 1, true},
    {"front right column up is R", 2, 3, {0, 1, 0}, 3, true},
    {"front right column down is R'", 2, 9, {0, -1, 0}, 3, false},
    {"front left column down is L", 2, 1, {0, -1, 0}, 5, true},
    {"top right column towards the front is R'", 6, 9, {0, 0, 1}, 3, false},
    {"top front row to the right is F", 6, 8, {1, 0, 0}, 2, true},
    {"right face top row to the back is U'", 3, 1, {0, 0, -1}, 6, false},
    {"right face front column down is F", 3, 4, {0, -1, 0}, 2, true},
    {"bottom front row to the right is F'", 1, 2, {1, 0, 0}, 2, false},
    {"back top row to the right as seen from behind (-x) is U'", 4, 2, {-1, 0, 0}, 6, false},
    {"mostly right, a little up: the main direction counts", 2, 1, {1, 0.3f, 0}, 6, false},
    {"front middle row sideways: a middle layer", 2, 4, {1, 0, 0}, 0, true},
    {"front middle column up: a middle layer", 2, 2, {0, 1, 0}, 0, true},
    {"a centre either way", 2, 5, {0.7f, 0.5f, 0}, 0, true},
    {"along the normal only", 2, 1, {0, 0, 1}, 0, true},
    {"too short", 2, 1, {0.05f, 0, 0}, 0, true},
};

TEST(FaceDrag, TheRule) {
  for (const DragCase& c : kDrags) {
    const FaceTurn turn = view::TurnForDrag(c.face, c.sticker, c.drag);
    EXPECT_EQ(turn.face, c.turnFace) << c.name;
    if (c.turnFace != 0) {
      EXPECT_EQ(turn.dir, c.dir) << c.name;
    }
  }
}

// The middle of a sticker in lattice units about the cube's centre: its cubie's
// slot, half a cubie out along the face's normal.
Vec3 StickerCentre(int face, int n) {
  const Vec3 normals[7] = {{}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}};
  const CCube::Slot s = CCube::StickerSlot(face, n);
  return {s.x - 1 + 0.5f * normals[face].x, s.y - 1 + 0.5f * normals[face].y, s.z - 1 + 0.5f * normals[face].z};
}

// Whatever the rule says, the dragged sticker must leave its place in the direction
// of the drag: played on a cube with that one sticker marked, the mark ends further
// that way, along its own face or round the edge onto the next one.
TEST(FaceDrag, TheStickerFollowsTheDrag) {
  const Vec3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  int turns = 0;
  for (int face = 1; face <= 6; ++face) {
    for (int n = 1; n <= 9; ++n) {
      for (const Vec3& d : directions) {
        const FaceTurn turn = view::TurnForDrag(face, n, d);
        if (turn.face == 0) continue;
        ++turns;
        const CCube::Slot before = CCube::StickerSlot(face, n);
        CCube cube;
        // Mark the cubie by a colour code no other side has.
        cube.SetCubieColor(before.x, before.y, before.z, face - 1, 9);
        cube.TurnFace(turn.face, turn.dir);
        bool found = false;
        for (int f = 1; f <= 6 && !found; ++f)
          for (int m = 1; m <= 9 && !found; ++m) {
            if (cube.GetSticker(f, m) != 10) continue;
            found = true;
            const Vec3 from = StickerCentre(face, n), to = StickerCentre(f, m);
            const float moved = (to.x - from.x) * d.x + (to.y - from.y) * d.y + (to.z - from.z) * d.z;
            EXPECT_GT(moved, 0.0f) << "face " << face << " sticker " << n;
          }
        EXPECT_TRUE(found);
      }
    }
  }
  // For each face and each of its four in-plane directions, the six stickers outside
  // the middle layer across that direction turn: 6 x 4 x 6.
  EXPECT_EQ(turns, 144);
}

// Where a point of the front plane (z = 0.4) shows in a 960 x 679 start-up view:
// the plane lies one and a half cubies in front of the lattice's centre.
void FrontPixel(float x, float y, float* px, float* py) {
  const float front = view::kStartDistance - 1.5f * view::kCubieSize;
  const float scale = 679 / 2.0f / (front * std::tan(view::kFieldOfView / 2.0f * view::kPi / 180.0f));
  *px = 960 / 2.0f + x * scale;
  *py = 679 / 2.0f - y * scale;
}

TEST(FaceDrag, ADragOnTheScreenIsAMovementOnTheFace) {
  const view::CCamera camera;
  float x0, y0, x1, y1;
  FrontPixel(-0.8f, 0.8f, &x0, &y0);
  FrontPixel(0.0f, 0.8f, &x1, &y1);
  Vec3 drag;
  ASSERT_TRUE(view::DragOnFace(camera, 960, 679, 2, x0, y0, x1, y1, &drag));
  EXPECT_NEAR(drag.x, 0.8f, 1e-3f);
  EXPECT_NEAR(drag.y, 0.0f, 1e-3f);
  EXPECT_NEAR(drag.z, 0.0f, 1e-3f);
  // The front's top-left sticker dragged to the right: U'.
  const FaceTurn turn = view::TurnForDrag(2, 1, drag);
  EXPECT_EQ(turn.face, 6);
  EXPECT_FALSE(turn.dir);
}

}  // namespace
