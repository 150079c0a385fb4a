#pragma once

class CCube;

// The scene: a perspective camera looking down -z at the lattice's centre, turned
// by the view's orientation. Both functions need a current OpenGL context.
namespace view {

class CCamera;
struct DrawOptions;
struct LayerTurn;
struct TurnArrow;

// One-time state of a fresh context: depth test and shading. Leaves the modelview
// matrix selected.
void InitGL(int width, int height);

// One frame into a surface of width x height device pixels: viewport, projection,
// clear, camera, the cube (with turn's layer drawn turned, if any), the arrow of the
// next turn, if any, and a wait for the drawing to finish. Presenting the frame is
// the caller's surface's business. options: the stickers' letters and orange, none
// when not given.
//
// The arrow is left out while a layer is drawn turned: the moving layer shows the
// turn then, and an arrow held to either part would float over the gap it opens.
void RenderScene(const CCube& cube, const CCamera& camera, int width, int height,
                 const LayerTurn* turn = nullptr, const TurnArrow* arrow = nullptr,
                 const DrawOptions* options = nullptr);

}  // namespace view
