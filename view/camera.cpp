#include "view/camera.h"

#include <algorithm>
#include <cmath>

#include "model/cube.h"

namespace view {

namespace {

// The focal length of a view `height` units tall: a point at (x, y, z) in eye
// coordinates lands x / -z * f to the right of the view's middle and y / -z * f up.
float FocalLength(float height) {
  return height / 2.0f / std::tan(kFieldOfView * kPi / 360.0f);
}

}  // namespace

Quat Quat::AboutAxis(float degrees, float ax, float ay, float az) {
  const float len = std::sqrt(ax * ax + ay * ay + az * az);
  if (len == 0.0f) return {};
  const float half = degrees * kPi / 360.0f;
  const float s = std::sin(half) / len;
  return {std::cos(half), ax * s, ay * s, az * s};
}

Quat operator*(const Quat& a, const Quat& b) {
  return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z, a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x, a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quat Quat::Normalised() const {
  const float len = std::sqrt(w * w + x * x + y * y + z * z);
  if (len == 0.0f) return {};
  return {w / len, x / len, y / len, z / len};
}

void Quat::ToMatrix(float (&m)[9]) const {
  m[0] = 1 - 2 * (y * y + z * z);
  m[1] = 2 * (x * y + w * z);
  m[2] = 2 * (x * z - w * y);
  m[3] = 2 * (x * y - w * z);
  m[4] = 1 - 2 * (x * x + z * z);
  m[5] = 2 * (y * z + w * x);
  m[6] = 2 * (x * z + w * y);
  m[7] = 2 * (y * z - w * x);
  m[8] = 1 - 2 * (x * x + y * y);
}

Vec3 Quat::Rotate(const Vec3& p) const {
  float m[9];
  ToMatrix(m);
  return {m[0] * p.x + m[3] * p.y + m[6] * p.z, m[1] * p.x + m[4] * p.y + m[7] * p.z,
          m[2] * p.x + m[5] * p.y + m[8] * p.z};
}

void CCamera::SetDistance(float d) {
  distance = std::clamp(d, kMinDistance, kMaxDistance);
}

void CCamera::TurnOnScreen(float degrees, float ax, float ay, float az) {
  // Eye axes are applied after the present orientation.
  orientation = (Quat::AboutAxis(degrees, ax, ay, az) * orientation).Normalised();
}

void CCamera::Zoom(float factor) {
  SetDistance(distance * factor);
}

void CCamera::Reset() {
  orientation = {};
  distance = kStartDistance;
}

void CCamera::ModelView(float (&m)[16]) const {
  float r[9];
  orientation.ToMatrix(r);
  // eye = T(0, 0, -distance) * R * T(-centre) * model
  const Vec3 c = orientation.Rotate(-kLatticeCentre);
  for (int col = 0; col < 3; ++col) {
    for (int row = 0; row < 3; ++row) m[col * 4 + row] = r[col * 3 + row];
    m[col * 4 + 3] = 0.0f;
  }
  m[12] = c.x;
  m[13] = c.y;
  m[14] = c.z - distance;
  m[15] = 1.0f;
}

Vec3 CCamera::ToEye(const Vec3& p) const {
  const Vec3 r = orientation.Rotate(p - kLatticeCentre);
  return {r.x, r.y, r.z - distance};
}

Vec3 CCamera::Eye() const {
  const Quat back = {orientation.w, -orientation.x, -orientation.y, -orientation.z};
  return back.Rotate({0.0f, 0.0f, distance}) + kLatticeCentre;
}

Vec3 Project(const CCamera& camera, const Vec3& p, float width, float height) {
  const Vec3 e = camera.ToEye(p);
  const float f = FocalLength(height);
  return {width / 2.0f + e.x / -e.z * f, height / 2.0f - e.y / -e.z * f, -e.z};
}

Ray PickRay(const CCamera& camera, float px, float py, float width, float height) {
  // In eye coordinates from the eye at the origin, then turned back into model space:
  // the eye sits `distance` in front of the lattice's centre, which the orientation
  // turns the cube about.
  const float f = FocalLength(height);
  const Vec3 dirEye = {(px - width / 2.0f) / f, (height / 2.0f - py) / f, -1.0f};
  const Quat& q = camera.Orientation();
  const Quat back = {q.w, -q.x, -q.y, -q.z};
  return {camera.Eye(), back.Rotate(dirEye)};
}

std::optional<StickerHit> PickSticker(const CCamera& camera, float px, float py, float width, float height) {
  if (width <= 0.0f || height <= 0.0f) return std::nullopt;
  const Ray ray = PickRay(camera, px, py, width, height);
  const Vec3& o = ray.origin;
  const Vec3& d = ray.direction;

  std::optional<StickerHit> best;
  float bestT = 0.0f;
  for (int face = 1; face <= 6; ++face) {
    const FaceFrame frame = FaceGeometry(face);
    const float dn = Dot(d, frame.normal);
    if (dn >= 0.0f) continue;  // seen from behind or edge on
    const float t = (frame.offset - Dot(o, frame.normal)) / dn;
    if (t <= 0.0f || (best && t >= bestT)) continue;
    const Vec3 hit = o + d * t;
    for (int n = 1; n <= 9; ++n) {
      const Vec3 rel = hit - StickerCentre(face, n);
      const float h = kCubieSize / 2.0f;
      if (std::abs(rel.x) <= h && std::abs(rel.y) <= h && std::abs(rel.z) <= h) {
        best = StickerHit{face, n, hit};
        bestT = t;
        break;
      }
    }
  }
  return best;
}

Quat Quat::Slerp(const Quat& a, const Quat& b, float t) {
  float dot = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
  // q and -q are the same rotation: take the one nearer a.
  Quat to = b;
  if (dot < 0.0f) {
    dot = -dot;
    to = Quat{-b.w, -b.x, -b.y, -b.z};
  }
  float wa = 1.0f - t;
  float wb = t;
  // Nearly the same rotation: the straight line is as good and never divides by ~0.
  if (dot < 0.9995f) {
    const float angle = std::acos(dot);
    const float sine = std::sin(angle);
    wa = std::sin((1.0f - t) * angle) / sine;
    wb = std::sin(t * angle) / sine;
  }
  return Quat{wa * a.w + wb * to.w, wa * a.x + wb * to.x, wa * a.y + wb * to.y, wa * a.z + wb * to.z}
      .Normalised();
}

}  // namespace view
