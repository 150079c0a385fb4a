#include "view/layer_view.h"

#include "view/cube_draw.h"

namespace view {

namespace {

// Tilted this far up or down, and turned this far to show the right face.
constexpr float kTilt = 30.0f;
constexpr float kTurn = -35.0f;

Quat Looking(float tilt) {
  CCamera camera;
  camera.Reset();
  camera.TurnOnScreen(tilt, 1.0f, 0.0f, 0.0f);
  camera.TurnOnScreen(kTurn, 0.0f, 1.0f, 0.0f);
  return camera.Orientation();
}

// Where face 1..6's outward normal points in eye coordinates under q.
Vec3 EyeNormal(const Quat& q, int face) {
  return q.Rotate(FaceGeometry(face).normal);
}

// The face whose outward normal (in model coordinates) is nearest to n.
int FaceAlong(const Vec3& n) {
  int best = 1;
  for (int face = 2; face <= 6; ++face)
    if (Dot(FaceGeometry(face).normal, n) > Dot(FaceGeometry(best).normal, n)) best = face;
  return best;
}

Vec3 Negated(const Vec3& v) {
  return {-v.x, -v.y, -v.z};
}

}  // namespace

float Facing(const Quat& q, int face) {
  CCamera camera;
  camera.SetOrientation(q);
  float m[16];
  camera.ModelView(m);
  const Vec3 n = FaceGeometry(face).normal;
  return m[2] * n.x + m[6] * n.y + m[10] * n.z;
}

Quat LayerView(int stage) {
  if (stage == 2) return Looking(0.0f);
  // Whichever tilt shows the wanted face: bottom for the first layer, top for the last.
  const int face = stage < 2 ? 1 : 6;
  const Quat up = Looking(kTilt);
  const Quat down = Looking(-kTilt);
  return Facing(up, face) > Facing(down, face) ? up : down;
}

Quat HoldView(int front) {
  // F R B L in the order a quarter turn of the whole cube brings them to the front.
  int quarter = 0;
  switch (front) {
    case 3: quarter = 1; break;
    case 4: quarter = 2; break;
    case 5: quarter = 3; break;
    default: break;
  }
  return (LayerView(6) * Quat::AboutAxis(-90.0f * static_cast<float>(quarter), 0.0f, 1.0f, 0.0f)).Normalised();
}

int FaceSeenAs(const Quat& q, char letter) {
  int front = 1;
  for (int face = 2; face <= 6; ++face)
    if (EyeNormal(q, face).z > EyeNormal(q, front).z) front = face;
  const Vec3 f = FaceGeometry(front).normal;
  int up = 0;
  for (int face = 1; face <= 6; ++face) {
    // Only the four faces around the front can be its top.
    if (Dot(FaceGeometry(face).normal, f) * Dot(FaceGeometry(face).normal, f) > 0.25f) continue;
    if (up == 0 || EyeNormal(q, face).y > EyeNormal(q, up).y) up = face;
  }
  const Vec3 u = FaceGeometry(up).normal;
  // Eye x is eye y cross eye z: the right is the top's normal cross the front's.
  const Vec3 r = {u.y * f.z - u.z * f.y, u.z * f.x - u.x * f.z, u.x * f.y - u.y * f.x};
  switch (letter) {
    case 'F': return front;
    case 'B': return FaceAlong(Negated(f));
    case 'U': return up;
    case 'D': return FaceAlong(Negated(u));
    case 'R': return FaceAlong(r);
    case 'L': return FaceAlong(Negated(r));
    default: return 0;
  }
}

Quat TurnedHold(const Quat& q, int quarters) {
  const Vec3 up = FaceGeometry(FaceSeenAs(q, 'U')).normal;
  // Clockwise seen from above is negative about the axis pointing up.
  return (q * Quat::AboutAxis(-90.0f * static_cast<float>(quarters), up.x, up.y, up.z)).Normalised();
}

}  // namespace view
