#include "view/face_drag.h"

#include <cmath>

#include "model/cube.h"
#include "view/cube_draw.h"

namespace view {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfFov = kFieldOfView / 2.0f * kPi / 180.0f;

// The box the cubies fill (CubieCorner: boxes reach towards +x, +y and -z).
constexpr float kMin[3] = {-1.5f * kCubieSize, -1.5f * kCubieSize, -2.5f * kCubieSize};
constexpr float kMax[3] = {1.5f * kCubieSize, 1.5f * kCubieSize, 0.5f * kCubieSize};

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

float Get(const Vec3& v, int axis) {
  return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// The ray through a pixel, in model coordinates: the eye sits `distance` in front
// of the lattice's centre, and the orientation turns the cube about that centre.
void Ray(const CCamera& camera, float width, float height, float px, float py, float origin[3], float dir[3]) {
  const Quat& q = camera.Orientation();
  const Quat back{q.w, -q.x, -q.y, -q.z};
  const float nx = 2.0f * px / width - 1.0f;
  const float ny = 1.0f - 2.0f * py / height;
  const float t = std::tan(kHalfFov);
  const Point o = back.Rotate({0.0f, 0.0f, camera.Distance()});
  const Point d = back.Rotate({nx * t * width / height, ny * t, -1.0f});
  origin[0] = kLatticeCentre.x + o.x, origin[1] = kLatticeCentre.y + o.y, origin[2] = kLatticeCentre.z + o.z;
  dir[0] = d.x, dir[1] = d.y, dir[2] = d.z;
}

}  // namespace

bool DragOnFace(const CCamera& camera, float width, float height, int face, float x0, float y0, float x1,
                float y1, Vec3* drag) {
  if (face < 1 || face > 6) return false;
  const int axis = kNormals[face].axis;
  const float plane = kNormals[face].sign > 0 ? kMax[axis] : kMin[axis];
  float points[2][3];
  const float px[2] = {x0, x1}, py[2] = {y0, y1};
  for (int i = 0; i < 2; ++i) {
    float o[3], d[3];
    Ray(camera, width, height, px[i], py[i], o, d);
    if (std::fabs(d[axis]) < 1e-6f) return false;
    const float t = (plane - o[axis]) / d[axis];
    if (t <= 0.0f) return false;
    for (int a = 0; a < 3; ++a) points[i][a] = o[a] + t * d[a];
  }
  *drag = {points[1][0] - points[0][0], points[1][1] - points[0][1], points[1][2] - points[0][2]};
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
    if (std::fabs(Get(drag, a)) > best) {
      best = std::fabs(Get(drag, a));
      along = a;
    }
  }
  if (along < 0 || best < minLength) return {};
  const int alongSign = Get(drag, along) > 0.0f ? 1 : -1;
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
