#pragma once

// What the 3D view draws besides the cube, asked for at every frame.

#include <optional>

#include "view/cube_draw.h"
#include "view/turn_arrow.h"

class IViewContent {
 public:
  virtual ~IViewContent() = default;
  // The arrow of the next turn, if any.
  virtual std::optional<view::TurnArrow> Arrow() const = 0;
  // How the stickers are drawn now (letters, orange, a mask).
  virtual view::DrawOptions Options() const = 0;
};
