#pragma once

// The view of the cube: one orientation and one distance. The eye looks down -z at
// the centre of the lattice; the orientation turns the cube about that centre, so
// that the cube never swings off the middle of the view.

#include <optional>

#include "view/cube_draw.h"

namespace view {

// A rotation as a unit quaternion.
struct Quat {
  float w = 1.0f, x = 0.0f, y = 0.0f, z = 0.0f;

  // axis need not be of unit length; degrees counter-clockwise looking down the axis.
  static Quat AboutAxis(float degrees, float ax, float ay, float az);
  friend Quat operator*(const Quat& a, const Quat& b);
  Quat Normalised() const;
  // The rotation t of the way (0..1) from a to b along the shorter arc.
  static Quat Slerp(const Quat& a, const Quat& b, float t);
  // Column-major 3x3: m[col * 3 + row].
  void ToMatrix(float (&m)[9]) const;
  Vec3 Rotate(const Vec3& p) const;
};

// Distance from the eye to the lattice's centre at start-up, and the limits of the
// wheel's zoom: the whole cube stays in view, and the eye stays outside it.
inline constexpr float kStartDistance = 8.0f;
inline constexpr float kMinDistance = 5.5f;
inline constexpr float kMaxDistance = 20.0f;
// Vertical field of view, degrees.
inline constexpr float kFieldOfView = 45.0f;

// The lattice's centre in model units: one edge behind the model origin.
inline constexpr Vec3 kLatticeCentre = {0.0f, 0.0f, -kCubieSize};

class CCamera {
 public:
  const Quat& Orientation() const { return orientation; }
  float Distance() const { return distance; }
  void SetOrientation(const Quat& q) { orientation = q.Normalised(); }
  void SetDistance(float d);

  // Turns the cube about an axis given in eye coordinates (x right, y up, z towards
  // the viewer), whatever its orientation now.
  void TurnOnScreen(float degrees, float ax, float ay, float az);
  // Distance multiplied by factor, within the limits.
  void Zoom(float factor);
  void Reset();

  // Column-major 4x4 modelview: eye from model.
  void ModelView(float (&m)[16]) const;
  // A model point in eye coordinates.
  Vec3 ToEye(const Vec3& p) const;
  // The eye's place in model units.
  Vec3 Eye() const;

 private:
  Quat orientation;
  float distance = kStartDistance;
};

// The sticker under a point of the view: face 1..6, sticker 1..9 (the model's
// numbering) and the point hit, in model units.
struct StickerHit {
  int face = 0;
  int sticker = 0;
  Vec3 point{};
};

// The ray from the eye through point (px, py) of a width x height view (origin top
// left, any units as long as all three agree), in model units; the direction is not
// of unit length.
struct Ray {
  Vec3 origin;
  Vec3 direction;
};
Ray PickRay(const CCamera& camera, float px, float py, float width, float height);

// Casts the ray through (px, py) against the 54 stickers of the still cube, and
// returns the nearest one hit.
std::optional<StickerHit> PickSticker(const CCamera& camera, float px, float py, float width, float height);

// Where a model point lands in a width x height view (origin top left).
Vec3 Project(const CCamera& camera, const Vec3& p, float width, float height);

}  // namespace view
