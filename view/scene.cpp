#include "view/scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <GL/gl.h>
#include <GL/glu.h>

#include "view/camera.h"
#include "view/cube_draw.h"
#include "view/turn_arrow.h"

namespace view {

int WantedSamples() {
  constexpr int kSamples = 4;
  const char* given = std::getenv("MIRVALDA_SAMPLES");
  if (given == nullptr || *given == '\0') return kSamples;
  char* end = nullptr;
  const long samples = std::strtol(given, &end, 10);
  // Nonsense counts as nothing given; a count beyond any OpenGL's is capped.
  if (*end != '\0' || samples < 0) return kSamples;
  // One sample is no multisampling: asked for as one, the toolkit would still make a
  // multisampled buffer.
  if (samples <= 1) return 0;
  return static_cast<int>(std::min(samples, 16L));
}

void InitGL(int, int) {
  glClearColor(kBackground[0], kBackground[1], kBackground[2], 0.0f);
  glClearDepth(1.0);
  glDepthFunc(GL_LESS);
  glEnable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  glMatrixMode(GL_MODELVIEW);
}

namespace {

// The hidden faces' square: this part of the shorter side, at least this many
// pixels, and this far from the corner.
constexpr float kInsetPart = 0.28f;
constexpr int kInsetMin = 48;
constexpr int kInsetMargin = 8;
// Its frame: grey enough to set it apart from the black, darker than any sticker.
constexpr float kInsetFrame = 0.35f;
constexpr int kInsetFrameWidth = 1;

void Projection(int width, int height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(kFieldOfView, static_cast<double>(width) / static_cast<double>(height), 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
}

void DrawCubeFrom(const CCube& cube, const CCamera& camera, const LayerTurn* turn, const DrawOptions& options) {
  float m[16];
  camera.ModelView(m);
  glLoadMatrixf(m);
  float r[9];
  camera.Orientation().ToMatrix(r);
  DrawCube(cube, r, turn, options);
}

// The second view in its square: the square cleared to the background and framed,
// then the cube from the opposite side. Leaves the viewport on the square.
void DrawHiddenFaces(const CCube& cube, const CCamera& camera, int width, int height, const LayerTurn* turn,
                     const DrawOptions& options) {
  const Inset inset = HiddenFacesInset(width, height);
  if (inset.side <= 0) return;
  glEnable(GL_SCISSOR_TEST);
  glScissor(inset.x - kInsetFrameWidth, inset.y - kInsetFrameWidth, inset.side + 2 * kInsetFrameWidth,
            inset.side + 2 * kInsetFrameWidth);
  glClearColor(kInsetFrame, kInsetFrame, kInsetFrame, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(inset.x, inset.y, inset.side, inset.side);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  glViewport(inset.x, inset.y, inset.side, inset.side);
  Projection(inset.side, inset.side);
  DrawCubeFrom(cube, HiddenFacesCamera(camera), turn, options);
}

}  // namespace

Inset HiddenFacesInset(int width, int height) {
  const int shorter = std::min(width, height);
  const int side = std::max(kInsetMin, static_cast<int>(static_cast<float>(shorter) * kInsetPart));
  // A surface too small for the square and its margins has none.
  if (side + 2 * kInsetMargin > shorter) return {};
  return {width - kInsetMargin - side, kInsetMargin, side};
}

namespace {

// How far from the lattice's centre the scene reaches, in model units. Turning a
// layer about the centre moves no point nearer or farther, so the cube's reach is
// its corners' (1.2 times the square root of 3: 2.08) with what stands off the
// stickers. The arrows beside a layer, drawn when its face is hidden, reach
// farthest: their heads' corners stand 2.52 from the centre.
constexpr float kCubeReach = 2.15f;
constexpr float kArrowReach = 2.55f;
// Pixels round the square: the edge's partly covered pixels.
constexpr float kPartMargin = 2.0f;

PixelRect Clipped(float x0, float y0, float x1, float y1, int width, int height) {
  const int left = std::max(0, static_cast<int>(std::floor(x0)));
  const int bottom = std::max(0, static_cast<int>(std::floor(y0)));
  const int right = std::min(width, static_cast<int>(std::ceil(x1)));
  const int top = std::min(height, static_cast<int>(std::ceil(y1)));
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

SceneParts ScenePartsOf(const CCamera& camera, int width, int height, bool arrow, bool hiddenFaces) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  SceneParts parts;
  const float reach = arrow ? kArrowReach : kCubeReach;
  const float distance = camera.Distance();
  if (distance <= reach * 1.01f) {
    parts.cube = {0, 0, width, height};
  } else {
    // The eye looks at the centre: everything within reach of it is inside the cone
    // that touches the sphere of that radius, a circle on the screen.
    const float tangent = reach / std::sqrt(distance * distance - reach * reach);
    const float half = tangent / std::tan(kFieldOfView * 0.5f * kPi / 180.0f) * static_cast<float>(height) * 0.5f +
                       kPartMargin;
    const float cx = static_cast<float>(width) * 0.5f;
    const float cy = static_cast<float>(height) * 0.5f;
    parts.cube = Clipped(cx - half, cy - half, cx + half, cy + half, width, height);
  }
  if (hiddenFaces) {
    const Inset inset = HiddenFacesInset(width, height);
    if (inset.side > 0)
      parts.inset = Clipped(static_cast<float>(inset.x - kInsetFrameWidth),
                            static_cast<float>(inset.y - kInsetFrameWidth),
                            static_cast<float>(inset.x + inset.side + kInsetFrameWidth),
                            static_cast<float>(inset.y + inset.side + kInsetFrameWidth), width, height);
  }
  return parts;
}

CCamera HiddenFacesCamera(const CCamera& camera) {
  CCamera back = camera;
  back.SetOrientation(Quat::AboutAxis(180.0f, 0.0f, 1.0f, 0.0f) * camera.Orientation());
  // As near as the zoom goes, whatever the main view's: the square is small.
  back.SetDistance(kMinDistance);
  return back;
}

void RenderScene(const CCube& cube, const CCamera& camera, int width, int height, const LayerTurn* turn,
                 const TurnArrow* arrow, const DrawOptions* options) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  const DrawOptions drawn = options != nullptr ? *options : DrawOptions{};
  // The surface may have been resized since the last frame: both follow it.
  glViewport(0, 0, width, height);
  Projection(width, height);

  glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawCubeFrom(cube, camera, turn, drawn);
  if (arrow != nullptr && !IsTurning(turn)) DrawTurnArrow(*arrow, camera);
  if (drawn.hiddenFaces) {
    DrawHiddenFaces(cube, camera, width, height, turn, drawn);
    // Whoever draws next into the surface (a picture's export) finds it as before.
    glViewport(0, 0, width, height);
    Projection(width, height);
  }
  glFinish();
}

}  // namespace view
