#pragma once

class CCube;

// The scene: a perspective camera looking down -z at the lattice's centre, turned
// by the view's orientation. Both functions need a current OpenGL context.
namespace view {

class CCamera;
struct DrawOptions;
struct LayerTurn;
struct TurnArrow;

// Samples a pixel for smooth edges, where the OpenGL gives them: 4, or the number in
// MIRVALDA_SAMPLES. 0 means one sample a pixel, no multisampled buffer (MIRVALDA_SAMPLES
// 0 or 1: for a slow software renderer, and for tests that tell things apart by their
// exact colours).
int WantedSamples();

// The colour round the cube (black): RenderScene clears to it, and a surface that
// shows only the scene's parts (ScenePartsOf) clears the rest of the view to it.
inline constexpr float kBackground[3] = {0.0f, 0.0f, 0.0f};

// One-time state of a fresh context: depth test and shading. Leaves the modelview
// matrix selected.
void InitGL(int width, int height);

// One frame into a surface of width x height device pixels: viewport, projection,
// clear, camera, the cube (with turn's layer drawn turned, if any), the arrow of the
// next turn, if any, and a wait for the drawing to finish. Presenting the frame is
// the caller's surface's business. options: the stickers' letters and orange, none
// when not given.
//
// With options->hiddenFaces, a square in the bottom right corner shows the cube from
// behind and below (HiddenFacesInset), with the same turn and letters; the arrow
// stays in the main view, where the learner looks.
//
// The arrow is left out while a layer is drawn turned: the moving layer shows the
// turn then, and an arrow held to either part would float over the gap it opens.
void RenderScene(const CCube& cube, const CCamera& camera, int width, int height,
                 const LayerTurn* turn = nullptr, const TurnArrow* arrow = nullptr,
                 const DrawOptions* options = nullptr);

// The hidden faces' view: its square's side and margin in device pixels (origin
// bottom left, as OpenGL counts) for a surface of width x height, and its camera,
// the main one turned half round the screen's vertical: the eye stands opposite
// the main eye, so it sees just the faces the main eye cannot, the right way up;
// at the nearest distance, whatever the main view's zoom.
struct Inset {
  int x = 0, y = 0, side = 0;
};
Inset HiddenFacesInset(int width, int height);
CCamera HiddenFacesCamera(const CCamera& camera);

// The parts of a width x height surface (device pixels, origin bottom left) outside
// which RenderScene draws nothing but the background: a square round everything the
// cube can reach (turning layers, outlines, letters and, with arrow, the arrow of
// the next turn) and, with hiddenFaces, the hidden faces' square with its frame. A
// part of no size is none. Drawing multisampled costs by the pixel: a surface that
// draws only these parts so spends it where there is something to smooth.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};
struct SceneParts {
  PixelRect cube;
  PixelRect inset;
};
SceneParts ScenePartsOf(const CCamera& camera, int width, int height, bool arrow, bool hiddenFaces);

}  // namespace view
