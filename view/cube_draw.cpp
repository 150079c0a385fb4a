#include "view/cube_draw.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/cube.h"
#include "model/move.h"

namespace view {

namespace {

// The cubies' bodies: black, a hair lighter than the background so that their
// edges read where they meet it.
constexpr Rgb kBody = {0.06f, 0.06f, 0.06f};

// Outward direction of each side 0..5 of a cubie (0 -y, 1 +z, 2 +x, 3 -z, 4 -x, 5 +y).
constexpr Vec3 kSideNormal[6] = {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}};

Vec3 Mul(const float (&m)[9], const Vec3& p) {
  return {m[0] * p.x + m[3] * p.y + m[6] * p.z, m[1] * p.x + m[4] * p.y + m[7] * p.z,
          m[2] * p.x + m[5] * p.y + m[8] * p.z};
}

void AxisRotation(const Vec3& a, float degrees, float (&m)[9]) {
  const float r = degrees * kPi / 180.0f;
  const float c = std::cos(r);
  const float s = std::sin(r);
  const float t = 1.0f - c;
  m[0] = t * a.x * a.x + c;
  m[1] = t * a.x * a.y + s * a.z;
  m[2] = t * a.x * a.z - s * a.y;
  m[3] = t * a.x * a.y - s * a.z;
  m[4] = t * a.y * a.y + c;
  m[5] = t * a.y * a.z + s * a.x;
  m[6] = t * a.x * a.z + s * a.y;
  m[7] = t * a.y * a.z - s * a.x;
  m[8] = t * a.z * a.z + c;
}

void Mul(const float (&a)[9], const float (&b)[9], float (&out)[9]) {
  for (int col = 0; col < 3; ++col)
    for (int row = 0; row < 3; ++row)
      out[col * 3 + row] =
          a[0 * 3 + row] * b[col * 3 + 0] + a[1 * 3 + row] * b[col * 3 + 1] + a[2 * 3 + row] * b[col * 3 + 2];
}

void Colour(const Rgb& c, float shade) {
  glColor3f(c.r * shade, c.g * shade, c.b * shade);
}

void Vertex(const Vec3& p) {
  glVertex3f(p.x, p.y, p.z);
}

// The letters as strokes: polylines in a cell 0.6 wide and 1 high (y up), drawn as
// thick quads so that they scale with the sticker and read at every zoom, with no
// font to load.
struct Pt2 {
  float x, y;
};
struct Stroke {
  const Pt2* points;
  int count;
};
constexpr Pt2 kU[] = {{0, 1}, {0, 0.3f}, {0.08f, 0.08f}, {0.3f, 0}, {0.52f, 0.08f}, {0.6f, 0.3f}, {0.6f, 1}};
constexpr Pt2 kRStem[] = {{0, 0},        {0, 1},         {0.4f, 1},    {0.56f, 0.92f},
                          {0.6f, 0.75f}, {0.56f, 0.58f}, {0.4f, 0.5f}, {0, 0.5f}};
constexpr Pt2 kRLeg[] = {{0.3f, 0.5f}, {0.6f, 0}};
constexpr Pt2 kFStem[] = {{0, 0}, {0, 1}, {0.6f, 1}};
constexpr Pt2 kFBar[] = {{0, 0.52f}, {0.45f, 0.52f}};
constexpr Pt2 kD[] = {{0, 0},       {0, 1},         {0.3f, 1}, {0.52f, 0.88f},
                      {0.6f, 0.5f}, {0.52f, 0.12f}, {0.3f, 0}, {0, 0}};
constexpr Pt2 kL[] = {{0, 1}, {0, 0}, {0.55f, 0}};
constexpr Pt2 kBUpper[] = {{0, 0},         {0, 1},       {0.38f, 1},     {0.52f, 0.92f},
                           {0.55f, 0.76f}, {0.5f, 0.6f}, {0.38f, 0.53f}, {0, 0.53f}};
constexpr Pt2 kBLower[] = {{0.38f, 0.53f}, {0.54f, 0.45f}, {0.6f, 0.27f}, {0.54f, 0.08f}, {0.38f, 0}, {0, 0}};

struct Glyph {
  char letter;
  Stroke strokes[2];
};
constexpr Glyph kGlyphs[] = {
    {'U', {{kU, 7}, {nullptr, 0}}}, {'R', {{kRStem, 8}, {kRLeg, 2}}}, {'F', {{kFStem, 3}, {kFBar, 2}}},
    {'D', {{kD, 8}, {nullptr, 0}}}, {'L', {{kL, 3}, {nullptr, 0}}},   {'B', {{kBUpper, 8}, {kBLower, 6}}},
};
// The cell's size on the sticker (an inset sticker is 0.68 across), the strokes'
// half width in cell units, and the letters' lift: over the sticker, under the arrow.
constexpr float kLetterHeight = 0.42f;
constexpr float kLetterHalfStroke = 0.075f;
constexpr float kLetterLift = 2.0f * kStickerLift;

// The letter of code on the sticker centred at c, on the plane with outward normal
// n; up is the screen's up in the same coordinates, so that the letter stands
// upright, turned to the nearest of the sticker's own edges.
void DrawLetter(int code, const Vec3& c, const Vec3& n, const Vec3& u, const Vec3& v, const Vec3& up,
                const Rgb& sticker) {
  const char letter = ColourLetter(code);
  const Glyph* glyph = nullptr;
  for (const Glyph& g : kGlyphs)
    if (g.letter == letter) glyph = &g;
  if (glyph == nullptr) return;
  Vec3 y = u;
  float best = -2.0f;
  for (const Vec3& d : {u, -u, v, -v})
    if (Dot(d, up) > best) best = Dot(d, up), y = d;
  // Seen from outside: x, y and n right-handed.
  const Vec3 x = {y.y * n.z - y.z * n.y, y.z * n.x - y.x * n.z, y.x * n.y - y.y * n.x};
  const Vec3 origin = c + n * kLetterLift;
  const auto at = [&](float a, float b) {
    return origin + x * ((a - 0.3f) * kLetterHeight) + y * ((b - 0.5f) * kLetterHeight);
  };
  const Rgb mark = LetterColour(sticker);
  glColor3f(mark.r, mark.g, mark.b);
  glBegin(GL_QUADS);
  for (const Stroke& stroke : glyph->strokes) {
    for (int i = 0; i + 1 < stroke.count; ++i) {
      const Pt2 p = stroke.points[i];
      const Pt2 q = stroke.points[i + 1];
      const float length = std::hypot(q.x - p.x, q.y - p.y);
      // Square ends, half a stroke past each point: the joints close.
      const float dx = (q.x - p.x) / length * kLetterHalfStroke;
      const float dy = (q.y - p.y) / length * kLetterHalfStroke;
      Vertex(at(p.x - dx + dy, p.y - dy - dx));
      Vertex(at(q.x + dx + dy, q.y + dy - dx));
      Vertex(at(q.x + dx - dy, q.y + dy + dx));
      Vertex(at(p.x - dx - dy, p.y - dy + dx));
    }
  }
  glEnd();
}

// One cubie: the black box, then a sticker on each side that faces out of the
// lattice. Inner sides carry no sticker: they show only while a layer turns, and a
// real cube is black there.
//
// Only the sides on the surface of the cubie's block are drawn: the block is the
// whole cube, or while a layer turns, that layer and the rest. A side that touches a
// neighbour of its own block lies inside the block and is hidden from every view, so
// leaving it out spares the rasteriser most of the frame.
//
// The bodies are drawn first, then the stickers: a sticker stands off its side, so
// seen almost edge-on from behind it can show past the cube's outline, and only
// the bodies' back sides are culled.
enum class Pass { kBodies, kStickers };

// The thickness of the focus pieces' outline, from the cubie's edge inwards over the
// rim of the sticker, and of the home's thin one, which stays off the sticker: four
// times as broad, so that the two never read as the same mark.
constexpr float kFocusFrame = 0.14f;
constexpr float kHomeFrame = 0.035f;
// In front of the stickers, behind the letters.
constexpr float kFrameLift = 1.5f * kStickerLift;

// The square ring on side `side` of slot x, y, z between the cubie's edge and
// `width` inside it, in the current colour.
void DrawFrame(int x, int y, int z, int side, float width) {
  const Vec3 k = CubieCorner(x, y, z);
  const float h = kCubieSize / 2;
  const Vec3 n = kSideNormal[side];
  const Vec3 c = Vec3{k.x + h, k.y + h, k.z - h} + n * (h + kFrameLift);
  const Vec3 u = n.x != 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 v = n.z != 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
  const float i = h - width;
  const auto quad = [&](float u0, float v0, float u1, float v1) {
    Vertex(c + u * u0 + v * v0);
    Vertex(c + u * u1 + v * v0);
    Vertex(c + u * u1 + v * v1);
    Vertex(c + u * u0 + v * v1);
  };
  glBegin(GL_QUADS);
  quad(-h, i, h, h);
  quad(-h, -h, h, -i);
  quad(-h, -i, -i, i);
  quad(i, -i, h, i);
  glEnd();
}

bool OuterSide(int x, int y, int z, int side) {
  const Vec3 n = kSideNormal[side];
  const int index[3] = {x, y, z};
  const int axis = n.x != 0 ? 0 : n.y != 0 ? 1 : 2;
  return index[axis] == (n.x + n.y + n.z > 0 ? 2 : 0);
}

void DrawCubie(const CCube& cube, int x, int y, int z, const float (&eye)[9], int turningFace, Pass pass,
               const DrawOptions& options) {
  const CCubie& cubie = cube.cubies[x][y][z];
  const bool masked = options.mask.On();
  const bool focus = masked && RoleOf(x, y, z, options.mask) == PieceRole::kFocus;
  const Vec3 k = CubieCorner(x, y, z);
  const float s = kCubieSize;
  const Vec3 mid = {k.x + s / 2, k.y + s / 2, k.z - s / 2};
  const int index[3] = {x, y, z};

  for (int side = 0; side < 6; ++side) {
    const Vec3 n = kSideNormal[side];
    const int axis = n.x != 0 ? 0 : n.y != 0 ? 1 : 2;
    const int dir = n.x + n.y + n.z > 0 ? 1 : -1;
    const bool outer = index[axis] == (dir > 0 ? 2 : 0);
    if (!outer) {
      int next[3] = {x, y, z};
      next[axis] += dir;
      const bool cut = turningFace != 0 &&
                       InLayer(turningFace, x, y, z) != InLayer(turningFace, next[0], next[1], next[2]);
      if (!cut) continue;
    }
    const float nz = Mul(eye, n).z;
    // u and v: the two axes of the side's plane, in the order that makes the quad
    // counter-clockwise seen from outside, so that the back sides are culled.
    Vec3 u = n.x != 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    Vec3 v = n.z != 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    const float towardsNormal =
        (u.y * v.z - u.z * v.y) * n.x + (u.z * v.x - u.x * v.z) * n.y + (u.x * v.y - u.y * v.x) * n.z;
    if (towardsNormal < 0) std::swap(u, v);
    const float h = s / 2;
    const auto at = [&](float du, float dv, float lift) { return mid + n * (h + lift) + u * du + v * dv; };
    const float shade = Shade(nz);
    if (pass == Pass::kBodies) {
      Colour(kBody, shade);
      glBegin(GL_QUADS);
      Vertex(at(-h, -h, 0));
      Vertex(at(h, -h, 0));
      Vertex(at(h, h, 0));
      Vertex(at(-h, h, 0));
      glEnd();
      continue;
    }
    if (!outer) continue;
    const float e = h - kStickerInset;
    const int code = cubie.GetColor(side);
    const StickerLook look = masked ? LookOf(cube, x, y, z, side, options.mask) : StickerLook::kFull;
    const Rgb colour = LookColour(look, StickerColour(code, options));
    Colour(colour, look == StickerLook::kGrey ? 1.0f : shade);
    glBegin(GL_QUADS);
    Vertex(at(-e, -e, kStickerLift));
    Vertex(at(e, -e, kStickerLift));
    Vertex(at(e, e, kStickerLift));
    Vertex(at(-e, e, kStickerLift));
    glEnd();
    if (focus) {
      glColor3f(kFocusOutline.r, kFocusOutline.g, kFocusOutline.b);
      DrawFrame(x, y, z, side, kFocusFrame);
    }
    // A grey sticker stands for no colour: it has no letter either.
    if (options.letters && look != StickerLook::kGrey) {
      // The screen's up in the cubie's coordinates: the eye rotation's second row.
      DrawLetter(code, mid + n * h, n, u, v, {eye[1], eye[4], eye[7]}, colour);
    }
  }
}

}  // namespace

