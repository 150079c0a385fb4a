#include "view/scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view/cube_draw.h"

namespace view {

void InitGL(int width, int height) {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glDepthFunc(GL_LESS);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // The surface never changes size, so the projection is set once.
  gluPerspective(45.0, static_cast<float>(width) / static_cast<float>(height), 0.1f, 100.0);
  glMatrixMode(GL_MODELVIEW);
}

void RenderScene(const CCube& cube, float angleX, float angleY, float angleZ) {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -10.0f);
  glRotatef(angleX, 1.0f, 0.0f, 0.0f);
  glRotatef(angleY, 0.0f, 1.0f, 0.0f);
  glRotatef(angleZ, 0.0f, 0.0f, 1.0f);
  DrawCube(cube);
  glFinish();
}

}  // namespace view
