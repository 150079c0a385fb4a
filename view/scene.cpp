#include "view/scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/turn_arrow.h"

namespace view {

void InitGL(int, int) {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClearDepth(1.0);
  glDepthFunc(GL_LESS);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glMatrixMode(GL_MODELVIEW);
}

void RenderScene(const CCube& cube, const CCamera& camera, int width, int height, const LayerTurn* turn,
                 const TurnArrow* arrow, const DrawOptions* options) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  // The surface may have been resized since the last frame: both follow it.
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kFieldOfView, static_cast<double>(width) / static_cast<double>(height), 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);

  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  float m[16];
  camera.ModelView(m);
  glLoadMatrixf(m);
  float r[9];
  camera.Orientation().ToMatrix(r);
  DrawCube(cube, r, turn, options != nullptr ? *options : DrawOptions{});
  if (arrow != nullptr && !IsTurning(turn)) DrawTurnArrow(*arrow, camera);
  glFinish();
}

}  // namespace view