char ColourLetter(int code) {
  return code >= 0 && code < 6 ? FaceLetter(code + 1) : '?';
}

Rgb LookColour(StickerLook look, const Rgb& full) {
  switch (look) {
    case StickerLook::kFull: break;
    case StickerLook::kPale: {
      const auto mix = [](float c, float grey) { return c * (1.0f - kDoneShare) + grey * kDoneShare; };
      return {mix(full.r, kDoneGrey.r), mix(full.g, kDoneGrey.g), mix(full.b, kDoneGrey.b)};
    }
    case StickerLook::kGrey: return kNotYetGrey;
  }
  return full;
}

Rgb LetterColour(const Rgb& c) {
  // Relative luminance: yellow, white, green and orange are light, blue, red and
  // magenta dark.
  const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luminance > 0.45f ? kLetterDark : kLetterLight;
}

FaceFrame FaceGeometry(int face) {
  const Vec3 n = kSideNormal[std::clamp(face, 1, 6) - 1];
  // Every outer plane lies 1.5 edges from the lattice's centre (0, 0, -s).
  const float offset = 1.5f * kCubieSize + (-kCubieSize) * n.z;
  const Vec3 u = n.x != 0 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 v = n.z != 0 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
  return {n, offset, u, v};
}

Vec3 StickerCentre(int face, int sticker) {
  const CCube::Slot slot = CCube::StickerSlot(face, sticker);
  const Vec3 k = CubieCorner(slot.x, slot.y, slot.z);
  const float h = kCubieSize / 2;
  const Vec3 n = kSideNormal[face - 1];
  return {k.x + h + n.x * h, k.y + h + n.y * h, k.z - h + n.z * h};
}

