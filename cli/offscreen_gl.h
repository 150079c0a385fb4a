#pragma once

// A picture of the cube drawn with no display at all: Mesa's surfaceless EGL
// platform, a context without any surface, and a framebuffer object to draw into.

#include <cstdint>
#include <string>
#include <vector>

#include "model/message.h"
#include "view/scene.h"

class CCube;

namespace view {
struct DrawOptions;
struct LayerTurn;
struct TurnArrow;
struct Quat;
}  // namespace view

namespace cli {

struct Picture {
  int width = 0;
  int height = 0;
  // RGBA, 4 bytes a pixel, rows from the top.
  std::vector<std::uint8_t> rgba;
};

// What the window's view may draw besides the still cube: a layer caught turning,
// the arrow of the next turn, and the stickers' letters and orange.
struct SceneExtras {
  const view::LayerTurn* turn = nullptr;
  const view::TurnArrow* arrow = nullptr;
  const view::DrawOptions* options = nullptr;
  // Where to look from, in place of the view angles: a learner's hold.
  const view::Quat* orientation = nullptr;
  // How far the eye stands from the cube's centre, as the wheel sets it; 0: as at
  // start-up.
  float distance = 0.0f;
  // Samples of each pixel, resolved before the pixels are read, where the OpenGL
  // gives a multisampled buffer of them (smooth edges, as the window draws); 1 or
  // where none is given: one sample a pixel.
  int samples = view::WantedSamples();
};

// Draws the cube as the window's view does, turned by the view angles (degrees),
// into a picture of width x height pixels. False when no offscreen OpenGL could be
// had; why then says which step failed, in Russian (render translates it).
bool RenderCube(const CCube& cube, int width, int height, float angleX, float angleY, Picture& out,
                std::string& why, const SceneExtras& extras = {});

// Writes the picture as PNG. False on failure, with why saying so.
bool WritePng(const std::string& path, const Picture& picture, Message& why);

}  // namespace cli
