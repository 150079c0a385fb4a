#include "view/turn_arrow.h"

#include <GL/gl.h>

#include <cmath>
#include <vector>

namespace view {

namespace {

// Sizes in model units, a cubie being 0.8: a shaft under a quarter of a cubie wide,
// a head over half a cubie wide, and an outline thick enough to read at the
// window's size.
constexpr float kShaftHalf = 0.09f;
constexpr float kHeadHalf = 0.23f;
constexpr float kHeadLength = 0.32f;
constexpr float kOutline = 0.03f;
// Off the face's plane: three times the stickers' own lift, so that the depth test
// puts the arrow in front of them at any zoom.
constexpr float kLift = 3.0f * kStickerLift;
// The curved arrow runs through the middles of the edge stickers and leaves a gap
// where the screen's "up" crosses the face, so that it looks the same way up
// however the cube is turned.
constexpr float kArcRadius = kCubieSize;
constexpr float kArcGap = 70.0f * kPi / 180.0f;
constexpr float kArcStep = 5.0f * kPi / 180.0f;
// A straight arrow along a row of three stickers (they reach 1.14 either side of
// its middle): its tail and its tip.
constexpr float kRowTail = -0.95f;
constexpr float kRowTip = 1.0f;
// How much a face must turn towards the eye (the cosine between its outward normal
// and the way to the eye) to carry the curved arrow, or a side face a straight one:
// seen more slanted, an arrow is a smear of a few pixels.
constexpr float kFaceSeen = 0.2f;
// Beside the layer: how far from the turning axis the arrows run. Seen head on from
// the far side at the start-up distance, the front face covers up to 1.55 there.
constexpr float kBesideDistance = 1.9f;

constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const Vec3& a) {
  return std::sqrt(Dot(a, a));
}

// A point of the arrow's own plane.
struct Pt {
  float a, b;
};
Pt operator+(Pt p, Pt q) {
  return {p.a + q.a, p.b + q.b};
}
Pt operator-(Pt p, Pt q) {
  return {p.a - q.a, p.b - q.b};
}
Pt operator*(Pt p, float s) {
  return {p.a * s, p.b * s};
}
float Distance(Pt p, Pt q) {
  return std::hypot(p.a - q.a, p.b - q.b);
}

// An arrow laid out flat: the shaft along `line`, each point with its unit normal,
// and the head from the shaft's end to `tip`.
struct FlatArrow {
  std::vector<Pt> line;
  std::vector<Pt> normals;
  Pt tip{};
};

// Where a flat arrow lies in the model: its plane's origin and two unit axes.
struct Placed {
  Vec3 origin, x, y;
  FlatArrow arrow;
};

void Vertex(const Placed& p, Pt q) {
  const Vec3 v = p.origin + p.x * q.a + p.y * q.b;
  glVertex3f(v.x, v.y, v.z);
}

// The shaft, `grow` wider on each side and longer at its tail: the outline when
// grow is positive. At the head's end the head covers whatever the outline adds.
void DrawShaft(const Placed& p, float grow) {
  const FlatArrow& f = p.arrow;
  const float half = kShaftHalf + grow;
  glBegin(GL_QUAD_STRIP);
  if (grow > 0.0f && f.line.size() > 1) {
    const Pt along = f.line[1] - f.line[0];
    const Pt back = f.line[0] - along * (grow / Distance(f.line[1], f.line[0]));
    Vertex(p, back + f.normals[0] * half);
    Vertex(p, back - f.normals[0] * half);
  }
  for (std::size_t i = 0; i < f.line.size(); ++i) {
    Vertex(p, f.line[i] + f.normals[i] * half);
    Vertex(p, f.line[i] - f.normals[i] * half);
  }
  glEnd();
}

// The head, its sides moved out by `grow`: every side of a triangle moves out by
// the same amount when it is scaled about its incentre.
void DrawHead(const Placed& p, float grow) {
  const FlatArrow& f = p.arrow;
  Pt corner[3] = {f.line.back() + f.normals.back() * kHeadHalf, f.line.back() - f.normals.back() * kHeadHalf,
                  f.tip};
  if (grow > 0.0f) {
    const float side[3] = {Distance(corner[1], corner[2]), Distance(corner[2], corner[0]),
                           Distance(corner[0], corner[1])};
    const float perimeter = side[0] + side[1] + side[2];
    const Pt centre = (corner[0] * side[0] + corner[1] * side[1] + corner[2] * side[2]) * (1.0f / perimeter);
    const Pt u = corner[1] - corner[0], v = corner[2] - corner[0];
    const float inradius = std::fabs(u.a * v.b - u.b * v.a) / perimeter;
    for (Pt& c : corner) c = centre + (c - centre) * ((inradius + grow) / inradius);
  }
  glBegin(GL_TRIANGLES);
  for (const Pt& c : corner) Vertex(p, c);
  glEnd();
}

Vec3 FaceCentre(int face) {
  return kLatticeCentre + FaceGeometry(face).normal * (1.5f * kCubieSize);
}

// The cosine between the face's outward normal and the way from its centre to the eye.
float Seen(const Vec3& eye, int face) {
  const Vec3 toEye = eye - FaceCentre(face);
  return Dot(FaceGeometry(face).normal, toEye) / Length(toEye);
}

// Round the face's centre, the gap at the top of the screen; sigma +1 turns
// counter-clockwise seen from outside, -1 clockwise.
Placed OnFace(int face, float sigma, const CCamera& camera) {
  const Vec3 n = FaceGeometry(face).normal;
  const Quat& q = camera.Orientation();
  const Vec3 up = Quat{q.w, -q.x, -q.y, -q.z}.Rotate({0.0f, 1.0f, 0.0f});
  Vec3 x = up - n * Dot(up, n);
  // Only a face seen edge-on has the screen's up along its normal.
  x = Length(x) > 1e-3f ? x * (1.0f / Length(x)) : FaceGeometry(face).u;
  // x, y and n right-handed: angles grow counter-clockwise seen from outside.
  Placed p{FaceCentre(face) + n * kLift, x, Cross(n, x), {}};
  const float tail = sigma * kArcGap / 2.0f;
  const float tip = -sigma * kArcGap / 2.0f + sigma * 2.0f * kPi;
  const float end = tip - sigma * kHeadLength / kArcRadius;
  const int steps = static_cast<int>(std::ceil(std::fabs(end - tail) / kArcStep));
  for (int i = 0; i <= steps; ++i) {
    const float t = tail + (end - tail) * static_cast<float>(i) / static_cast<float>(steps);
    const Pt radial = {std::cos(t), std::sin(t)};
    p.arrow.line.push_back(radial * kArcRadius);
    p.arrow.normals.push_back(radial);
  }
  p.arrow.tip = Pt{std::cos(tip), std::sin(tip)} * kArcRadius;
  return p;
}

// A straight arrow along x, from kRowTail to kRowTip.
FlatArrow Straight() {
  FlatArrow f;
  f.line = {{kRowTail, 0.0f}, {kRowTip - kHeadLength, 0.0f}};
  f.normals = {{0.0f, 1.0f}, {0.0f, 1.0f}};
  f.tip = {kRowTip, 0.0f};
  return f;
}

std::vector<Placed> Layout(const TurnArrow& arrow, const CCamera& camera) {
  const Vec3 eye = camera.Eye();
  const float sigma = arrow.dir ? -1.0f : 1.0f;
  if (Seen(eye, arrow.face) > kFaceSeen) return {OnFace(arrow.face, sigma, camera)};

  const Vec3 n = FaceGeometry(arrow.face).normal;
  std::vector<Placed> onSides, beside;
  for (int side = 1; side <= 6; ++side) {
    const Vec3 s = FaceGeometry(side).normal;
    if (Dot(s, n) != 0.0f) continue;
    // A clockwise turn (about -n) carries a point out along s towards s x n.
    const Vec3 motion = arrow.dir ? Cross(s, n) : Cross(n, s);
    if (Seen(eye, side) > kFaceSeen)
      onSides.push_back({FaceCentre(side) + n * kCubieSize + s * kLift, motion, n, Straight()});
    beside.push_back({kLatticeCentre + n * kCubieSize + s * kBesideDistance, motion, s, Straight()});
  }
  return onSides.empty() ? beside : onSides;
}

void Colour(const Rgb& c) {
  glColor3f(c.r, c.g, c.b);
}

}  // namespace

void DrawTurnArrow(const TurnArrow& arrow, const CCamera& camera) {
  if (arrow.face < 1 || arrow.face > 6) return;
  const std::vector<Placed> parts = Layout(arrow, camera);

  // Depth writes off: each part of the arrow is drawn over the parts before it,
  // outlines first, while the cube's depth still hides what lies behind it.
  GLboolean depthMaskWas = GL_TRUE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMaskWas);
  const GLboolean depthTestWas = glIsEnabled(GL_DEPTH_TEST);
  const GLboolean cullWas = glIsEnabled(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  Colour(kArrowOutline);
  for (const Placed& p : parts) {
    DrawShaft(p, kOutline);
    DrawHead(p, kOutline);
  }
  Colour(kArrowColour);
  for (const Placed& p : parts) {
    DrawShaft(p, 0.0f);
    DrawHead(p, 0.0f);
  }
  glDepthMask(depthMaskWas);
  if (!depthTestWas) glDisable(GL_DEPTH_TEST);
  if (cullWas) glEnable(GL_CULL_FACE);
}

}  // namespace view