LayerTurn TurnStill(int face, bool dir, float fraction) {
  const float left = 90.0f * (1.0f - std::clamp(fraction, 0.0f, 1.0f));
  // Clockwise seen from outside is negative about the outward normal: the new
  // state turned back counter-clockwise by what is left shows the old one.
  return {face, dir ? left : -left};
}

bool IsTurning(const LayerTurn* turn) {
  return turn != nullptr && turn->face >= 1 && turn->face <= 6 && turn->degrees != 0.0f;
}

bool InLayer(int face, int x, int y, int z) {
  switch (face) {
    case 1: return y == 0;
    case 2: return z == 2;
    case 3: return x == 2;
    case 4: return z == 0;
    case 5: return x == 0;
    case 6: return y == 2;
    default: return false;
  }
}

float Shade(float nz) {
  return 1.0f - 0.5f * (1.0f - std::clamp(nz, 0.0f, 1.0f));
}

void DrawCube(const CCube& cube, const float (&eyeRotation)[9], const LayerTurn* turn,
              const DrawOptions& options) {
  const bool turning = IsTurning(turn);
  float layerEye[9];
  Vec3 axis{};
  if (turning) {
    axis = kSideNormal[turn->face - 1];
    float r[9];
    AxisRotation(axis, turn->degrees, r);
    Mul(eyeRotation, r, layerEye);
  }
  const int turningFace = turning ? turn->face : 0;
  // Each block is a closed box seen from outside: a body side turned away from the
  // eye is always behind one turned towards it.
  // Saved and restored one by one: glPushAttrib of the whole group costs several
  // milliseconds on the first frame of a software renderer.
  const GLboolean cullWas = glIsEnabled(GL_CULL_FACE);
  GLint cullModeWas = GL_BACK;
  GLint frontFaceWas = GL_CCW;
  glGetIntegerv(GL_CULL_FACE_MODE, &cullModeWas);
  glGetIntegerv(GL_FRONT_FACE, &frontFaceWas);
  glCullFace(GL_BACK);
  glFrontFace(GL_CCW);
  for (const Pass pass : {Pass::kBodies, Pass::kStickers}) {
    if (pass == Pass::kBodies)
      glEnable(GL_CULL_FACE);
    else
      glDisable(GL_CULL_FACE);
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z) {
          if (turning && InLayer(turn->face, x, y, z)) {
            // About the axis through the lattice's centre.
            glPushMatrix();
            glTranslatef(0.0f, 0.0f, -kCubieSize);
            glRotatef(turn->degrees, axis.x, axis.y, axis.z);
            glTranslatef(0.0f, 0.0f, kCubieSize);
            DrawCubie(cube, x, y, z, layerEye, turningFace, pass, options);
            glPopMatrix();
          } else {
            DrawCubie(cube, x, y, z, eyeRotation, turningFace, pass, options);
          }
        }
  }
  // The places are the cube's, not a layer's: they stay while a layer turns.
  if (options.mask.On() && options.mask.homes != 0) {
    glColor3f(kFocusOutline.r, kFocusOutline.g, kFocusOutline.b);
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 3; ++y)
        for (int z = 0; z < 3; ++z)
          if ((options.mask.homes & SlotBit(x, y, z)) != 0)
            for (int side = 0; side < 6; ++side)
              if (OuterSide(x, y, z, side)) DrawFrame(x, y, z, side, kHomeFrame);
  }
  if (cullWas) glEnable(GL_CULL_FACE);
  glCullFace(static_cast<GLenum>(cullModeWas));
  glFrontFace(static_cast<GLenum>(frontFaceWas));
}

}  // namespace view
