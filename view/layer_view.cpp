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

}  // namespace view
