#include "view/face_drag.h"

#include <cmath>

#include "model/cube.h"
#include "view/cube_draw.h"

namespace view {

namespace {

constexpr float kPi = 3.14159265358979f;
// The camera of the scene: 45° vertical field, ten units in front of the origin.
constexpr float kHalfFov = 22.5f * kPi / 180.0f;
constexpr float kDistance = 10.0f;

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

Rotation Multiply(const Rotation& a, const Rotation& b) {
  Rotation r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r.m[i][j] = 0.0f;
      for (int k = 0; k < 3; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    }
  return r;
}

Rotation About(int axis, float degrees) {
  const float a = degrees * kPi / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  Rotation r;
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  r.m[i][i] = c;
  r.m[i][j] = -s;
  r.m[j][i] = s;
  r.m[j][j] = c;
  return r;
}

// R^T v: from the eye's axes back to the model's.
Vec3 ToModel(const Rotation& r, float x, float y, float z) {
  return {r.m[0][0] * x + r.m[1][0] * y + r.m[2][0] * z, r.m[0][1] * x + r.m[1][1] * y + r.m[2][1] * z,
          r.m[0][2] * x + r.m[1][2] * y + r.m[2][2] * z};
}

// The ray through a pixel, in model coordinates.
void Ray(const Camera& camera, float px, float py, float origin[3], float dir[3]) {
  const float aspect = static_cast<float>(camera.width) / static_cast<float>(camera.height);
  const float nx = 2.0f * px / static_cast<float>(camera.width) - 1.0f;
  const float ny = 1.0f - 2.0f * py / static_cast<float>(camera.height);
  const float t = std::tan(kHalfFov);
  const Vec3 o = ToModel(camera.rotation, 0.0f, 0.0f, kDistance);
  const Vec3 d = ToModel(camera.rotation, nx * t * aspect, ny * t, -1.0f);
  origin[0] = o.x, origin[1] = o.y, origin[2] = o.z;
  dir[0] = d.x, dir[1] = d.y, dir[2] = d.z;
}

int SlotIndex(int axis, float value) {
  const int i = static_cast<int>(std::floor((value - kMin[axis]) / kCubieSize));
  return i < 0 ? 0 : i > 2 ? 2 : i;
}

}  // namespace

Rotation ViewRotation(float angleX, float angleY, float angleZ) {
  return Multiply(Multiply(About(0, angleX), About(1, angleY)), About(2, angleZ));
}

StickerHit PickSticker(const Camera& camera, float px, float py) {
  float o[3], d[3];
  Ray(camera, px, py, o, d);
  // Slabs: the ray is inside the box between its last entry and its first exit.
  float enter = -1e30f, leave = 1e30f;
  int enterAxis = -1, enterSign = 0;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-9f) {
      if (o[a] < kMin[a] || o[a] > kMax[a]) return {};
      continue;
    }
    float t0 = (kMin[a] - o[a]) / d[a], t1 = (kMax[a] - o[a]) / d[a];
    // Entering through the min plane means through the face whose normal is -axis.
    int sign = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1;
    }
    if (t0 > enter) {
      enter = t0;
      enterAxis = a;
      enterSign = sign;
    }
    if (t1 < leave) leave = t1;
  }
  if (enterAxis < 0 || enter > leave || enter < 0.0f) return {};
  const int face = FaceOf(enterAxis, enterSign);
  int slot[3];
  for (int a = 0; a < 3; ++a) slot[a] = SlotIndex(a, o[a] + enter * d[a]);
  slot[enterAxis] = enterSign > 0 ? 2 : 0;
  for (int n = 1; n <= 9; ++n) {
    const CCube::Slot s = CCube::StickerSlot(face, n);
    if (s.x == slot[0] && s.y == slot[1] && s.z == slot[2]) return {face, n};
  }
  return {};
}

bool DragOnFace(const Camera& camera, int face, float x0, float y0, float x1, float y1, Vec3* drag) {
  if (face < 1 || face > 6) return false;
  const int axis = kNormals[face].axis;
  const float plane = kNormals[face].sign > 0 ? kMax[axis] : kMin[axis];
  float points[2][3];
  const float px[2] = {x0, x1}, py[2] = {y0, y1};
  for (int i = 0; i < 2; ++i) {
    float o[3], d[3];
    Ray(camera, px[i], py[i], o, d);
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
