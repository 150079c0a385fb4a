#include "view/cube_draw.h"

#include <GL/gl.h>

#include "model/cube.h"

namespace view {

namespace {

void Quad(int code, const float (&v)[4][3]) {
  const Rgb c = StickerColour(code);
  glColor3f(c.r, c.g, c.b);
  glBegin(GL_QUADS);
  for (const auto& p : v) glVertex3f(p[0], p[1], p[2]);
  glEnd();
}

void DrawCubie(const CCubie& cubie, const Point& corner) {
  const float X = corner.x;
  const float Y = corner.y;
  const float Z = corner.z;
  const float s = kCubieSize;
  const float X1 = X + s;
  const float Y1 = Y + s;
  const float Z1 = Z - s;

  Quad(cubie.GetColor(1), {{X, Y, Z}, {X, Y1, Z}, {X1, Y1, Z}, {X1, Y, Z}});
  Quad(cubie.GetColor(4), {{X, Y, Z}, {X, Y, Z1}, {X, Y1, Z1}, {X, Y1, Z}});
  Quad(cubie.GetColor(2), {{X1, Y, Z}, {X1, Y, Z1}, {X1, Y1, Z1}, {X1, Y1, Z}});
  Quad(cubie.GetColor(3), {{X, Y, Z1}, {X, Y1, Z1}, {X1, Y1, Z1}, {X1, Y, Z1}});
  Quad(cubie.GetColor(5), {{X, Y1, Z}, {X, Y1, Z1}, {X1, Y1, Z1}, {X1, Y1, Z}});
  Quad(cubie.GetColor(0), {{X, Y, Z}, {X, Y, Z1}, {X1, Y, Z1}, {X1, Y, Z}});
}

}  // namespace

void DrawCube(const CCube& cube) {
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y)
      for (int z = 0; z < 3; ++z) DrawCubie(cube.cubies[x][y][z], CubieCorner(x, y, z));
}

}  // namespace view
