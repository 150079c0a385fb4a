#pragma once

class CCube;

// The fixed scene: a perspective camera ten units in front of the model origin,
// looking down -z. Both functions need a current OpenGL context.
namespace view {

// One-time state of a fresh context: depth test, shading and the projection for a
// surface of width x height pixels. Leaves the modelview matrix selected.
void InitGL(int width, int height);

// One frame: clear, place the camera, turn by the view angles (degrees, about x,
// then y, then z), draw the cube and wait for the drawing to finish. Presenting the
// frame is the caller's surface's business.
void RenderScene(const CCube& cube, float angleX, float angleY, float angleZ);

}  // namespace view
