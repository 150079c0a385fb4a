#pragma once

// Turning a face by dragging across its stickers: which face turn a drag from a
// sticker asks for. Plain geometry through the scene's camera, no drawing; the
// sticker under the press comes from PickSticker (view/camera.h).

#include "view/camera.h"

namespace view {

// A drag from (x0, y0) to (x1, y1) of a width x height view (origin top left) as a
// movement on the plane of `face`, in model units; false when either end's ray
// misses that plane (seen edge-on or from behind).
bool DragOnFace(const CCamera& camera, float width, float height, int face, float x0, float y0, float x1,
                float y1, Vec3* drag);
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
