// Drawing of the model's cubies: one flat-coloured quad per side, interior sides
// included; the depth test of the scene hides what is not seen.

#include <GL/gl.h>

#include "model/cube.h"

namespace {

void Quad(const CSideColor& c, const float (&v)[4][3]) {
  glColor3f(c.r, c.g, c.b);
  glBegin(GL_QUADS);
  for (const auto& p : v) glVertex3f(p[0], p[1], p[2]);
  glEnd();
}

}  // namespace

void CCubie::Draw() const {
  const float X = cornerX;
  const float Y = cornerY;
  const float Z = cornerZ;
  const float s = size;
  // The box reaches from the corner towards +x, +y and -z.
  const float X1 = X + s;
  const float Y1 = Y + s;
  const float Z1 = Z - s;

  Quad(sides[1], {{X, Y, Z}, {X, Y1, Z}, {X1, Y1, Z}, {X1, Y, Z}});
  Quad(sides[4], {{X, Y, Z}, {X, Y, Z1}, {X, Y1, Z1}, {X, Y1, Z}});
  Quad(sides[2], {{X1, Y, Z}, {X1, Y, Z1}, {X1, Y1, Z1}, {X1, Y1, Z}});
  Quad(sides[3], {{X, Y, Z1}, {X, Y1, Z1}, {X1, Y1, Z1}, {X1, Y, Z1}});
  Quad(sides[5], {{X, Y1, Z}, {X, Y1, Z1}, {X1, Y1, Z1}, {X1, Y1, Z}});
  Quad(sides[0], {{X, Y, Z}, {X, Y, Z1}, {X1, Y, Z1}, {X1, Y, Z}});
}

void CCube::Draw() const {
  for (const auto& plane : cubies)
    for (const auto& row : plane)
      for (const auto& cubie : row) cubie.Draw();
}
