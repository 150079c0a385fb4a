#include "view/face_drag.h"

#include <cmath>

#include "model/cube.h"
#include "view/cube_draw.h"

namespace view {

namespace {

// The box the cubies fill (CubieCorner: boxes reach towards +x, +y and -z).
constexpr Vec3 kMin = {-1.5f * kCubieSize, -1.5f * kCubieSize, -2.5f * kCubieSize};
constexpr Vec3 kMax = {1.5f * kCubieSize, 1.5f * kCubieSize, 0.5f * kCubieSize};

// Outward normal of face 1..6 as axis 0..2 and sign (side f - 1: -y, +z, +x, -z, -x, +y).
struct Normal {
  int axis;
  int sign;
};
constexpr Normal kNormals[7] = {{0, 0}, {1, -1}, {2, 1}, {0, 1}, {2, -1}, {0, -1}, {1, 1}};

int FaceOf(int axis, int sign) {
  for (int f = 1; f <= 6; ++f) {
    if (kNormals[f].axis == axis && kNormals[f].sign == sign) return f;
  }
  return 0;
}

}  // namespace

bool DragOnFace(const CCamera& camera, float width, float height, int face, float x0, float y0, float x1,
                float y1, Vec3* drag) {
  if (face < 1 || face > 6) return false;
  const int axis = kNormals[face].axis;
  const float plane = kNormals[face].sign > 0 ? kMax[axis] : kMin[axis];
  Vec3 points[2];
  const float px[2] = {x0, x1}, py[2] = {y0, y1};
  for (int i = 0; i < 2; ++i) {
    const Ray ray = PickRay(camera, px[i], py[i], width, height);
    if (std::fabs(ray.direction[axis]) < 1e-6f) return false;
    const float t = (plane - ray.origin[axis]) / ray.direction[axis];
    if (t <= 0.0f) return false;
    points[i] = ray.origin + ray.direction * t;
  }
  *drag = points[1] - points[0];
  return true;
}

FaceTurn TurnForDrag(int face, int sticker, const Vec3& drag, float minLength) {
  if (face < 1 || face > 6 || sticker < 1 || sticker > 9) return {};
  const Normal n = kNormals[face];
  // The drag's main direction on the face: the larger of the two in-plane axes.
  int along = -1;
  float best = 0.0f;
  for (int a = 0; a < 3; ++a) {
    if (a == n.axis) continue;
    if (std::fabs(drag[a]) > best) {
      best = std::fabs(drag[a]);
      along = a;
    }
  }
  if (along < 0 || best < minLength) return {};
  const int alongSign = drag[along] > 0.0f ? 1 : -1;
  // The sticker follows the drag when its layer turns positively (right-handed)
  // about normal x drag direction: that turn carries the normal towards the drag.
  const int axis = 3 - n.axis - along;
  // e_i x e_j = +e_k for (i, j, k) in cyclic order, -e_k otherwise.
  const int cyclic = (n.axis + 1) % 3 == along ? 1 : -1;
  const int turnSign = n.sign * alongSign * cyclic;
  const CCube::Slot s = CCube::StickerSlot(face, sticker);
  const int layer = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
  if (layer == 1) return {};  // a middle layer: only outer faces turn
  const int layerSign = layer == 2 ? 1 : -1;
  // Clockwise seen from outside is the negative turn about the outward normal.
  return {FaceOf(axis, layerSign), turnSign != layerSign};
}

}  // namespace view
