#pragma once

// Turning a face by dragging across its stickers: which sticker a point of the view
// shows, and which face turn a drag from it asks for. Plain geometry, no drawing:
// the camera is the scene's (perspective 45°, ten units away, turned by the view's
// rotation about the model origin).

namespace view {

struct Vec3 {
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// The view's rotation as a matrix: eye = R * model, before the camera's distance.
struct Rotation {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// The rotation the scene applies for the view angles: about x, then y, then z, in
// degrees, as RenderScene turns the model.
Rotation ViewRotation(float angleX, float angleY, float angleZ);

// The view as the mouse sees it: its rotation and its size in the pixels of the
// mouse's coordinates.
struct Camera {
  Rotation rotation;
  int width = 1;
  int height = 1;
};

struct StickerHit {
  int face = 0;  // 0: the point shows no sticker (it is off the cube)
  int sticker = 0;
};

// The sticker nearest the eye under pixel (px, py), y downwards.
StickerHit PickSticker(const Camera& camera, float px, float py);

// A drag from (x0, y0) to (x1, y1) as a movement on the plane of `face`, in model
// units; false when either end's ray misses that plane (seen edge-on).
bool DragOnFace(const Camera& camera, int face, float x0, float y0, float x1, float y1, Vec3* drag);

struct FaceTurn {
  int face = 0;  // 0: no turn
  bool dir = true;
};

// The rule: a drag that starts on sticker n of face f and moves by `drag` (model
// units; its part along the face's normal does not count) turns the layer that
// carries the sticker along the drag's main direction, so that the sticker follows
// the drag. A layer in the middle does not turn: nothing. Nor does a drag shorter
// than minLength.
FaceTurn TurnForDrag(int face, int sticker, const Vec3& drag, float minLength = 0.1f);

}  // namespace view
